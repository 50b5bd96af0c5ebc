#include "doll/FollowBone.h"

#include "engine/Transform.h"

namespace Glimmora {

void FollowBone::Snap() {
    if (const Engine::Transform* target = bone.Get())
        GetTransform()->SetPositionAndRotation(target->Position(), target->Rotation());
}

}  // namespace Glimmora
