#pragma once
// Copies the head's rotation onto another object (the head's collider set), every frame while on and once more
// when switched off, so the colliders rest where the head stopped.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class Transform;
}

namespace Glimmora {

class FollowDollHead : public Engine::Component {
public:
    /// Added to the x part of the copied local rotation: the colliders sit slightly tipped against the head.
    static constexpr float kTilt = 0.03f;

    Engine::Ref<Engine::Transform> headToFollow;
    bool followHead = false;
    Engine::Quaternion tempHold{1.0f, 0.0f, 0.0f, 0.0f};

    void OnEnable() override { followHead = true; }
    void OnDisable() override;
    void Update() override;

    /// Takes the head's rotation now.
    void FollowHead();
};

}  // namespace Glimmora
