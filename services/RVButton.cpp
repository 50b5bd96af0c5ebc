/*
 * Moves a button between clickable and not along two paths: the ads-ready event, and a delayed
 * check that books its own successor. Enabling starts both unless the button can be usable at
 * once, and disabling ends both. Neither path cancels the other: when the event wins, the check
 * still queued fires once, finds the button clickable and stops.
 */
#include "services/RVButton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/AdManager.h"

namespace Glimmora {

namespace {
constexpr const char* kCheckLabel = "CheckForRV";
}  // namespace

bool RVButton::IsVideoReady() {
    AdManager* ads = AdManager::instance.Get();
    return ads && ads->IsRewardAdReady();
}

bool RVButton::AdsSwitchedOff() {
    AdManager* ads = AdManager::instance.Get();
    return ads && ads->DisableAds();
}

void RVButton::OnEnable() {
    if (AdsSwitchedOff() || IsVideoReady()) {
        UpdateRvButton(true);
        return;
    }
    UpdateRvButton(false);
    // Removing first keeps a single subscription even if enabling runs twice with no disable
    // between.
    AdManager::AdsReadyEvent.Remove(this, &RVButton::ReattemptToChangeRV);
    AdManager::AdsReadyEvent.Add(this, &RVButton::ReattemptToChangeRV);
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    ScheduleCheck();
}

void RVButton::OnDisable() {
    AdManager::AdsReadyEvent.Remove(this, &RVButton::ReattemptToChangeRV);
    CancelInvoke(kCheckLabel);
}

void RVButton::ScheduleCheck() {
    // Replaces a check already waiting, so the polls cannot multiply.
    CancelInvoke(kCheckLabel);
    Engine::Ref<RVButton> self(this);
    Invoke(
        [self] {
            if (RVButton* button = self.Get()) button->CheckForRV();
        },
        updateRate, kCheckLabel);
}

void RVButton::UpdateRvButton(bool rewardAdReady) {
    if (!isRV) return;
    Engine::UI::Button* button = rvButton.Get();
    if (rewardAdReady) {
        Engine::Log::Info("Button RV Ready : " + GetName());
        if (button) button->SetInteractable(true);
        SetIconState(true);
    } else {
        if (button) button->SetInteractable(false);
        SetIconState(false);
        Engine::Log::Error("Button RV NOT Ready : " + GetName());
    }
}

void RVButton::SetIconState(bool state) {
    if (!affectIconState) return;
    if (Engine::UI::Image* image = rvIcon.imgComp.Get()) image->sprite = state ? rvIcon.active : rvIcon.inactive;
}

void RVButton::ReattemptToChangeRV(bool adReady) {
    // A false report keeps the subscription, so a later true one still gets through.
    if (!adReady) return;
    AdManager::AdsReadyEvent.Remove(this, &RVButton::ReattemptToChangeRV);
    UpdateRvButton(true);
}

void RVButton::CheckForRV() {
    Engine::UI::Button* button = rvButton.Get();
    // Returning without a new booking is what ends the polling. With no button assigned this test
    // fails, and polling goes on until a video is ready.
    if (button && button->Interactable()) return;
    if (IsVideoReady()) {
        UpdateRvButton(true);
    } else {
        ScheduleCheck();
    }
}

}  // namespace Glimmora
