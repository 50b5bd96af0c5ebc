/*
 * Fades are animator triggers, with the newest instance reachable through a static reference.
 */
#include "core/Fader.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace Glimmora {

namespace {

constexpr float kFadeOutDelay = 0.3f;

}  // namespace

void Fader::Awake() { instance = this; }

void Fader::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void Fader::FadeIn() {
    auto* animator = faderAnim.Get();
    if (!animator) return;
    // The object is activated before the trigger is set, so the animator can act on it.
    animator->GetGameObject()->SetActive(true);
    animator->SetTrigger("FadeIn");
}

void Fader::FadeOut() { StartCoroutine(FadeOutAfterDelay()); }

Engine::Routine Fader::FadeOutAfterDelay() {
    co_await Engine::WaitSeconds(kFadeOutDelay);
    // The animator is looked up after the wait, since it may have gone in the meantime; unlike
    // FadeIn(), this does not activate its object.
    if (auto* animator = faderAnim.Get()) animator->SetTrigger("FadeOut");
}

void Fader::Flash() {
    auto* animator = faderAnim.Get();
    if (!animator) return;
    animator->GetGameObject()->SetActive(true);
    animator->SetTrigger("Flash");
}

}  // namespace Glimmora
