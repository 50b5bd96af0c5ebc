/*
 * Horizontal drag changes a stored target angle, and the pivot turns towards it through the
 * smoother while keeping its own x and z angles.
 */
#include "minigames/RaycasterRotateAround.h"

#include "engine/Transform.h"

#include <algorithm>

namespace Glimmora {

void RaycasterRotateAround::Update() {
    if (const DragInput_UI* drag = input.Get()) angle -= drag->x() * sensitivity;
    // The stored target itself is clamped: with the default limits 50 becomes 45, so dragging back
    // takes effect at once.
    if (!disableClamp) angle = std::min(std::max(angle, angleMinMax.x), angleMinMax.y);
    Engine::Transform* pivot = targetLook.Get();
    if (!pivot) return;
    eulerAngles = pivot->EulerAngles();
    pivot->SetEulerAngles(smoother.Dampen({eulerAngles.x, angle, eulerAngles.z}));
}

}  // namespace Glimmora
