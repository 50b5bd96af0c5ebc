/*
 * Ties the shapes to the physics world: a collider adds itself to Physics on enabling and removes
 * itself on disabling, and Raycast wraps the test each shape supplies. The getters of RaycastHit
 * resolve its handle on each call and give null when it yields no collider.
 */
#include "engine/Collider.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Rigidbody.h"
#include "engine/Transform.h"

namespace Engine {

GameObject* RaycastHit::GetGameObject() const {
    Collider* c = collider.Get();
    return c ? c->GetGameObject() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
    Collider* c = collider.Get();
    return c ? c->GetTransform() : nullptr;
}

Rigidbody* RaycastHit::GetRigidbody() const {
    Collider* c = collider.Get();
    return c ? c->AttachedRigidbody() : nullptr;
}

Rigidbody* Collider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // A local result leaves the caller's `hit` untouched on a miss.
    RaycastHit found;
    // Written as a negation so that a NaN distance is refused as well as a negative one.
    if (!(maxDistance >= 0.0f) || !RaycastShape(ray, maxDistance, found)) return false;
    found.collider = this;
    hit = found;
    return true;
}

void Collider::OnEnable() { Physics::Current().Add(this); }
void Collider::OnDisable() { Physics::Current().Remove(this); }

}  // namespace Engine
