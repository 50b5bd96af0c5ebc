/*
 * Keeps the first live overlay as the shared instance and hides its object by a timed coroutine.
 */
#include "core/FaderEffect_UI.h"

#include "engine/GameObject.h"

namespace Glimmora {

void FaderEffect_UI::Awake() {
    if (auto* live = instance.Get(); live && live != this) {
        Engine::Destroy(this);
        return;
    }
    instance = this;
}

void FaderEffect_UI::OnEnable() {
    // A rejected copy can still be enabled before its removal; without this check it would start
    // hiding the object too.
    if (IsMarkedForDestroy()) return;
    StartCoroutine(HideLater());
}

void FaderEffect_UI::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

Engine::Routine FaderEffect_UI::HideLater() {
    co_await Engine::WaitSeconds(kShowSeconds);
    GetGameObject()->SetActive(false);
}

}  // namespace Glimmora
