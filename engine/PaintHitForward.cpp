/*
 * Hands PaintRay one forward ray per LateUpdate, always as a continued stroke.
 */
#include "engine/PaintHitForward.h"

#include "engine/Transform.h"

namespace Engine {

void PaintHitForward::LateUpdate() {
    const Transform* transform = GetTransform();
    PaintRay(Ray(transform->Position(), transform->Forward()), maxDistance, true);
}

}  // namespace Engine
