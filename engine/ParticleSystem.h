#pragma once
// A particle effect as time and state, with no picture: it plays for its duration (or loops), emits at its
// rate while it does, and every particle lives its start lifetime. A system that does not loop stops emitting
// at the end of its duration and has stopped once its last particle is gone. Stepped by the
// ParticleSystemManager in the animation phase of the frame.
#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;  // seconds of one emission cycle
        bool loop = true;
        Color startColor = Color::White();
        float startLifetime = 5.0f;  // seconds each particle lives
        bool playOnAwake = true;     // plays whenever its object becomes active
        bool useUnscaledTime = false;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second while emitting
    };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    MainModule main;
    EmissionModule emission;
    /// The renderer's material colour. Kept here until materials exist in the rendering layer, which then owns it.
    Color materialColor = Color::White();

    /// Starts from the beginning, or resumes when paused; `withChildren` also plays the systems below it.
    void Play(bool withChildren = true);
    /// Stops emitting; the particles out live on unless cleared.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    /// Holds time, emission and particles as they are until Play.
    void Pause(bool withChildren = true);
    /// Removes every particle; playing goes on.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void Emit(int count);

    /// Played and not yet over (a non-looping system stays playing until its last particle is gone).
    bool IsPlaying() const { return state == PlayState::Playing; }
    /// Playing and within its duration.
    bool IsEmitting() const { return state == PlayState::Playing && emitting; }
    /// Held by Pause.
    bool IsPaused() const { return state == PlayState::Paused; }
    /// Not playing and no particle left.
    bool IsStopped() const { return state == PlayState::Stopped && particles.empty(); }
    /// Playing, paused with particles, or particles still out.
    bool IsAlive() const { return state != PlayState::Stopped || !particles.empty(); }
    /// Particles alive now.
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// Seconds into the current emission cycle.
    float PlaybackTime() const { return time; }

    /// Advances time, emission and particle lives by `seconds` (the manager calls it once a frame).
    void Step(float seconds);
    /// The frame in which it last started playing; that frame's step covers no time.
    int64_t PlayedFrame() const { return playedFrame; }

    /// Shown: plays when `playOnAwake`; hidden: stops and clears.
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class PlayState { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> Systems(bool withChildren);
    void PlaySelf();
    void StopSelf(StopBehavior behavior);
    void Spawn(int count);
    void Watch();

    PlayState state = PlayState::Stopped;
    bool emitting = false;
    float time = 0.0f;
    float emissionCarry = 0.0f;   // the part of a particle owed by earlier steps
    std::vector<float> particles;  // seconds each has left
    int64_t playedFrame = -1;
};

}  // namespace Engine
