#pragma once
// A sphere; its radius scales with the largest axis of the object's scale.
#include "engine/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    Vector3 center{0.0f, 0.0f, 0.0f};  // local
    float radius = 0.5f;

    /// The sphere in world space.
    Vector3 WorldCenter() const;
    float WorldRadius() const;

    Bounds GetBounds() const override;
    Vector3 Support(const Vector3& direction) const override;
    Vector3 Centre() const override { return WorldCenter(); }

protected:
    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

/// Ray against a sphere: the entry distance, or false (also when the ray starts inside).
bool RaySphere(const Ray& ray, const Vector3& centre, float radius, float& distance);

}  // namespace Engine
