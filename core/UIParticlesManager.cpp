/*
 * Registers the first manager as the shared instance and lets callers hide the effects together.
 */
#include "core/UIParticlesManager.h"

namespace Glimmora {

void UIParticlesManager::Awake() {
    if (auto* live = instance.Get(); live && live != this) {
        Engine::Destroy(this);
        return;
    }
    instance = this;
}

void UIParticlesManager::OnDestroy() {
    // Only the registered manager clears the reference; a removed copy leaves it alone.
    if (instance.Get() == this) instance.Reset();
}

void UIParticlesManager::OffAll() {
    if (auto* canvas = UIParticleCanvas.Get()) canvas->SetActive(false);
    if (auto* burst = confetti.Get()) burst->SetActive(false);
}

}  // namespace Glimmora
