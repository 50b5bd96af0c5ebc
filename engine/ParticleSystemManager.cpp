/*
 * Steps the watched systems from an Animation phase hook, choosing scaled or unscaled time for
 * each one.
 */
#include "engine/ParticleSystemManager.h"

#include "engine/ParticleSystem.h"

namespace Engine {

ParticleSystemManager::ParticleSystemManager(Runtime& owner) : runtime(owner) {
    runtime.AddPhaseHook(FramePhase::Animation, [this] { Update(); });
}

void ParticleSystemManager::Update() {
    systems.StepAll([this](ParticleSystem& system) {
        float seconds = system.main.useUnscaledTime ? runtime.unscaledDeltaTime : runtime.deltaTime;
        // Stepping by zero makes a system started in frame 10 first advance in frame 11.
        if (system.PlayedFrame() == runtime.frameCount) seconds = 0.0f;  // started during this frame
        system.Step(seconds);
        if (!system.IsAlive()) systems.Remove(&system);
    });
}

}  // namespace Engine
