#pragma once
// Gives a visual effect its sound: sparkle or confetti, once or looping, played when the effect's object is enabled
// or when the effect's own start event calls PlayAudioEffect.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

#include <cstdint>

namespace Glimmora {

/// The value named "NULL" is spelt `Null` (NULL is a reserved macro in C++).
enum class AudioEffectTypes : int32_t { Null = 0, Confetti = 1, Sparkle = 2 };
/// When the sound plays: when the object is enabled, or when PlayAudioEffect is called.
enum class PlayTrigger : int32_t { OnEnable = 0, OnPlay = 1 };

class EffectAudioTrigger : public Engine::Component {
public:
    // Scene settings.
    AudioEffectTypes audioEffectType = AudioEffectTypes::Null;
    PlayTrigger playTrigger = PlayTrigger::OnEnable;
    bool loop = false;
    float playCooldown = 1.0f;
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    bool trackParticleSystem = false;

    void OnEnable() override;
    void OnDisable() override;
    /// Plays the effect's sound (the loop when `loop` is set).
    void PlayAudioEffect();

private:
    static bool AudioAvailable();
};

}  // namespace Glimmora
