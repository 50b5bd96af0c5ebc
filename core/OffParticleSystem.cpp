/*
 * Looks the particle system up once, then polls it every frame and deactivates the object when it
 * has stopped.
 */
#include "core/OffParticleSystem.h"

#include "engine/GameObject.h"

namespace Glimmora {

void OffParticleSystem::Awake() { ParticleSystem = GetComponent<Engine::ParticleSystem>(); }

void OffParticleSystem::Update() {
    if (auto* system = ParticleSystem.Get(); system && system->IsStopped()) GetGameObject()->SetActive(false);
}

}  // namespace Glimmora
