/*
 * Animates a reward being added to the displayed balance. The coin count comes from the level's
 * reward, and each coin raises the displayed number by a fixed step. Only the display changes
 * here: the economy is read and never paid.
 */
#include "shop/MoneyFly.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "engine/Animator.h"
#include "engine/UIText.h"
#include "services/AdManager.h"
#include "shop/BalanceUpdateListener.h"
#include "shop/MoneyEffect.h"
#include "shop/MoneyOutroScript.h"
#include "shop/ShopManager.h"

namespace Glimmora {

namespace {

constexpr int kMoneyPerCoin = MoneyOutroScript::kMoneyPerCoin;

int64_t EconomyBalance() {
    const ShopManager* shop = ShopManager::instance.Get();
    return shop ? shop->Balance() : 0;
}

void ToggleAnimator(const Engine::Ref<Engine::Animator>& animator, bool flag) {
    if (Engine::Animator* a = animator.Get()) a->SetEnabled(flag);
}

}  // namespace

void MoneyFly::Start() {
    ToggleAnimator(balanceAnimator, false);
    if (const LevelTemplate* level = DataContainer::CurrentLevelData()) {
        // Revenge is tested first, and a level of neither kind leaves numOfCoin as it was.
        // Division drops the remainder: a reward of 120 gives 2 coins.
        if (level->isRevengeLevel)
            numOfCoin = level->revengeRewardAmount / kMoneyPerCoin;
        else if (level->bonusLevel)
            numOfCoin = level->bonusRewardAmt / kMoneyPerCoin;
    }
}

void MoneyFly::SetNumOfCoinsToRV() {
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    const AdManager* ads = AdManager::instance.Get();
    // Multiplying before dividing keeps the remainder in play: 120 x 3 = 360 gives 7 coins, where
    // 120 / 50 x 3 would give 6. No level gives 0 coins, and no ad manager a multiplier of 1.
    numOfCoin = (level ? level->bonusRewardAmt : 0) * (ads ? ads->rvRewardMultiplier : 1) / kMoneyPerCoin;
}

void MoneyFly::ShowCount(int64_t value) {
    // The full number is kept because the label may be shortened, and Count adds to this value.
    currentBalance = value;
    if (Engine::UI::Text* text = balanceText.Get()) text->SetText(ShortBalanceText(value));
}

void MoneyFly::CollectMoney(bool skip) {
    // An earlier count is stopped first, so two never write to the display together.
    StopCoroutine(savedRoutine);
    savedRoutine = {};
    if (!skip) {
        savedRoutine = StartCoroutine(Count());
        return;
    }
    MoneyFlyDone.Invoke();
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    ShowCount(EconomyBalance() + (level ? level->bonusRewardAmt : 0));
}

Engine::Routine MoneyFly::Count() {
    ShowCount(EconomyBalance());
    // The loop runs on its own copy of the count, so lowering numOfCoin does not shorten it. From
    // 200 with 3 coins the display shows 250, 300 and 350.
    for (int i = numOfCoin; i >= 1; --i) {
        if (!wannaSkip) {
            MoneyEffect::SpawnCoin(flyingCashPrefab.Get(), moneyPoint.Get(), coinImage.Get());
            ShowCount(currentBalance + kMoneyPerCoin);
            --numOfCoin;
        }
        if (i == 1) ToggleAnimator(balanceAnimator, false);
        co_await Engine::WaitSeconds(0.075f);
    }
    // Reached with zero coins as well, so MoneyFlyDone is still raised after the pause.
    co_await Engine::WaitSeconds(0.3f);
    MoneyFlyDone.Invoke();
}

}  // namespace Glimmora
