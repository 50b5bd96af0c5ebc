#pragma once
// A capsule: a segment along one local axis swept by a radius. Height is end to end, caps included.
#include "engine/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center{0.0f, 0.0f, 0.0f};  // local
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // the local axis it lies along: 0 X, 1 Y, 2 Z

    /// The capsule in world space: the two cap centres and the radius.
    void WorldSegment(Vector3& bottom, Vector3& top, float& worldRadius) const;

    Bounds GetBounds() const override;
    Vector3 Support(const Vector3& direction) const override;
    Vector3 Centre() const override;

protected:
    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace Engine
