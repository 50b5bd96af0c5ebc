/*
 * Snap works from the poses stored by Capture, not from the last frame's result, so no error
 * builds up; before a capture it does nothing.
 */
#include "doll/FollowBoneMotion.h"

#include "engine/Transform.h"

namespace Glimmora {

void FollowBoneMotion::Capture() {
    const Engine::Transform* target = bone.Get();
    if (!target) return;
    bonePosition = target->Position();
    boneRotation = target->Rotation();
    ownPosition = GetTransform()->Position();
    ownRotation = GetTransform()->Rotation();
    captured = true;
}

void FollowBoneMotion::Snap() {
    const Engine::Transform* target = bone.Get();
    if (!captured || !target) return;
    // The bone's world turn since the capture: with the bone turned 90 degrees about z, an object
    // captured at +1 on x from it ends at +1 on y.
    const Engine::Quaternion turn = target->Rotation() * glm::inverse(boneRotation);
    GetTransform()->SetPositionAndRotation(target->Position() + turn * (ownPosition - bonePosition),
                                           glm::normalize(turn * ownRotation));
}

}  // namespace Glimmora
