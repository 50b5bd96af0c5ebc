/*
 * Switches stage objects on and off, creating one from its template only when it has to be shown.
 * The default slot is the pivot: it holds the normal room until a fantasy level puts the fantasy
 * object there, and the client setting is swapped against whatever it holds.
 */
#include "core/EnvironmentManager.h"

#include "engine/GameObject.h"
#include "engine/RenderSettings.h"

namespace Glimmora {

void EnvironmentManager::Awake() { InitInstance(); }

void EnvironmentManager::Start() {
    if (!activate) {
        SetEnabled(false);
        return;
    }
    if (enableFogForFantasy) Engine::RenderSettings::Current().fog = false;
}

void EnvironmentManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void EnvironmentManager::InitInstance() { instance = this; }

Engine::GameObject* EnvironmentManager::Ensure(Engine::Ref<Engine::GameObject>& slot,
                                               const Engine::Ref<Engine::GameObject>& prefab) {
    // An object already in the slot wins over the template, so repeated calls do not create
    // duplicates.
    if (Engine::GameObject* existing = slot.Get()) return existing;
    const Engine::GameObject* source = prefab.Get();
    if (!source) return nullptr;
    Engine::GameObject* created = Engine::Instantiate(source);
    slot = created;
    return created;
}

void EnvironmentManager::ManualSwitchActivate(bool isFantasy) {
    switchEnvironment = isFantasy;
    if (!isFantasy) return;
    // Without a fantasy object or template the default slot keeps its old object, which is then
    // shown again below even if it is the normal room just hidden.
    if (Engine::GameObject* fantasy = Ensure(fantasyEnvironment, fantasyEnvironmentPrefab)) defaultEnvironment = fantasy;
    if (Engine::GameObject* normal = normalEnvironment.Get()) normal->SetActive(false);
    EnableDefaultEnvironment();
    Engine::RenderSettings::Current().fog = enableFogForFantasy;
}

void EnvironmentManager::EnableDefaultEnvironment() {
    if (Engine::GameObject* environment = Ensure(defaultEnvironment, normalEnvironmentPrefab))
        environment->SetActive(true);
}

void EnvironmentManager::DisableDefaultEnvironment() {
    if (Engine::GameObject* environment = defaultEnvironment.Get()) environment->SetActive(false);
}

void EnvironmentManager::ClientEnvironmentState(bool state) {
    // Ensure() is used just for the side about to be shown; the side being hidden is merely read,
    // so nothing is created only to be switched off.
    Engine::GameObject* client = state ? Ensure(clientEnvironment, clientEnvironmentPrefab) : clientEnvironment.Get();
    if (client) client->SetActive(state);
    Engine::GameObject* fallback = state ? defaultEnvironment.Get() : Ensure(defaultEnvironment, normalEnvironmentPrefab);
    if (fallback) fallback->SetActive(!state);
}

bool EnvironmentManager::IsClientEnvironmentActive() const { return clientEnvironment.Get() != nullptr; }

}  // namespace Glimmora
