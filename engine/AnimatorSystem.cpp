#include "engine/AnimatorSystem.h"

#include "engine/Animator.h"

namespace Engine {

AnimatorSystem::AnimatorSystem(Runtime& owner) : runtime(owner) {
    runtime.AddPhaseHook(FramePhase::Animation, [this] { Update(); });
}

void AnimatorSystem::Update() {
    animators.StepAll([this](Animator& animator) {
        if (!animator.IsActiveAndEnabled()) return;
        float seconds = animator.unscaledTime ? runtime.unscaledDeltaTime : runtime.deltaTime;
        // Enabled during this frame: no time has passed for it yet.
        if (animator.EnabledFrame() == runtime.frameCount) seconds = 0.0f;
        animator.Step(seconds);
    });
}

}  // namespace Engine
