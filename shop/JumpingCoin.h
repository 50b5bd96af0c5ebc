#pragma once
// Coins that jump from the idle-world character to a purchasable area while it takes money: two arc movers
// fly in turn along the arc between their screen positions until the jumping is stopped.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Glimmora {

class MoveInArc;

class JumpingCoin : public Engine::Component {
public:
    float jumpPower = 100.0f;    // not read
    float tweenDuration = 0.3f;  // not read
    float jumpIntervalDuration = 0.1f;
    Engine::Ref<MoveInArc> coin1;
    Engine::Ref<MoveInArc> coin2;
    Engine::Ref<Engine::Transform> player;  // the idle character
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Camera> tweenCamera;

    void Start() override;

    /// Coins jump to `newTarget` until StopJumping.
    void StartJumping(Engine::Transform* newTarget);
    /// The jumping ends at its next pass.
    void StopJumping();

private:
    Engine::Routine Jump();
    Engine::RoutineHandle jumpRoutine;
};

}  // namespace Glimmora
