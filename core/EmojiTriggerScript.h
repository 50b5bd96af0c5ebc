#pragma once
// A heart burst when a tool touches one of the doll's emoji points.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Routine.h"

namespace Glimmora {

class EmojiTriggerScript : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> heartExploion;
    bool Triggered = false;  // the burst has played

    static constexpr float kRearmSeconds = 2.5f;

    void OnTriggerEnter(Engine::Collider* other) override;
    /// Waits 2.5 s, then allows another burst.
    Engine::Routine Delay();
};

}  // namespace Glimmora
