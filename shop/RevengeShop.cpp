/*
 * `ListsOf` holds the one table that ties a revenge kind to its lock and price lists, and the
 * three look-ups share it. Each fetches the kind's lists, raises if there are none, and otherwise
 * lets the `KindLists` value work on the caller's record. The last two functions touch no lists:
 * they translate a rewarded-video type into an item kind, and an item kind into a client order
 * type.
 */
#include "shop/RevengeShop.h"

#include "shop/KindLists.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace Glimmora::RevengeGameplay {

namespace {

using Shops::RevengeItems;

using Lists = Shops::KindLists<RevengeItems>;

// The lists of a kind; none for `Narrative`, `Undefined` and numbers no kind has.
Lists ListsOf(RevengeItemTypes kind) {
    using K = RevengeItemTypes;
    using R = RevengeItems;
    // Each pair is joined by member pointer and not by position, so the differing order of the
    // lock and price groups in `RevengeItems` does no harm. The names must match the members
    // beside them, as nothing here checks that they do.
    switch (kind) {
        case K::GirlOutfit: return {&R::outfitLockedList, &R::outfitCostList, "outfitLockedList", "outfitCostList"};
        case K::GirlHair: return {&R::hairLockedList, &R::hairCostList, "hairLockedList", "hairCostList"};
        case K::GirlShoe: return {&R::shoeLockedList, &R::shoeCostList, "shoeLockedList", "shoeCostList"};
        case K::GirlJewelry:
            return {&R::jewelryLockedList, &R::jewelryCostList, "jewelryLockedList", "jewelryCostList"};
        case K::RevengeEyeShadow:
            return {&R::eyeShadowLockedList, &R::eyeShadowCostList, "eyeShadowLockedList", "eyeShadowCostList"};
        case K::RevengeEyeBrow:
            return {&R::eyeBrowLockedList, &R::eyeBrowCostList, "eyeBrowLockedList", "eyeBrowCostList"};
        case K::RevengeLipPaint:
            return {&R::lipPaintLockedList, &R::lipPaintCostList, "lipPaintLockedList", "lipPaintCostList"};
        case K::MaleOutfit:
            return {&R::maleOutfitLockedList, &R::maleOutfitCostList, "maleOutfitLockedList", "maleOutfitCostList"};
        case K::MaleHair:
            return {&R::maleHairLockedList, &R::maleHairCostList, "maleHairLockedList", "maleHairCostList"};
        case K::MaleJewelry:
            return {&R::maleJewelryLockedList, &R::maleJewelryCostList, "maleJewelryLockedList",
                    "maleJewelryCostList"};
        case K::MaleShoe:
            return {&R::maleShoeLockedList, &R::maleShoeCostList, "maleShoeLockedList", "maleShoeCostList"};
        // The empty value is what makes `Exists` fail in the callers.
        default: return {};
    }
}

}  // namespace

bool RevengeShop::CheckLockedState(const RevengeItems& revengeItems, RevengeItemTypes itemType, int32_t index) {
    Lists lists = ListsOf(itemType);
    // The test comes before the look-up so that a kind without lists ends in an error naming the
    // kind and index, not in a read through an empty entry.
    if (!lists.Exists())
        throw std::invalid_argument(
            fmt::format("Fail to check Revenge item type of {} at index = {}", ToString(itemType), index));
    return lists.IsLocked(revengeItems, index);
}

int32_t RevengeShop::GetCost(const RevengeItems& revengeItems, RevengeItemTypes itemType, int32_t index) {
    Lists lists = ListsOf(itemType);
    if (!lists.Exists())
        throw std::invalid_argument(
            fmt::format("Fail to get cost of Revenge item type of {} at index = {}", ToString(itemType), index));
    return lists.Cost(revengeItems, index);
}

void RevengeShop::UnlockItem(RevengeItemTypes itemType, RevengeItems& revengeItemList, int32_t index) {
    Lists lists = ListsOf(itemType);
    // `Narrative` raises here as well, so narrative choices cannot be unlocked through this
    // function.
    if (!lists.Exists()) throw std::invalid_argument("Invalid ItemType " + ToString(itemType));
    lists.Unlock(revengeItemList, index);
}

RevengeItemTypes RevengeShop::GetItemTypeForRV(RVType rvType) {
    using K = RevengeItemTypes;
    // `RevengeMaleHair`, for example, becomes `MaleHair`, which `ListsOf` resolves to
    // `maleHairLockedList` and `GetCustomizationOrderType` turns into `Hair`.
    switch (rvType) {
        case RVType::RevengeHair: return K::GirlHair;
        case RVType::RevengeOutfit: return K::GirlOutfit;
        case RVType::RevengeShoe: return K::GirlShoe;
        case RVType::RevengeJewelry: return K::GirlJewelry;
        case RVType::RevengeEyeShadow: return K::RevengeEyeShadow;
        case RVType::RevengeEyeBrow: return K::RevengeEyeBrow;
        case RVType::RevengeLipPaint: return K::RevengeLipPaint;
        case RVType::RevengeMaleOutfit: return K::MaleOutfit;
        case RVType::RevengeMaleHair: return K::MaleHair;
        case RVType::RevengeMaleJewelry: return K::MaleJewelry;
        case RVType::RevengeMaleShoe: return K::MaleShoe;
        // This result has no lists, so passing it on to the look-ups above raises.
        case RVType::Narrative: return K::Narrative;
        // Any other video type yields a valid kind and not an error, so a look-up made with the
        // result goes to the outfit lists.
        default: return K::GirlOutfit;
    }
}

DataEnums::ClientOrderType RevengeShop::GetCustomizationOrderType(RevengeItemTypes revengeItemTypes) {
    using K = RevengeItemTypes;
    using Order = DataEnums::ClientOrderType;
    // The girl and male kinds of an item share one order type, so the mapping cannot be reversed.
    switch (revengeItemTypes) {
        case K::GirlOutfit:
        case K::MaleOutfit: return Order::Outfit;
        case K::GirlHair:
        case K::MaleHair: return Order::Hair;
        case K::GirlShoe:
        case K::MaleShoe: return Order::Shoes;
        case K::GirlJewelry:
        case K::MaleJewelry: return Order::Jewelry;
        // The eye shadow, eyebrow and lip paint kinds land here although they have lists, together
        // with `Narrative` and `Undefined`; callers must expect `Null` for valid items.
        default: return Order::Null;
    }
}

}  // namespace Glimmora::RevengeGameplay
