#include "core/EnvironmentManager.h"

namespace Glimmora {

void EnvironmentManager::Awake() { instance = this; }

void EnvironmentManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void EnvironmentManager::EnableDefaultEnvironment() {
    if (!defaultEnvironment.Get())
        if (auto* prefab = normalEnvironmentPrefab.Get()) defaultEnvironment = Engine::Instantiate(prefab);
    if (auto* environment = defaultEnvironment.Get()) environment->SetActive(true);
}

void EnvironmentManager::DisableDefaultEnvironment() {
    if (auto* environment = defaultEnvironment.Get()) environment->SetActive(false);
}

}  // namespace Glimmora
