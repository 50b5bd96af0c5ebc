#include "shop/BonusShop.h"

#include "shop/KindLists.h"

#include <stdexcept>

namespace Glimmora::Shops {

namespace {

using Lists = KindLists<ZurItems>;

// The male doll's lists of a kind; raises for the car and unicorn kinds, which are never looked up.
Lists ListsOf(BonusItemTypes kind) {
    using K = BonusItemTypes;
    using Z = ZurItems;
    switch (kind) {
        case K::ZurHair: return {&Z::hairLockedList, &Z::hairCostList, "hairLockedList", "hairCostList"};
        case K::ZurOutfit: return {&Z::outfitLockedList, &Z::outfitCostList, "outfitLockedList", "outfitCostList"};
        case K::ZurShoe: return {&Z::shoeLockedList, &Z::shoeCostList, "shoeLockedList", "shoeCostList"};
        case K::ZurJewelry:
            return {&Z::jewelryLockedList, &Z::jewelryCostList, "jewelryLockedList", "jewelryCostList"};
        case K::ZurPartner:
            return {&Z::partnerLockedList, &Z::partnerCostList, "partnerLockedList", "partnerCostList"};
        default: throw std::invalid_argument("Invalid BonusItemTypes " + ToString(kind));
    }
}

}  // namespace

bool BonusShop::CheckBonusLockedState(BonusItemTypes itemType, const BonusItems& bonusItemList, int32_t index) {
    return ListsOf(itemType).IsLocked(bonusItemList.zurItems, index);
}

int32_t BonusShop::GetCost(BonusItemTypes itemType, const BonusItems& bonusItemList, int32_t index) {
    return ListsOf(itemType).Cost(bonusItemList.zurItems, index);
}

void BonusShop::UnlockBonusItem(BonusItemTypes itemType, BonusItems& bonusItemList, int32_t index) {
    ListsOf(itemType).Unlock(bonusItemList.zurItems, index);
}

}  // namespace Glimmora::Shops
