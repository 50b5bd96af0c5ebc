#pragma once
// The judging reactions: perfect and good emoji bursts and the perfect-star effect.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace Glimmora {

class EmojiCanvas : public Engine::Component {
public:
    /// The newest canvas.
    static inline Engine::Ref<EmojiCanvas> instance;

    static constexpr float kEmissionBoost = 4.0f;

    Engine::Ref<Engine::ParticleSystem> perfectStarFX;

    void Awake() override;
    void OnDestroy() override;

    /// Bursts the emoji of child 0 (more of them on each call).
    void emojiPerfect();
    /// Bursts the emoji of child 1.
    void emojiGood();
    void emojiBad();
    void perfectFX();

private:
    void Burst(int child);
};

}  // namespace Glimmora
