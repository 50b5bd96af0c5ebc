/*
 * Derives a world sphere from the local centre and radius on each call, so bounds, support point
 * and raycast follow the transform with no cached state to refresh.
 */
#include "engine/SphereCollider.h"

#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Solves t*t + 2*b*t + c = 0, which needs a unit-length direction. From (0,0,-5) along +z at a
// unit sphere on the origin, c = 24, b = -5, disc = 1 and the entry is 4.
bool RaySphere(const Ray& ray, const Vector3& centre, float radius, float& distance) {
    const Vector3 oc = ray.origin - centre;
    const float c = glm::dot(oc, oc) - radius * radius;
    if (c <= 0.0f) return false;  // starts inside
    const float b = glm::dot(oc, ray.direction);
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    // With the start outside, both roots share a sign, so a negative one means the sphere is
    // behind.
    if (t < 0.0f) return false;
    distance = t;
    return true;
}

Vector3 SphereCollider::WorldCenter() const { return GetTransform()->TransformPoint(center); }

float SphereCollider::WorldRadius() const {
    Vector3 s = glm::abs(GetTransform()->LossyScale());
    return radius * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::GetBounds() const {
    float r = WorldRadius();
    return {WorldCenter(), Vector3(r)};
}

Vector3 SphereCollider::Support(const Vector3& direction) const {
    float length = glm::length(direction);
    // A zero direction has no unit vector; dividing would give NaN.
    Vector3 unit = length > 0.0f ? direction / length : Vectors::Up;
    return WorldCenter() + unit * WorldRadius();
}

bool SphereCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 c = WorldCenter();
    float t = 0.0f;
    if (!RaySphere(ray, c, WorldRadius(), t) || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = glm::normalize(hit.point - c);
    return true;
}

}  // namespace Engine
