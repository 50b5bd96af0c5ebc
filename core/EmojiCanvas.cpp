/*
 * Perfect and good reactions share Burst(), which finds its particle system by child position, so
 * the order of the canvas's children matters.
 */
#include "core/EmojiCanvas.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Glimmora {

void EmojiCanvas::Awake() { instance = this; }

void EmojiCanvas::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void EmojiCanvas::emojiPerfect() { Burst(0); }

void EmojiCanvas::emojiGood() { Burst(1); }

void EmojiCanvas::emojiBad() {}

void EmojiCanvas::perfectFX() {
    if (auto* stars = perfectStarFX.Get()) stars->Play();
    Engine::Log::Info("StarFX should be playing");
}

void EmojiCanvas::Burst(int child) {
    auto* holder = GetTransform()->GetChild(child);
    auto* system = holder ? holder->GetGameObject()->GetComponent<Engine::ParticleSystem>() : nullptr;
    if (!system) return;
    // The boost adds to the system's current rate and is not undone here, so three calls raise it
    // by 12.
    system->emission.rateOverTime += kEmissionBoost;
    system->Play();
}

}  // namespace Glimmora
