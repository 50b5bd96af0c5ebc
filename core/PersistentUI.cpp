/*
 * Switches the parts of the overlay on and off for callers that reach it through `instance`. A
 * handle whose object is gone is passed over, so a scene may leave out parts of the overlay.
 */
#include "core/PersistentUI.h"

#include "core/GameManager.h"
#include "engine/Animator.h"
#include "engine/Transform.h"

namespace Glimmora {

void PersistentUI::Awake() { instance = this; }

void PersistentUI::Start() {
    Engine::Animator* prompt = notEnoughCash.Get();
    Engine::Transform* parent = prompt ? prompt->GetTransform()->Parent() : nullptr;
    if (!parent) return;
    notEnoughCashObj = parent->GetGameObject();
    parent->GetGameObject()->SetActive(false);
}

void PersistentUI::OnDestroy() {
    // A newer overlay may have taken `instance` in its own Awake before this one goes; clearing it
    // unconditionally would drop that newer one.
    if (instance.Get() == this) instance.Reset();
}

void PersistentUI::PointerTutorial(bool turnOn) {
    if (Engine::GameObject* tutorial = pointerTutorial.Get()) tutorial->SetActive(turnOn);
}

void PersistentUI::NotEnoughCash() {
    if (Engine::GameObject* holder = notEnoughCashOBJ.Get(); holder && !holder->ActiveSelf()) holder->SetActive(true);
    Engine::Animator* prompt = notEnoughCash.Get();
    if (!prompt) return;
    // An animator that is already running needs the trigger to play the prompt again; a disabled
    // one is only switched on, without the trigger.
    if (prompt->Enabled()) {
        prompt->SetTrigger("PromptNotEnoughCash");
    } else {
        prompt->SetEnabled(true);
    }
}

void PersistentUI::ToggleButtonForFantasyMode(bool isOn) {
    if (GameManager* manager = GameManager::instance.Get()) manager->InvokeFantasyToggle(isOn);
}

void PersistentUI::ToggleForAuction(bool active) {
    if (Engine::GameObject* row = stepIndicator.Get()) row->SetActive(!active);
    if (Engine::GameObject* keys = keyList.Get()) keys->SetActive(!active);
}

void PersistentUI::ToggleBalanceUI(bool active) {
    if (Engine::GameObject* balance = balanceUI.Get()) balance->SetActive(active);
}

}  // namespace Glimmora
