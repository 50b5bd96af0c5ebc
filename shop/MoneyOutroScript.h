#pragma once
// The end-of-level money screen: it counts the level's reward into the balance with flying coins, 50 money a
// coin, and offers a rewarded video that multiplies the reward. The reward reaches the economy once, through the
// unlock-progress panel; the screen counts what was actually paid and ends on the real balance. Then it opens the
// panel's unlock announcement or leaves the level, once, whatever is pressed.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "shop/EndOfLevel.h"

#include <cstdint>

namespace Engine {
class Animator;
class GameObject;
class Transform;
namespace UI {
class Button;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

class UnlockCustomize;

class MoneyOutroScript : public Engine::Component {
public:
    static constexpr int kMoneyPerCoin = 50;

    int64_t currentBalance = 0;  // the count on display
    Engine::Ref<Engine::GameObject> _whiteBG;
    Engine::Ref<Engine::UI::Text> balanceText;
    Engine::Ref<Engine::Animator> balanceAnimator;  // runs while coins arrive
    int numOfCoin = 0;
    Engine::Ref<Engine::GameObject> flyingCashPrefab;  // the coin template
    Engine::Ref<Engine::Transform> moneyPoint;         // where coins appear
    Engine::Ref<Engine::Transform> coinImage;          // the balance icon they fly to
    Engine::Ref<Engine::GameObject> whiteScreen;
    bool skipAnimation = false;  // the count has begun: a further press skips it
    bool wannaSkip = false;
    Engine::Ref<UnlockCustomize> unlockCustomize;
    Engine::Ref<Engine::GameObject> buttonsParent;
    Engine::Ref<Engine::UI::Button> nextButton;       // the control the button guard holds back
    Engine::Ref<Engine::UI::Button> rvNextButton;     // collect through a rewarded video
    Engine::Ref<Engine::UI::Button> nonRVNextButton;  // the plain collect
    bool showAd = true;                               // one rewarded video per screen
    bool isRevengeLevel = false;
    bool isBonusLevel = false;
    bool isChallengeLevel = false;
    int32_t rewardAmount = 0;  // the reward as written, before the goal and the video

    bool paid = false;          // the reward has been handed to the economy
    int64_t paidAmount = 0;     // what the balance gained from it: the amount the coins count in
    bool videoShowing = false;  // a rewarded video is on screen
    bool leaving = false;       // the screen has opened the announcement or moved on

    void OnEnable() override;
    void Start() override;

    /// The rewarded-video collect: the reward times the video multiplier, counted in.
    void RecapRVButton();
    /// The plain collect: the first press pays the plain reward and counts it in, a later press skips the count.
    void CollectMoneys();
    void SetNextButton(Engine::UI::Button* targetButton);
    /// `multiplier` × the written reward, in coins.
    void SetNumOfCoin(int multiplier);
    void ToggleAnimator(bool flag);

private:
    EndOfLevel::Mode Mode() const;
    /// Hands the reward times `multiplier` to the economy, once; the coins then count what it paid.
    void Pay(int32_t multiplier);
    void ShowCount(int64_t value);
    Engine::Routine MoneyButtonHandler();
    Engine::Routine CollectMoney();
    Engine::Routine StopAnimation();
    /// The announcement when the unlock bar is full, else (after the fade, when `fade`) the next step.
    Engine::Routine Leave(bool fade);

    int64_t countFrom = 0;  // the balance before the reward
    Engine::RoutineHandle savedRoutine;
};

}  // namespace Glimmora
