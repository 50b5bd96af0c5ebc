#pragma once
// Plays a random emoji effect at once and then every `repeatRate` seconds while enabled.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

#include <vector>

namespace Glimmora {

class TiktokEmoji : public Engine::Component {
public:
    /// The newest spawner.
    static inline Engine::Ref<TiktokEmoji> instance;

    float repeatRate = 1.0f;
    std::vector<Engine::Ref<Engine::ParticleSystem>> emojiType;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Plays one effect, chosen uniformly.
    void SpawnEmoji();
};

}  // namespace Glimmora
