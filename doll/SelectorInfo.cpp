/*
 * Switches a locked cell to its rewarded-video look and waits for a video in two ways at once: a
 * readiness event and a repeated poll. Whichever comes first makes the toggle usable. The toggle's
 * state and the waitingForAds flag together tell whether the cell is still waiting.
 */
#include "doll/SelectorInfo.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "services/AdManager.h"

namespace Glimmora {

namespace {
bool RewardAdReady() {
    // Without an ad manager no video counts as ready, so the cell keeps waiting.
    AdManager* ads = AdManager::instance.Get();
    return ads && ads->IsRewardAdReady();
}
}  // namespace

void SelectorInfo::OnEnable() {
    if (WaitsForVideo()) StartPoll();
}

bool SelectorInfo::WaitsForVideo() const {
    const Engine::UI::Toggle* toggle = toggleCache.Get();
    // The flag alone is not enough: when the poll succeeds it enables the toggle but leaves the
    // event subscription, and so the flag, in place.
    return waitingForAds && toggle && !toggle->Interactable();
}

void SelectorInfo::StartPoll() {
    // The handle check keeps a single poll running, as PrepareForRV may activate the cell, which
    // can start one through OnEnable, and then calls this as well. In a hidden hierarchy nothing
    // starts until OnEnable.
    if (!poll.IsRunning() && GetGameObject()->ActiveInHierarchy()) poll = StartCoroutine(InternalUpdate());
}

void SelectorInfo::OnDestroy() {
    // The event is static and outlives the cell, so the subscription has to be taken back.
    if (waitingForAds) AdManager::AdsReadyEvent.Remove(this, &SelectorInfo::ReattemptToChangeRV);
}

void SelectorInfo::SetLockState(bool state) {
    if (Engine::GameObject* lock = theLock.Get()) lock->SetActive(state);
}

void SelectorInfo::SetRVParticle(bool state) {
    if (Engine::GameObject* particle = rvParticle.Get()) particle->SetActive(state);
}

void SelectorInfo::SetCheckmarkState(bool state) {
    Engine::UI::Image* image = checkmark.Get();
    if (!image) return;
    image->GetGameObject()->SetActive(state);
    image->SetEnabled(state == Enabled());
}

void SelectorInfo::ChangeToRV() {
    Engine::GameObject* lock = theLock.Get();
    if (!lock || !lock->ActiveSelf()) return;
    if (Engine::UI::Text* cost = itemCost.Get()) {
        if (Engine::Transform* holder = cost->GetTransform()->Parent()) holder->GetGameObject()->SetActive(false);
    }
    if (Engine::GameObject* label = rvLabel.Get()) label->SetActive(true);
    SetRVParticle(true);
    for (auto& extra : rvLabels)
        if (Engine::GameObject* label = extra.Get()) label->SetActive(true);
    PrepareForRV();
}

void SelectorInfo::PrepareForRV() {
    if (RewardAdReady()) {
        SetRVInteractability(true);
        return;
    }
    SetRVInteractability(false);
    if (!waitingForAds) {
        AdManager::AdsReadyEvent.Add(this, &SelectorInfo::ReattemptToChangeRV);
        waitingForAds = true;
    }
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    StartPoll();
}

void SelectorInfo::SetRVInteractability(bool state) {
    // PrepareForRV comes through here before it sets waitingForAds, so WaitsForVideo finds the
    // toggle already looked up.
    if (!toggleCache) toggleCache = GetComponent<Engine::UI::Toggle>();
    if (Engine::UI::Image* badge = _rvImage.Get()) badge->GetGameObject()->SetActive(!state);
    if (Engine::UI::Toggle* toggle = toggleCache.Get()) toggle->SetInteractable(state);
}

Engine::Routine SelectorInfo::InternalUpdate() {
    // Every `updateRate` seconds until the toggle is usable.
    for (;;) {
        // The wait comes before the check: with updateRate at 3 the checks fall at about 3, 6 and
        // 9 seconds.
        co_await Engine::WaitSeconds(updateRate);
        Engine::UI::Toggle* toggle = toggleCache.Get();
        if (toggle && toggle->Interactable()) co_return;
        if (RewardAdReady()) {
            SetRVInteractability(true);
            co_return;
        }
    }
}

void SelectorInfo::ReattemptToChangeRV(bool adReady) {
    if (!adReady) return;
    AdManager::AdsReadyEvent.Remove(this, &SelectorInfo::ReattemptToChangeRV);
    // Cleared before ChangeToRV, so that PrepareForRV can subscribe again if no video is ready
    // after all.
    waitingForAds = false;
    ChangeToRV();
}

}  // namespace Glimmora
