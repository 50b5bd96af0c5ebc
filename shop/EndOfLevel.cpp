/*
 * Settles the money at the end of a level and sends play onward. The functions hold no state: each
 * call looks up the live managers and the current level data afresh, and the caller passes the
 * mode along. A missing manager or level is tolerated and gives a zero reward, no bid or no move.
 */
#include "shop/EndOfLevel.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "engine/Log.h"
#include "modes/AuctionStep.h"
#include "modes/BonusManager.h"
#include "modes/ChallengeManager.h"
#include "shop/ShopManager.h"

namespace Glimmora {

EndOfLevel::Mode EndOfLevel::CurrentMode() {
    if (BonusManager::instance.Get()) return Mode::Bonus;
    if (ChallengeGameplay::ChallengeManager::Instance.Get()) return Mode::Challenge;
    return Mode::Main;
}

// Any missing link between the steps manager and the auction step gives no bid, which callers can
// tell apart from a bid of 0.
std::optional<int32_t> EndOfLevel::AuctionBid() {
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    const StepsManager* steps = StepsManager::instance.Get();
    const StepLoader* loader = steps ? steps->stepLoader.Get() : nullptr;
    const AuctionStep* auction = loader ? loader->auctionStep.Get() : nullptr;
    if (!level || !level->hasAuction || !auction) return std::nullopt;
    return auction->FinalBidPrice();
}

int32_t EndOfLevel::WrittenReward(Mode mode) {
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    if (!level) return 0;
    switch (mode) {
        case Mode::Revenge: return level->revengeRewardAmount;
        case Mode::Bonus: return level->bonusRewardAmt;
        case Mode::Challenge: return level->challengeRewardAmount;
        case Mode::Main: break;
    }
    // A reward of 500 with a standing bid of 300 is written as 800; without an auction it stays
    // 500.
    return level->rewardAmt + AuctionBid().value_or(0);
}

int64_t EndOfLevel::Pay(Mode mode, int32_t multiplier) {
    ShopManager* shop = ShopManager::instance.Get();
    if (!shop) {
        Engine::Log::Warning("The level's reward finds no economy to pay it");
        return 0;
    }
    // The result is measured, not calculated: a balance going from 1000 to 1600 answers 600. The
    // main level hands over only the multiplier, while the side modes also pass their written
    // reward. The balance is widened to 64 bits before the subtraction.
    const int64_t before = shop->Balance();
    if (mode == Mode::Main)
        shop->FinishLevelAddMoney(multiplier);
    else
        shop->FinishBonusLevelAddMoney(WrittenReward(mode), multiplier);
    return static_cast<int64_t>(shop->Balance()) - before;
}

void EndOfLevel::MoveOn(Mode mode) {
    switch (mode) {
        case Mode::Bonus:
            if (BonusManager* bonus = BonusManager::instance.Get()) bonus->NextStep();
            return;
        case Mode::Revenge:
        case Mode::Challenge:
            // Their scenes do not run steps of their own yet; their ending screens come with them.
            Engine::Log::Warning("The side level's last screen has no step to move on to");
            return;
        case Mode::Main:
            if (StepsManager* steps = StepsManager::instance.Get()) steps->NextStep();
            return;
    }
}

}  // namespace Glimmora
