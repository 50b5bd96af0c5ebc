#pragma once
// The base of the physics shapes. A collider takes part in queries and contacts while it is enabled on an
// active object; it is seen wherever its transform puts it at the moment of the query or physics step.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Ray.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// Where a ray met a collider. The collider is held by handle, so a kept hit never dangles.
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // the surface's outward normal
    float distance = 0.0f;
    /// Texture coordinate and triangle at the hit: mesh colliders only (else zero and -1).
    Vector2 textureCoord{0.0f};
    int triangleIndex = -1;
    /// Weights of the hit triangle's three vertices (mesh colliders only).
    Vector3 barycentricCoordinate{0.0f};
    Ref<Collider> collider;

    Collider* GetCollider() const { return collider.Get(); }
    GameObject* GetGameObject() const;
    Transform* GetTransform() const;
    Rigidbody* GetRigidbody() const;
};

class Collider : public Component {
public:
    /// Reports contacts (OnTriggerEnter/Stay/Exit) instead of taking part as a solid.
    bool isTrigger = false;

    /// The body this collider moves with: a Rigidbody on its object or a parent, or null.
    Rigidbody* AttachedRigidbody() const;
    /// The box around the shape in world space.
    virtual Bounds GetBounds() const = 0;
    /// The nearest point within `maxDistance` where `ray` enters the shape; false when it misses (a ray
    /// starting inside a solid shape misses it).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    /// The shape's farthest point along `direction`, in world space (mesh colliders: of their convex hull).
    virtual Vector3 Support(const Vector3& direction) const = 0;
    /// A point inside the shape, in world space.
    virtual Vector3 Centre() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Fills point, normal, distance (and mesh details); the collider is set by Raycast.
    virtual bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
};

}  // namespace Engine
