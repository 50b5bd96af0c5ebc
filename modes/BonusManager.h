#pragma once
// Runs a bonus level's steps; here, the kind of the running step and the picture lists of the goal checks.
#include "engine/Component.h"
#include "engine/Object.h"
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

    void Awake() override;
    void OnDestroy() override;
    BonusItemSpriteData* BonusSpriteData() const { return bonusSpriteData.Get(); }
    /// The running step's kind is the current order's kind.
    bool IsSameOrderType() const;
    /// The male-doll item kind a rewarded-video kind stands for; anything else is the outfit.
    static BonusItemTypes GetItemTypeForRV(RVType rvType);
};

}  // namespace Glimmora
