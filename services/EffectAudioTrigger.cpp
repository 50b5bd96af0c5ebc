#include "services/EffectAudioTrigger.h"

#include "engine/Log.h"
#include "services/AudioManager.h"

namespace Glimmora {

bool EffectAudioTrigger::AudioAvailable() {
    AudioManager* audio = AudioManager::instance.Get();
    return audio && !audio->DisableAudio();
}

void EffectAudioTrigger::OnEnable() {
    if (!AudioAvailable()) return;
    switch (playTrigger) {
        case PlayTrigger::OnEnable: PlayAudioEffect(); break;
        case PlayTrigger::OnPlay: break;
        default: Engine::Log::Error("Unknown PlayTrigger at " + GetName()); break;
    }
}

void EffectAudioTrigger::OnDisable() {
    if (!loop || !AudioAvailable()) return;
    AudioManager* audio = AudioManager::instance.Get();
    if (audioEffectType == AudioEffectTypes::Sparkle) audio->SetLoopSparkleAudio(false);
    if (audioEffectType == AudioEffectTypes::Confetti) audio->SetLoopConfettiAudio(false);
}

void EffectAudioTrigger::PlayAudioEffect() {
    AudioManager* audio = AudioManager::instance.Get();
    if (!audio) return;
    switch (audioEffectType) {
        case AudioEffectTypes::Sparkle:
            if (loop) {
                audio->SetLoopSparkleAudio(true);
            } else {
                audio->PlaySparkleAudio();
            }
            break;
        case AudioEffectTypes::Confetti:
            if (loop) {
                audio->SetLoopConfettiAudio(true);
            } else {
                audio->PlayConfettiAudio();
            }
            break;
        default: Engine::Log::Warning("Audio Effect Type set to Null or not coded"); break;
    }
}

}  // namespace Glimmora
