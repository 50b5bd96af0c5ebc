/*
 * Runs one effect as a play state, a clock and a list of the seconds each particle has left. Play,
 * Stop, Pause and Clear gather the systems to act on through Systems, then change each one by
 * itself. A fresh start and Emit hand the system to the manager through Watch, and Step then does
 * the ageing, the spawning and the final change to stopped. OnDisable clears the effect and has
 * the manager forget it.
 */
#include "engine/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystemManager.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
    if (!withChildren || !GetGameObject()) return {this};
    std::vector<ParticleSystem*> found = GetGameObject()->GetComponentsInChildren<ParticleSystem>();
    if (std::find(found.begin(), found.end(), this) == found.end()) found.insert(found.begin(), this);
    return found;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren)) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* system : Systems(withChildren)) system->StopSelf(behavior);
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren))
        if (system->state == PlayState::Playing) system->state = PlayState::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren)) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || !IsActiveAndEnabled()) return;
    Spawn(count);
    Watch();
}

void ParticleSystem::PlaySelf() {
    if (!IsActiveAndEnabled() || IsMarkedForDestroy()) return;  // an inactive effect cannot play
    if (state == PlayState::Paused) {
        state = PlayState::Playing;
        return;
    }
    if (state == PlayState::Playing) return;
    state = PlayState::Playing;
    emitting = true;
    time = 0.0f;
    emissionCarry = 0.0f;
    playedFrame = Runtime::Current().frameCount;
    Watch();
}

void ParticleSystem::StopSelf(StopBehavior behavior) {
    state = PlayState::Stopped;
    emitting = false;
    time = 0.0f;
    if (behavior == StopBehavior::StopEmittingAndClear) particles.clear();
}

void ParticleSystem::Spawn(int count) {
    // Requests beyond the free room are dropped, not deferred: with maxParticles 1000 and 995 out,
    // a count of 8 adds 5.
    const int room = std::max(0, main.maxParticles - static_cast<int>(particles.size()));
    particles.insert(particles.end(), static_cast<size_t>(std::min(count, room)), std::max(0.0f, main.startLifetime));
}

void ParticleSystem::Watch() { Runtime::Current().Service<ParticleSystemManager>().Watch(this); }

void ParticleSystem::Step(float seconds) {
    if (state == PlayState::Paused || seconds < 0.0f) return;
    // Most steps end no particle's life: the ended are counted on the way, and only then looked for. Counted in
    // 32 bits (no more than maxParticles live), which keeps four particles to a vector step.
    uint32_t ended = 0;
    for (float& left : particles) {
        left -= seconds;
        ended += left <= 0.0f ? 1 : 0;
    }
    if (ended > 0) std::erase_if(particles, [](float left) { return left <= 0.0f; });
    // Particles already out have aged above even when stopped, so Stop lets them finish; emission
    // below needs Playing. Ageing comes before spawning, so new particles lose none of their
    // lifetime in this step.
    if (state != PlayState::Playing) return;

    float emitFor = seconds;
    if (emitting) {
        if (!main.loop && time + seconds >= main.duration) {
            // The last step counts only up to the end: at time 4.75 with duration 5 and a step of
            // 0.5, particles are owed for 0.25 seconds.
            emitFor = std::max(0.0f, main.duration - time);
            emitting = false;
        }
        if (emission.enabled && emission.rateOverTime > 0.0f) {
            emissionCarry += emission.rateOverTime * emitFor;
            // Whole particles are spawned and the fraction waits: at rate 10 and steps of 0.25
            // seconds, 2.5 gives 2 now, and 0.5 + 2.5 gives 3 next time.
            int count = static_cast<int>(std::floor(emissionCarry));
            emissionCarry -= static_cast<float>(count);
            Spawn(count);
        }
        time += seconds;
        if (main.loop && main.duration > 0.0f) time = std::fmod(time, main.duration);
        if (!main.loop) time = std::min(time, main.duration);
    }
    if (!emitting && particles.empty()) state = PlayState::Stopped;  // a one-shot effect has run its course
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // An effect switched off with its object is gone, not frozen.
    StopSelf(StopBehavior::StopEmittingAndClear);
    if (auto* manager = Runtime::Current().FindService<ParticleSystemManager>()) manager->Forget(this);
}

}  // namespace Engine
