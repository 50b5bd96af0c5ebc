/*
 * Answers the collider queries for a capsule by first reducing it to a world-space segment and a
 * radius. WorldSegment derives these from the transform on each call, so no stored shape has to be
 * refreshed after a move. RaycastShape tests the side and the two cap spheres separately and keeps
 * the nearest hit.
 */
#include "engine/CapsuleCollider.h"

#include "engine/SphereCollider.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

void CapsuleCollider::WorldSegment(Vector3& bottom, Vector3& top, float& worldRadius) const {
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    // An out-of-range direction falls to the nearest axis, which keeps the column index within the
    // matrix.
    const int axis = std::clamp(direction, 0, 2);
    const Vector3 axisColumn(m[axis]);
    const float axisScale = glm::length(axisColumn);
    // The larger of the two side scales sets the radius, so the capsule stays round under uneven
    // scale: radius 0.5 along Y with scale (1, 1, 3) becomes 1.5.
    float sideScale = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) sideScale = std::max(sideScale, glm::length(Vector3(m[i])));
    worldRadius = std::fabs(radius) * sideScale;
    // Height 2 and radius 0.5 at unit scale leave 0.5 on each side of the centre. A height of at
    // most twice the radius leaves 0, and the capsule is a sphere.
    const float halfSegment = std::max(0.0f, std::fabs(height) * axisScale * 0.5f - worldRadius);
    // A zero scale leaves no axis to normalize; any unit vector avoids the division by zero.
    const Vector3 unit = axisScale > 0.0f ? axisColumn / axisScale : Vectors::Up;
    const Vector3 c = TransformPoint(m, center);
    bottom = c - unit * halfSegment;
    top = c + unit * halfSegment;
}

Bounds CapsuleCollider::GetBounds() const {
    Vector3 a{0.0f}, b{0.0f};
    float r = 0.0f;
    WorldSegment(a, b, r);
    return Bounds::FromMinMax(glm::min(a, b) - Vector3(r), glm::max(a, b) + Vector3(r));
}

Vector3 CapsuleCollider::Support(const Vector3& towards) const {
    Vector3 a{0.0f}, b{0.0f};
    float r = 0.0f;
    WorldSegment(a, b, r);
    const float length = glm::length(towards);
    const Vector3 unit = length > 0.0f ? towards / length : Vectors::Up;
    // The farthest point lies on the cap whose centre is farther along `towards`, one radius out
    // from that centre.
    return (glm::dot(towards, b - a) >= 0.0f ? b : a) + unit * r;
}

Vector3 CapsuleCollider::Centre() const { return GetTransform()->TransformPoint(center); }

bool CapsuleCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 a{0.0f}, b{0.0f};
    float r = 0.0f;
    WorldSegment(a, b, r);
    const Vector3 ba = b - a;
    const float baba = glm::dot(ba, ba);
    const Vector3 oa = ray.origin - a;

    // A ray starting inside misses, as with the other solid shapes.
    const float along = baba > 0.0f ? std::clamp(glm::dot(oa, ba) / baba, 0.0f, 1.0f) : 0.0f;
    // Measured from the nearest point of the segment; a start exactly on the surface misses too.
    if (glm::length(ray.origin - (a + ba * along)) <= r) return false;

    float best = std::numeric_limits<float>::infinity();
    Vector3 bestNormal{0.0f};
    // The side: points whose projection falls within the segment.
    const float bard = glm::dot(ba, ray.direction);
    const float baoa = glm::dot(ba, oa);
    // Near zero when the ray runs parallel to the axis; the side then gives no usable root and
    // only the caps can be hit. The formula takes the ray direction as unit length.
    const float k2 = baba - bard * bard;
    if (baba > 0.0f && k2 > 1e-9f * baba) {
        const float k1 = baba * glm::dot(oa, ray.direction) - baoa * bard;
        const float k0 = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
        const float h = k1 * k1 - k2 * k0;
        if (h >= 0.0f) {
            // The smaller root of k2*t*t + 2*k1*t + k0 = 0, where the ray enters the endless
            // cylinder.
            const float t = (-k1 - std::sqrt(h)) / k2;
            const float y = baoa + t * bard;
            // y runs from 0 at `a` to baba at `b`; outside that range the cylinder extends past
            // the capsule, and the caps decide.
            if (t >= 0.0f && y > 0.0f && y < baba) {
                best = t;
                const Vector3 p = ray.GetPoint(t);
                bestNormal = glm::normalize(p - (a + ba * (y / baba)));
            }
        }
    }
    // The caps: each hemisphere counts only on its own side of the segment.
    for (int cap = 0; cap < 2; ++cap) {
        const Vector3 c = cap == 0 ? a : b;
        float t = 0.0f;
        if (!RaySphere(ray, c, r, t) || t >= best) continue;
        const Vector3 p = ray.GetPoint(t);
        const float side = glm::dot(p - c, ba);
        // The half of a cap sphere that faces the other cap lies inside the capsule, so a hit
        // there is no surface point. Without a segment the whole sphere counts.
        if (baba > 0.0f && (cap == 0 ? side > 0.0f : side < 0.0f)) continue;
        best = t;
        bestNormal = glm::normalize(p - c);
    }
    if (!std::isfinite(best) || best > maxDistance) return false;
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    hit.normal = bestNormal;
    return true;
}

}  // namespace Engine
