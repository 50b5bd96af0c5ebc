/*
 * A touch on a collider with the emoji tag plays the burst and a light haptic, then a flag blocks
 * further touches.
 */
#include "core/EmojiTriggerScript.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "services/HapticManager.h"

namespace Glimmora {

void EmojiTriggerScript::OnTriggerEnter(Engine::Collider* other) {
    if (!other || Triggered || !other->CompareTag("EmojiTriggerPoint")) return;
    if (auto* burst = heartExploion.Get()) {
        burst->GetGameObject()->SetActive(true);
        burst->Play();
    }
    // Set even when no burst is assigned, so the haptic does not repeat either.
    Triggered = true;
    if (auto* haptics = HapticManager::instance.Get()) haptics->LightHaptic();
}

Engine::Routine EmojiTriggerScript::Delay() {
    co_await Engine::WaitSeconds(kRearmSeconds);
    Triggered = false;
}

}  // namespace Glimmora
