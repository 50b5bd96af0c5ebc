#pragma once
// Carries its object along as a bone has moved and turned since `Capture`: a tool's frame built around a doll
// part in the doll's rest pose stays around that part when the level's pose turns it. Scale is not followed.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class Transform;
}

namespace Glimmora {

class FollowBoneMotion : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> bone;

    /// Takes the bone's and this object's world poses now as the ones they keep between them.
    void Capture();
    void OnEnable() override { Snap(); }
    void LateUpdate() override { Snap(); }
    /// Moves to where the bone's motion since the capture takes it.
    void Snap();

private:
    bool captured = false;
    Engine::Vector3 bonePosition{0.0f};
    Engine::Quaternion boneRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector3 ownPosition{0.0f};
    Engine::Quaternion ownRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Glimmora
