/*
 * Subscribes to a toggle at start and turns each change to on into the button sound, unless audio
 * is missing or disabled; the stored subscription lets destruction remove exactly that handler.
 */
#include "services/ToggleSFX.h"

#include "engine/GameObject.h"
#include "services/AudioManager.h"

namespace Glimmora {

void ToggleSFX::Start() {
    if (!thisToggle) thisToggle = GetComponent<Engine::UI::Toggle>();
    if (Engine::UI::Toggle* toggle = thisToggle.Get())
        changeSubscription = toggle->onValueChanged.Add(this, &ToggleSFX::PlaySFX);
}

void ToggleSFX::OnDestroy() {
    if (Engine::UI::Toggle* toggle = thisToggle.Get()) toggle->onValueChanged.Remove(changeSubscription);
}

void ToggleSFX::PlaySFX(bool state) {
    if (!state) return;
    AudioManager* audio = AudioManager::instance.Get();
    if (audio && !audio->DisableAudio()) audio->PlayButtonAudio();
}

}  // namespace Glimmora
