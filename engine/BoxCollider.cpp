/*
 * Turns the local box into a world-space frame of centre, unit axes and half lengths, and answers
 * the bounds, support-point and ray queries from it. The frame is rebuilt from the transform on
 * each query, so nothing goes stale when the object moves.
 */
#include "engine/BoxCollider.h"

#include "engine/Transform.h"

#include <cmath>
#include <limits>

namespace Engine {

BoxCollider::Frame BoxCollider::WorldFrame() const {
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    Frame f;
    f.centre = TransformPoint(m, center);
    // A matrix column is a local axis in world space and its length is the scale along it: size 2
    // at scale 3 gives a half length of 3.
    for (int i = 0; i < 3; ++i) {
        Vector3 column(m[i]);
        float length = glm::length(column);
        f.axes[i] = length > 0.0f ? column / length : Vector3(0.0f);
        f.half[i] = std::fabs(size[i]) * 0.5f * length;
    }
    return f;
}

Bounds BoxCollider::GetBounds() const {
    Frame f = WorldFrame();
    Vector3 extents{0.0f};
    // Each axis adds its reach along x, y and z: half lengths of 1 turned 45 degrees about z reach
    // 0.707 + 0.707 = 1.414 in x.
    for (int i = 0; i < 3; ++i) extents += glm::abs(f.axes[i]) * f.half[i];
    return {f.centre, extents};
}

Vector3 BoxCollider::Support(const Vector3& direction) const {
    Frame f = WorldFrame();
    Vector3 p = f.centre;
    for (int i = 0; i < 3; ++i) p += f.axes[i] * (glm::dot(direction, f.axes[i]) >= 0.0f ? f.half[i] : -f.half[i]);
    return p;
}

Vector3 BoxCollider::Centre() const { return GetTransform()->TransformPoint(center); }

bool BoxCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Frame f = WorldFrame();
    const Vector3 offset = ray.origin - f.centre;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 1.0f;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(offset, f.axes[i]);
        const float d = glm::dot(ray.direction, f.axes[i]);
        if (std::fabs(o) > f.half[i]) inside = false;
        // Parallel to this pair of faces: the division below would break down, and the ray either
        // misses outright or is not limited by them.
        if (std::fabs(d) < 1e-12f) {
            if (std::fabs(o) > f.half[i]) return false;
            continue;
        }
        // With o = -5, d = 1 and half length 1 the ray is between the faces from t = 4 to t = 6,
        // and the normal faces back along the axis.
        float t0 = (-f.half[i] - o) / d;
        float t1 = (f.half[i] - o) / d;
        float sign = -1.0f;  // entering through the negative face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // A ray that starts inside reports no hit, and hit is written only on success.
    if (inside || enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    hit.normal = f.axes[enterAxis] * enterSign;
    return true;
}

}  // namespace Engine
