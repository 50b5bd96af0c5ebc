#include "doll/FollowDollHead.h"

#include "engine/Transform.h"

namespace Glimmora {

void FollowDollHead::OnDisable() {
    followHead = false;
    FollowHead();
}

void FollowDollHead::Update() {
    if (followHead) FollowHead();
}

void FollowDollHead::FollowHead() {
    const Engine::Transform* head = headToFollow.Get();
    if (!head) return;
    Engine::Transform* transform = GetTransform();
    transform->SetRotation(head->Rotation());
    tempHold = transform->LocalRotation();
    tempHold.x += kTilt;
    // Made unit again, as a rotation must be: the raw sum would also scale the colliders.
    transform->SetLocalRotation(glm::normalize(tempHold));
}

}  // namespace Glimmora
