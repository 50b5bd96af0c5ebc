#pragma once
// The engine service that steps every enabled Animator once a frame, in the animation phase (after tweens).
#include "engine/Runtime.h"
#include "engine/SteppedComponents.h"

namespace Engine {

class Animator;

class AnimatorSystem : public EngineService {
public:
    explicit AnimatorSystem(Runtime& runtime);

    /// Animators register while enabled; one registered during a frame's step is stepped from the next frame.
    void Register(Animator* animator) { animators.Add(animator); }
    void Unregister(Animator* animator) { animators.Remove(animator); }
    /// Steps every registered, active animator by this frame's time.
    void Update();
    /// Animators listed for stepping.
    int RegisteredCount() const { return animators.Count(); }

private:
    Runtime& runtime;
    SteppedComponents<Animator> animators;
};

}  // namespace Engine
