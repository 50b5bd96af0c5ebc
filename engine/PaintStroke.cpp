/*
 * Turns the object's current pose into paint rays: one from its origin when there are no points,
 * otherwise one per point, bracketed by EndStroke calls.
 */
#include "engine/PaintStroke.h"

#include "engine/Transform.h"

namespace Engine {

void PaintStroke::Apply() {
    ++applyCount;
    const Transform* transform = GetTransform();
    const Vector3 forward = transform->Forward();
    if (points.empty()) {
        PaintOnce(Ray(transform->Position(), forward), maxDistance);
        return;
    }
    EndStroke();
    for (const Vector3& point : points) PaintRay(Ray(transform->TransformPoint(point), forward), maxDistance, true);
    EndStroke();
}

}  // namespace Engine
