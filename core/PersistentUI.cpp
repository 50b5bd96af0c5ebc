#include "core/PersistentUI.h"

namespace Glimmora {

void PersistentUI::Awake() { instance = this; }

void PersistentUI::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void PersistentUI::NotEnoughCash() {
    if (Engine::GameObject* holder = notEnoughCashOBJ.Get(); holder && !holder->ActiveSelf()) holder->SetActive(true);
}

}  // namespace Glimmora
