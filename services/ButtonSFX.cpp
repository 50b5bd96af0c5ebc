/*
 * Subscribes to the button's click in Start and passes each click on to the audio manager, which
 * is looked up at click time, so it need not exist when this component starts.
 */
#include "services/ButtonSFX.h"

#include "engine/GameObject.h"
#include "services/AudioManager.h"

namespace Glimmora {

void ButtonSFX::Start() {
    if (!thisButton) thisButton = GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* button = thisButton.Get())
        clickSubscription = button->onClick.Add(this, &ButtonSFX::PlaySFX);
}

void ButtonSFX::OnDestroy() {
    if (Engine::UI::Button* button = thisButton.Get()) button->onClick.Remove(clickSubscription);
}

void ButtonSFX::PlaySFX() {
    AudioManager* audio = AudioManager::instance.Get();
    if (!audio || audio->DisableAudio()) return;
    if (cashButton) {
        audio->PlayCashButtonAudio();
    } else {
        audio->PlayButtonAudio();
    }
}

}  // namespace Glimmora
