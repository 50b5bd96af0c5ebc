/*
 * Runs a loop that sends two coins in turn from the character to a target, with the target
 * reference doubling as the run flag.
 */
#include "shop/JumpingCoin.h"

#include "core/MoveInArc.h"
#include "engine/Camera.h"
#include "engine/Transform.h"

namespace Glimmora {

void JumpingCoin::Start() { tweenCamera = Engine::Camera::Main(); }

void JumpingCoin::StartJumping(Engine::Transform* newTarget) {
    target = newTarget;
    // The target is already replaced here, so passing null also ends a loop that is running.
    if (!coin1.Get() || !coin2.Get() || !target.Get() || !player.Get()) return;
    StopCoroutine(jumpRoutine);  // one loop at a time, aimed at the newest target
    jumpRoutine = StartCoroutine(Jump());
}

// The loop tests the target only at the start of a pass, so the second coin of the current pass
// can still jump.
void JumpingCoin::StopJumping() { target.Reset(); }

Engine::Routine JumpingCoin::Jump() {
    while (target.Get()) {
        const Engine::Camera* camera = tweenCamera.Get();
        const Engine::Transform* goal = target.Get();
        const Engine::Transform* character = player.Get();
        if (!camera || !character) break;
        // Both coins of a pass share these positions; movement of the character shows from the
        // next pass.
        const Engine::Vector3 from = camera->WorldToScreenPoint(character->Position());
        const Engine::Vector3 to = camera->WorldToScreenPoint(goal->Position());
        if (MoveInArc* first = coin1.Get()) first->DoArcMovement(from, to);
        co_await Engine::WaitSeconds(jumpIntervalDuration);
        if (MoveInArc* second = coin2.Get()) second->DoArcMovement(from, to);
        co_await Engine::WaitSeconds(jumpIntervalDuration);
    }
}

}  // namespace Glimmora
