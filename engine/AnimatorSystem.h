#pragma once
// The engine service that steps every enabled Animator once a frame, in the animation phase (after tweens).
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <vector>

namespace Engine {

class Animator;

class AnimatorSystem : public EngineService {
public:
    explicit AnimatorSystem(Runtime& runtime);

    /// Animators register while enabled; one registered during a frame is stepped from that frame on.
    void Register(Animator* animator);
    void Unregister(Animator* animator);
    /// Steps every registered animator by this frame's time.
    void Update();
    int RegisteredCount() const;

private:
    Runtime& runtime;
    std::vector<ObjectId> animators;  // null ids where one left during a step, removed after it
    bool stepping = false;
};

}  // namespace Engine
