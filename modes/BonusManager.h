#pragma once
// Runs a bonus level's steps; here, the kind of the running step and the picture lists of the goal checks.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "modes/BonusItemSpriteData.h"
#include "core/RVType.h"
#include "shop/ModeItemTypes.h"

namespace Glimmora {

class BonusManager : public Engine::Component {
public:
    /// The live manager.
    static inline Engine::Ref<BonusManager> instance;

    Engine::Ref<BonusItemSpriteData> bonusSpriteData;
    BonusItemTypes currentStepItemType = BonusItemTypes::Undefined;  // the kind of the running bonus step
    int currentStepIndex = 0;
    Engine::Ref<Engine::Transform> stepsParent;   // the steps, in order
    Engine::Ref<Engine::Transform> canvasParent;  // their screens: child i belongs to step i

    void Awake() override;
    void OnDestroy() override;
    BonusItemSpriteData* BonusSpriteData() const { return bonusSpriteData.Get(); }
    /// The running step's kind is the current order's kind.
    bool IsSameOrderType() const;
    /// Shows step `index` and its screen and starts it; past the last step, back to the main levels.
    void ActivateStep(int index);
    /// Hides step `index` and its screen and ends it.
    void DeactivateStep(int index);
    /// Moves one step on: the index first, then the old step ends and the new one starts.
    void NextStep();
    /// Completes the mission and, after the interstitial "PostBonusLevel" unless ads are off, the next level.
    void ReturnToNormalLevel();
    /// The male-doll item kind a rewarded-video kind stands for; anything else is the outfit.
    static BonusItemTypes GetItemTypeForRV(RVType rvType);
};

}  // namespace Glimmora
