/*
 * Moves the handle through its collider's transform, to a point or to its bone's current position;
 * an empty reference leaves it where it is.
 */
#include "doll/TwoBoneIKConstraint.h"

#include "engine/Collider.h"
#include "engine/Transform.h"

namespace Glimmora {

void TwoBoneIKConstraint::SetPosition(const Engine::Vector3& point) const {
    if (Engine::Collider* target = handle.Get()) target->GetTransform()->SetPosition(point);
}

void TwoBoneIKConstraint::ResetPosition() const {
    if (const Engine::Transform* end = bone.Get()) SetPosition(end->Position());
}

}  // namespace Glimmora
