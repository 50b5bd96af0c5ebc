#include "shop/ChallengeShop.h"

#include "shop/KindLists.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace Glimmora::ChallengeGameplay {

namespace {

using Shops::ChallengeItems;

using Lists = Shops::KindLists<ChallengeItems>;

// The lists of a kind; none for `Undefined` and numbers no kind has.
Lists ListsOf(ChallengeItemTypes kind) {
    using K = ChallengeItemTypes;
    using C = ChallengeItems;
    switch (kind) {
        case K::DatingOutfit:
            return {&C::datingOutfitLockedList, &C::datingOutfitCostList, "datingOutfitLockedList",
                    "datingOutfitCostList"};
        case K::DatingHair:
            return {&C::datingHairLockedList, &C::datingHairCostList, "datingHairLockedList", "datingHairCostList"};
        case K::DatingJewelry:
            return {&C::datingJewelryLockedList, &C::datingJewelryCostList, "datingJewelryLockedList",
                    "datingJewelryCostList"};
        case K::DatingShoes:
            return {&C::datingShoesLockedList, &C::datingShoesCostList, "datingShoesLockedList",
                    "datingShoesCostList"};
        case K::PrincessOutfit:
            return {&C::princessOutfitLockedList, &C::princessOutfitCostList, "princessOutfitLockedList",
                    "princessOutfitCostList"};
        case K::PrincessHair:
            return {&C::princessHairLockedList, &C::princessHairCostList, "princessHairLockedList",
                    "princessHairCostList"};
        case K::PrincessJewelry:
            return {&C::princessJewelryLockedList, &C::princessJewelryCostList, "princessJewelryLockedList",
                    "princessJewelryCostList"};
        case K::PrincessShoes:
            return {&C::princessShoesLockedList, &C::princessShoesCostList, "princessShoesLockedList",
                    "princessShoesCostList"};
        default: return {};
    }
}

}  // namespace

bool ChallengeShop::CheckLockedState(const ChallengeItems& challengeItems, ChallengeItemTypes itemType,
                                     int32_t index) {
    Lists lists = ListsOf(itemType);
    if (!lists.Exists())
        throw std::invalid_argument(
            fmt::format("Fail to check Challenge item type of {} at index = {}", ToString(itemType), index));
    return lists.IsLocked(challengeItems, index);
}

int32_t ChallengeShop::GetCost(const ChallengeItems& challengeItems, ChallengeItemTypes itemType, int32_t index) {
    Lists lists = ListsOf(itemType);
    if (!lists.Exists())
        throw std::invalid_argument(
            fmt::format("Fail to get cost of Challenge item type of {} at index = {}", ToString(itemType), index));
    return lists.Cost(challengeItems, index);
}

void ChallengeShop::UnlockItem(ChallengeItemTypes itemType, ChallengeItems& challengeItemList, int32_t index) {
    Lists lists = ListsOf(itemType);
    if (!lists.Exists()) throw std::invalid_argument("Invalid ItemType " + ToString(itemType));
    lists.Unlock(challengeItemList, index);
}

ChallengeItemTypes ChallengeShop::GetItemTypeForRV(RVType rvType) {
    auto value = static_cast<int32_t>(rvType);
    auto first = static_cast<int32_t>(RVType::ChallengeDateOutfit);
    // The challenge kinds of a rewarded video follow the challenge item kinds in the same order.
    if (value >= first && value <= static_cast<int32_t>(RVType::ChallengePrincessShoes))
        return static_cast<ChallengeItemTypes>(value - first + static_cast<int32_t>(ChallengeItemTypes::DatingOutfit));
    return ChallengeItemTypes::DatingOutfit;
}

}  // namespace Glimmora::ChallengeGameplay
