#pragma once
// The coin burst of chests and daily rewards: its coins fly from a point to the balance icon, 0.075 s apart. Each
// coin uses up one of `numOfCoin`, so a second burst of the same component makes only the coins left.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Glimmora {

class MoneyEffect : public Engine::Component {
public:
    int numOfCoin = 0;                                 // coins left to fly
    Engine::Ref<Engine::GameObject> flyingCashPrefab;  // the coin template
    Engine::Ref<Engine::Transform> moneyPoint;         // where the coins appear
    Engine::Ref<Engine::Transform> coinImage;          // the balance icon they fly to

    /// A burst from `point` to the stored balance icon.
    void Make(Engine::Transform* point);
    /// A burst from `point` to `icon`.
    void Make(Engine::Transform* point, Engine::Transform* icon);

    /// A copy of `coinTemplate` under `point`, flying to `icon`; null without a template.
    static Engine::GameObject* SpawnCoin(Engine::GameObject* coinTemplate, Engine::Transform* point,
                                         Engine::Transform* icon);

private:
    Engine::Routine Burst();
};

}  // namespace Glimmora
