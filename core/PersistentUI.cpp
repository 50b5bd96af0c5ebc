#include "core/PersistentUI.h"

#include "engine/Transform.h"

namespace Glimmora {

void PersistentUI::Awake() { instance = this; }

void PersistentUI::Start() {
    Engine::Animator* prompt = notEnoughCash.Get();
    Engine::Transform* parent = prompt ? prompt->GetTransform()->Parent() : nullptr;
    notEnoughCashObj = parent ? parent->GetGameObject() : nullptr;
    if (Engine::GameObject* holder = notEnoughCashObj.Get()) holder->SetActive(false);
}

void PersistentUI::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void PersistentUI::NotEnoughCash() {
    if (Engine::GameObject* holder = notEnoughCashOBJ.Get(); holder && !holder->ActiveSelf()) holder->SetActive(true);
    Engine::Animator* prompt = notEnoughCash.Get();
    if (!prompt) return;
    if (prompt->Enabled()) {
        prompt->SetTrigger("PromptNotEnoughCash");
    } else {
        prompt->SetEnabled(true);
    }
}

}  // namespace Glimmora
