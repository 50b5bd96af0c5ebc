/*
 * Writes the default pose once; `space` decides whether it counts relative to the parent or to the
 * world.
 */
#include "core/ResetOrientation.h"

namespace Glimmora {

void ResetOrientation::Start() {
    Engine::Transform* moved = target.Get();
    if (!moved) return;
    if (space == Engine::Space::Self) {
        moved->SetLocalPosition(defaultPosition);
        moved->SetLocalEulerAngles(defaultRotation);
    } else {
        moved->SetPosition(defaultPosition);
        moved->SetEulerAngles(defaultRotation);
    }
}

}  // namespace Glimmora
