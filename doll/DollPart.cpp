/*
 * Lets a body part rest, be held or be fixed, and eases it home when it is neither held nor fixed.
 * Awake gathers the selectors and colliders and sets up the smoothers, and Start records the rest
 * pose that Update eases towards. While held or attached, Update leaves the transform to others,
 * so the smoothers fall behind; Deselect and Unattach bring them up to date before clearing their
 * flag.
 */
#include "doll/DollPart.h"

#include "doll/SelectBody.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Glimmora {

Engine::Vector3 DollPart::position() const { return GetTransform()->Position(); }
void DollPart::SetPosition(const Engine::Vector3& value) { GetTransform()->SetPosition(value); }
Engine::Quaternion DollPart::rotation() const { return GetTransform()->Rotation(); }
void DollPart::SetRotation(const Engine::Quaternion& value) { GetTransform()->SetRotation(value); }

void DollPart::Awake() {
    selectors.clear();
    for (SelectBody* body : GetGameObject()->GetComponents<SelectBody>()) selectors.push_back(body);
    colliders.clear();
    for (Engine::Collider* collider : GetGameObject()->GetComponentsInChildren<Engine::Collider>(true))
        colliders.push_back(collider);
    // The easing time is passed on here, before Start gives the smoothers their first values.
    positionSmooth = Smoother3D(moveSmooth);
    rotationSmooth = Smoother4D(moveSmooth);
}

void DollPart::Start() {
    // The rest pose is the pose at this moment, so a part moved before Start returns to the moved
    // place.
    defaultPosition = position();
    defaultRotation = rotation();
    positionSmooth.SetCurrent(defaultPosition);
    rotationSmooth.SetCurrent(defaultRotation);
}

void DollPart::Update() {
    // Both flags must be clear: a part that is deselected while still attached stays where it is.
    if (isAttached || isSelected) return;
    SetPosition(positionSmooth.Dampen(defaultPosition));
    // q and -q are the same turn; easing the four components towards the nearer one takes the short way back
    // instead of swinging the part through a full turn.
    Engine::Quaternion target = defaultRotation;
    // For example, a dot product of -0.9 becomes 0.9 once the target is negated, and the rotation
    // aimed at is the same.
    if (glm::dot(rotationSmooth.current(), target) < 0.0f) target = -target;
    SetRotation(rotationSmooth.Dampen(target));
}

void DollPart::RestartEasing() {
    positionSmooth.SetCurrent(position());
    rotationSmooth.SetCurrent(rotation());
}

void DollPart::Deselect() {
    // Without this check, a call on a part that is not held would restart an easing already under
    // way.
    if (!isSelected) return;
    RestartEasing();
    isSelected = false;
}

void DollPart::Unattach() {
    if (!isAttached) return;
    RestartEasing();
    isAttached = false;
}

bool DollPart::Compare(const Engine::Collider* collider) const {
    return collider && std::any_of(colliders.begin(), colliders.end(),
                                   [&](const auto& entry) { return entry.Get() == collider; });
}

void DollPart::OnStepEnd() {
    for (const auto& entry : selectors)
        if (SelectBody* body = entry.Get()) body->ChangeDollPart();
}

}  // namespace Glimmora
