/*
 * Copies the bone's world pose onto the object, and skips the write while neither transform's
 * version has changed.
 */
#include "doll/FollowBone.h"

#include "engine/Transform.h"

namespace Glimmora {

void FollowBone::Snap() {
    const Engine::Transform* target = bone.Get();
    if (!target) return;
    Engine::Transform* self = GetTransform();
    if (snappedTo.Get() == target && target->Version() == boneVersion && self->Version() == ownVersion) return;
    self->SetPositionAndRotation(target->Position(), target->Rotation());
    snappedTo = target;
    boneVersion = target->Version();
    // Read after the write, so the write itself does not count as a change.
    ownVersion = self->Version();
}

}  // namespace Glimmora
