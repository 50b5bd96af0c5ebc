/*
 * Each enable starts a coroutine that shows, waits, fades and deactivates, while a counter lets a
 * show-once panel switch itself off on later enables.
 */
#include "core/FadeOnEnable.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>

namespace Glimmora {

void FadeOnEnable::OnEnable() {
    if (showOnlyOnceInLifetime && numberShown > 0) {
        GetGameObject()->SetActive(false);
        return;
    }
    StartCoroutine(ShowAndFade());
}

void FadeOnEnable::SetAlpha(float alpha) {
    if (auto* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

Engine::Routine FadeOnEnable::ShowAndFade() {
    ++numberShown;
    SetAlpha(1.0f);
    co_await Engine::WaitSeconds(waitDuration);
    // Each frame moves part of the remaining way, so the fade eases out.
    float elapsed = 0.0f;
    // With a 0.5 s fade, a frame at 0.25 s removes half of the remaining alpha. A zero duration
    // skips the loop and its division.
    while (elapsed < fadeDuration) {
        if (auto* group = canvasGroup.Get())
            group->SetAlpha(group->Alpha() + (0.0f - group->Alpha()) * std::clamp(elapsed / fadeDuration, 0.0f, 1.0f));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    SetAlpha(0.0f);
    GetGameObject()->SetActive(false);
}

}  // namespace Glimmora
