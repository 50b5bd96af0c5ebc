#pragma once
// The money counter of the bonus ending: coins fly to the balance icon, 50 money a coin, and MoneyFlyDone is
// raised when the count is done or skipped.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>

namespace Engine {
class Animator;
class GameObject;
class Transform;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Glimmora {

class MoneyFly : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> balanceText;
    Engine::Ref<Engine::Animator> balanceAnimator;
    Engine::Ref<Engine::GameObject> flyingCashPrefab;
    Engine::Ref<Engine::Transform> moneyPoint;
    Engine::Ref<Engine::Transform> coinImage;
    int64_t currentBalance = 0;  // the count on display
    int numOfCoin = 0;
    bool wannaSkip = false;
    Engine::Event<> MoneyFlyDone;
    Engine::RoutineHandle savedRoutine;  // the running count

    void Start() override;

    /// Counts the side level's reward in; with `skip`, stops the count and shows the balance with it.
    void CollectMoney(bool skip);
    /// After a successful video: the reward times the video multiplier, in coins.
    void SetNumOfCoinsToRV();

private:
    Engine::Routine Count();
    void ShowCount(int64_t value);
};

}  // namespace Glimmora
