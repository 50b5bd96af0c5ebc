/*
 * Pays the end-of-level reward once, counts it up on screen and then leaves the level. Start
 * records the mode and reward; a collect press, or a finished reward video, goes through Pay and
 * then CollectMoneys. The first collect starts the coin count and a second one cuts it short. Both
 * ways end in Leave, which either opens the unlock panel or moves on. The flags `paid`,
 * `videoShowing` and `leaving` keep these steps from overlapping or repeating.
 */
#include "shop/MoneyOutroScript.h"

#include "core/Shown.h"
#include "core/TurnOff.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "modes/ClientManager.h"
#include "services/AdManager.h"
#include "shop/BalanceUpdateListener.h"
#include "shop/MoneyEffect.h"
#include "shop/ShopManager.h"
#include "shop/UnlockCustomize.h"

namespace Glimmora {

namespace {

constexpr float kCoinInterval = 0.075f;
constexpr float kUnlockShownAt = 99.0f;

int64_t EconomyBalance() {
    const ShopManager* shop = ShopManager::instance.Get();
    return shop ? shop->Balance() : 0;
}

}  // namespace

// Rebuilt from the flags that Start recorded, so leaving uses the mode the screen opened with.
// With no flag set the result is Main.
EndOfLevel::Mode MoneyOutroScript::Mode() const {
    if (isRevengeLevel) return EndOfLevel::Mode::Revenge;
    if (isBonusLevel) return EndOfLevel::Mode::Bonus;
    if (isChallengeLevel) return EndOfLevel::Mode::Challenge;
    return EndOfLevel::Mode::Main;
}

void MoneyOutroScript::OnEnable() { Show(buttonsParent, true); }

void MoneyOutroScript::Start() {
    const EndOfLevel::Mode mode = EndOfLevel::CurrentMode();
    isRevengeLevel = mode == EndOfLevel::Mode::Revenge;
    isBonusLevel = mode == EndOfLevel::Mode::Bonus;
    isChallengeLevel = mode == EndOfLevel::Mode::Challenge;
    rewardAmount = EndOfLevel::WrittenReward(mode);
    ToggleAnimator(false);
    numOfCoin = rewardAmount / kMoneyPerCoin;
    Show(whiteScreen, false);
}

void MoneyOutroScript::ShowCount(int64_t value) {
    currentBalance = value;
    if (Engine::UI::Text* text = balanceText.Get()) text->SetText(ShortBalanceText(value));
}

void MoneyOutroScript::ToggleAnimator(bool flag) {
    if (Engine::Animator* animator = balanceAnimator.Get()) animator->SetEnabled(flag);
}

void MoneyOutroScript::SetNextButton(Engine::UI::Button* targetButton) { nextButton = targetButton; }

// Multiplies before dividing: 2 x 75 = 150 gives 3 coins, while 75 / 50 x 2 would give 2.
void MoneyOutroScript::SetNumOfCoin(int multiplier) { numOfCoin = multiplier * rewardAmount / kMoneyPerCoin; }

void MoneyOutroScript::Pay(int32_t multiplier) {
    // Set before anything is handed over, so a plain collect after a video reward cannot pay a
    // second time.
    if (paid) return;
    paid = true;
    // Read before the panel is called, so the count-up starts from the balance before the payment.
    countFrom = EconomyBalance();
    UnlockCustomize* panel = unlockCustomize.Get();
    if (!panel) Engine::Log::Warning(GetName() + ": no unlock-progress panel to hand the reward to");
    paidAmount = panel ? panel->NextLevelButtonLog(multiplier) : 0;
    // Replaces the estimate made in Start with what was really paid. A negative amount gives no
    // coins, and 120 gives 2.
    numOfCoin = static_cast<int>(std::max<int64_t>(0, paidAmount) / kMoneyPerCoin);
}

void MoneyOutroScript::RecapRVButton() {
    // With no video on offer, or the reward already taken, this button acts as the plain collect.
    if (!showAd || paid) {
        CollectMoneys();
        return;
    }
    if (videoShowing) return;
    AdManager* ads = AdManager::instance.Get();
    // The answer can arrive after this screen is gone, so the callback holds a Ref and resolves it
    // again instead of capturing `this`.
    Engine::Ref<MoneyOutroScript> self(this);
    auto rewarded = [self](bool success) {
        MoneyOutroScript* screen = self.Get();
        if (!screen) return;
        // Cleared before anything else, because CollectMoneys does nothing while it is set.
        screen->videoShowing = false;
        if (Engine::UI::Button* plain = screen->nonRVNextButton.Get()) plain->SetInteractable(true);
        if (!success) {
            Engine::Log::Error("Reward video failed at " + screen->GetName());
            return;
        }
        screen->showAd = false;
        const AdManager* live = AdManager::instance.Get();
        // Paying here, ahead of CollectMoneys, turns the Pay(1) in there into a no-op, so the
        // multiplied reward stands.
        screen->Pay(live ? live->rvRewardMultiplier : 1);
        // Must precede CollectMoneys, which hides the video button unless it is the next button,
        // and briefly disables whichever button is next.
        screen->nextButton = screen->rvNextButton;
        screen->CollectMoneys();
    };
    // Without an ad manager the press counts as a failed video: nothing is paid and the offer
    // stays.
    if (!ads) {
        rewarded(false);
        return;
    }
    // With ads disabled the multiplied reward is granted without a video.
    if (ads->disableAds) {
        rewarded(true);
        return;
    }
    // While the video plays the plain collect waits: taking it meanwhile would leave the video nothing to pay.
    videoShowing = true;
    if (Engine::UI::Button* plain = nonRVNextButton.Get()) plain->SetInteractable(false);
    // Challenge and main levels share the last name.
    const char* location = isRevengeLevel ? "RevengeCollectReward"
                           : isBonusLevel ? "BonusCollectReward"
                                          : "CollectReward";
    ads->ShowRewardedAd(location, rewarded);
}

void MoneyOutroScript::CollectMoneys() {
    if (videoShowing || leaving) return;
    StartCoroutine(MoneyButtonHandler());
    // The first collect pays and starts the count; skipAnimation then sends the next press to the
    // other branch, which ends it early.
    if (!skipAnimation) {
        Pay(1);
        // Once the reward is taken, a video could only pay nothing.
        if (Engine::UI::Button* video = rvNextButton.Get(); video && nextButton != rvNextButton)
            video->GetGameObject()->SetActive(false);
        savedRoutine = StartCoroutine(CollectMoney());
        ToggleAnimator(true);
        skipAnimation = true;
    } else {
        StartCoroutine(StopAnimation());
        ToggleAnimator(false);
        wannaSkip = true;
    }
}

Engine::Routine MoneyOutroScript::MoneyButtonHandler() {
    // A copy is kept because nextButton can be reassigned during the wait; the button that was
    // disabled must be the one enabled again. The one-second lock absorbs quick repeated presses.
    const Engine::Ref<Engine::UI::Button> guarded = nextButton;
    if (Engine::UI::Button* button = guarded.Get(); button && !button->IsInteractable()) co_await Engine::NextFrame();
    if (Engine::UI::Button* button = guarded.Get()) button->SetInteractable(false);
    co_await Engine::WaitSeconds(1.0f);
    if (Engine::UI::Button* button = guarded.Get()) button->SetInteractable(true);
}

Engine::Routine MoneyOutroScript::CollectMoney() {
    ShowCount(countFrom);
    // Example: from 1000 with 120 paid, two coins show 1050 and 1100, and the final ShowCount
    // corrects the display to 1120 if that is the economy's balance. The coins and the pause take
    // 2 x 0.075 + 0.3 = 0.45 s.
    for (int i = numOfCoin; i >= 1; --i) {
        if (!wannaSkip) {
            MoneyEffect::SpawnCoin(flyingCashPrefab.Get(), moneyPoint.Get(), coinImage.Get());
            ShowCount(currentBalance + kMoneyPerCoin);
            --numOfCoin;
        }
        if (i == 1) ToggleAnimator(false);
        co_await Engine::WaitSeconds(kCoinInterval);
    }
    co_await Engine::WaitSeconds(0.3f);
    // The coins count whole fifties; the display ends on what the economy holds.
    ShowCount(EconomyBalance());
    if (ClientManager* clients = ClientManager::instance.Get()) clients->EndLevelDeleteClientDolls();
    co_await Leave(true);
}

Engine::Routine MoneyOutroScript::StopAnimation() {
    // Stopped first, so the old count can neither overwrite the final balance nor reach its own
    // Leave.
    StopCoroutine(savedRoutine);
    ShowCount(EconomyBalance());
    co_await Leave(false);
    co_await Engine::WaitEndOfFrame();
}

Engine::Routine MoneyOutroScript::Leave(bool fade) {
    // Only the first caller gets past this point, so the level is left once.
    if (leaving) co_return;
    leaving = true;
    UnlockCustomize* panel = unlockCustomize.Get();
    // At 99 percent or more the panel opens in place of the exit: the buttons are hidden and
    // MoveOn is not called here.
    if (panel && panel->Percentage() >= kUnlockShownAt) {
        panel->TurnOnPanel();
        Show(buttonsParent, false);
        co_return;
    }
    // The full count fades out over 0.2 + 0.2 = 0.4 s; a skipped count moves on at once.
    if (fade) {
        if (TurnOff* fader = TurnOff::instance.Get()) fader->GetGameObject()->SetActive(true);
        co_await Engine::WaitSeconds(0.2f);
        Show(whiteScreen, true);
        co_await Engine::WaitSeconds(0.2f);
        Show(buttonsParent, false);
        Show(_whiteBG, true);
    }
    EndOfLevel::MoveOn(Mode());
}

}  // namespace Glimmora
