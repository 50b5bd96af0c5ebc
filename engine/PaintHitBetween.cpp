/*
 * Builds the segment afresh for each call and hands it to PaintRay as a continued stroke, or to
 * PaintOnce on demand.
 */
#include "engine/PaintHitBetween.h"

namespace Engine {

Ray PaintHitBetween::Segment(float& distance) const {
    const Transform* from = pointA.Get() ? pointA.Get() : GetTransform();
    const Vector3 start = from->Position();
    if (const Transform* to = pointB.Get()) {
        const Vector3 end = to->Position();
        // The cast stops at pointB, so surfaces beyond it are not painted; `length` plays no part
        // here.
        distance = glm::length(end - start);
        return Ray(start, end - start);
    }
    distance = length;
    return Ray(start, from->Forward());
}

void PaintHitBetween::ManuallyHitNow() {
    float distance = 0.0f;
    const Ray ray = Segment(distance);
    PaintOnce(ray, distance);
}

void PaintHitBetween::LateUpdate() {
    float distance = 0.0f;
    const Ray ray = Segment(distance);
    PaintRay(ray, distance, true);
}

}  // namespace Engine
