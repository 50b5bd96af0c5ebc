#pragma once
// The engine service that steps every live particle system once a frame, in the animation phase.
#include "engine/Runtime.h"
#include "engine/SteppedComponents.h"

namespace Engine {

class ParticleSystem;

class ParticleSystemManager : public EngineService {
public:
    explicit ParticleSystemManager(Runtime& runtime);

    /// Systems are listed while alive; the manager drops them once stopped.
    void Watch(ParticleSystem* system) { systems.Add(system); }
    void Forget(ParticleSystem* system) { systems.Remove(system); }
    /// Steps every listed system by this frame's time.
    void Update();
    /// Systems still alive.
    int WatchedCount() const { return systems.Count(); }

private:
    Runtime& runtime;
    SteppedComponents<ParticleSystem> systems;
};

}  // namespace Engine
