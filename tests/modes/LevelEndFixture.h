#pragma once
// The end of a main level, built as the main scene builds it: a step before the ending, the auction on request,
// the ending (its card,
// money screen and unlock panel from the scene's own building block) and a step after it that shows where play
// went on; the economy, the level's template and unlock table, the client service, the advertisement manager and
// a step loader holding an auction step whose bid stands; beside them the hub's unlock bar and, on request, the
// unlock calendar.
#include "core/LevelTemplate.h"
#include "core/UnlockParams.h"
#include "tests/core/LevelFixture.h"

#include <cstdint>
#include <vector>

namespace Engine::UI {
class Button;
}

namespace Glimmora {
class AuctionStep;
class ClientManager;
class Ending;
class MoneyOutroScript;
class ShopManager;
class StepLoader;
class UnlockCustomize;
class UnlockMenu;
class UnlockProgress;
}  // namespace Glimmora

namespace Glimmora::Testing {

struct LevelEndSetup {
    int levelIndex = 4;  // level number 5
    int32_t rewardAmt = 200;
    int32_t failRewardAmt = 60;
    bool hasAuction = false;
    int bid = 0;               // the auction's standing bid (without the auction step)
    bool auctionStep = false;  // the level plays its auction (as the scene builds it) before the ending
    int32_t dollWorth = 0;     // the worth the chosen outfit adds to the doll
    bool goalAchieved = false;
    bool disableAds = true;  // a video collect then succeeds at once
    int rvRewardMultiplier = 3;
    int32_t balance = 0;
    std::vector<UnlockParams> unlocks;
    bool fantasyLevel = false;  // the fantasy variant of the level is played
    bool calendar = false;      // the scene has the unlock calendar
};

class LevelEndTest : public LevelTest {
protected:
    /// Builds the scene and runs until the step before the ending has begun.
    void Build(const LevelEndSetup& setup);
    /// Passes the step before the ending: the ending begins.
    void BeginEnding();
    /// Waits until `button` is shown and usable (at most `seconds`), then clicks it through the input layer.
    void Click(Engine::UI::Button* button, double seconds = 10.0);
    /// Steps frames for `seconds` of game time.
    void Seconds(double seconds);

    Engine::Ref<Ending> ending;
    Engine::Ref<MoneyOutroScript> money;
    Engine::Ref<UnlockCustomize> unlock;
    Engine::Ref<AuctionStep> auction;
    Engine::Ref<ShopManager> shop;
    Engine::Ref<ClientManager> clients;
    Engine::Ref<RecordingStep> after;  // begun once the ending has moved on
    Engine::Ref<UnlockMenu> calendar;
    Engine::Ref<UnlockProgress> hubBar;  // the hub's unlock bar, built beside the steps
    LevelTemplate* level = nullptr;

private:
    Engine::Ref<StepLoader> loaderRef;
};

}  // namespace Glimmora::Testing
