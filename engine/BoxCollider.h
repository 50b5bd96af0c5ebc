#pragma once
// A box along the object's axes, scaled with it.
#include "engine/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 center{0.0f, 0.0f, 0.0f};  // local
    Vector3 size{1.0f, 1.0f, 1.0f};    // local

    Bounds GetBounds() const override;
    Vector3 Support(const Vector3& direction) const override;
    Vector3 Centre() const override;

protected:
    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    /// The box in world space: centre, unit axes and half lengths along them.
    struct Frame {
        Vector3 centre{0.0f};
        Vector3 axes[3]{};
        Vector3 half{0.0f};
    };
    Frame WorldFrame() const;
};

}  // namespace Engine
