/*
 * Publishes the room manager through `instance` while it lives, and plays the confetti effects
 * whose references still resolve.
 */
#include "shop/RoomManager.h"

namespace Glimmora {

void RoomManager::Awake() { instance = this; }

void RoomManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

bool RoomManager::CheckRemainingItem() const { return remainingItems > 0; }

void RoomManager::PlayConfetti() {
    for (const auto& ref : confettis)
        if (auto* confetti = ref.Get()) confetti->Play();
}

}  // namespace Glimmora
