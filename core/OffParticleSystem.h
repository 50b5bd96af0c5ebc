#pragma once
// Hides an effect's object once its particle system has stopped.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace Glimmora {

class OffParticleSystem : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> ParticleSystem;  // on the same object, taken at creation

    void Awake() override;
    void Update() override;
};

}  // namespace Glimmora
