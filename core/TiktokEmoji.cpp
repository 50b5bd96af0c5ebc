/*
 * While enabled, plays one randomly picked effect at once and then one every repeatRate seconds,
 * until disabling cancels the repeat by its label.
 */
#include "core/TiktokEmoji.h"

#include "engine/Random.h"

namespace Glimmora {

namespace {

constexpr const char* kSpawnLabel = "SpawnEmoji";

}  // namespace

void TiktokEmoji::Awake() { instance = this; }

void TiktokEmoji::OnEnable() {
    SpawnEmoji();
    Invoke([this] { SpawnEmoji(); }, repeatRate, kSpawnLabel, repeatRate);
}

void TiktokEmoji::OnDisable() { CancelInvoke(kSpawnLabel); }

void TiktokEmoji::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void TiktokEmoji::SpawnEmoji() {
    if (emojiType.empty()) return;
    // The upper bound is exclusive, so three effects give 0 to 2.
    const int pick = Engine::Random::Range(0, static_cast<int>(emojiType.size()));
    if (auto* effect = emojiType[static_cast<size_t>(pick)].Get()) effect->Play();
}

}  // namespace Glimmora
