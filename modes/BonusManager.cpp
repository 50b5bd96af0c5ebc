#include "modes/BonusManager.h"

#include "modes/BonusLoader.h"

namespace Glimmora {

void BonusManager::Awake() { instance = this; }

void BonusManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

bool BonusManager::IsSameOrderType() const {
    auto* loader = BonusLoader::instance.Get();
    return loader && loader->GetCurrentClientOrder().itemType == currentStepItemType;
}

BonusItemTypes BonusManager::GetItemTypeForRV(RVType rvType) {
    const int value = static_cast<int>(rvType);
    if (value >= static_cast<int>(RVType::ZurHair) && value <= static_cast<int>(RVType::ZurJewelry))
        return static_cast<BonusItemTypes>(value - 11);
    if (rvType == RVType::ZurPartner) return BonusItemTypes::ZurPartner;
    return BonusItemTypes::ZurOutfit;
}

}  // namespace Glimmora
