/*
 * A kind is first resolved to a pair of member pointers, one into the lock record and one into the
 * price record, and the look-ups then apply those pointers to whichever records the caller passes.
 * `Normal` and `Fantasy` do the resolving and never raise; a kind without lists is only marked,
 * and the exception comes from the first look-up. Every look-up calls `IsFree` before it touches a
 * member pointer, because the pointers are null unless the kind is listed.
 */
#include "shop/OutfitKind.h"

#include "shop/KindLists.h"

#include <stdexcept>

namespace Glimmora::Shops {

using Kind = DataEnums::CustomizeTypes;
using Variant = DataEnums::ItemTypes;

namespace {

// Kinds the look-ups keep no lists for: their items are always unlocked and free, so the steps and rows that
// offer them work.
bool IsAlwaysFree(Kind kind) {
    // A kind named here must not also have a case in `Normal`, since this test is reached there
    // only through the default branch and the lists would win.
    switch (kind) {
        case Kind::Skin:
        case Kind::Jacket:
        case Kind::Bottom:
        case Kind::TB_Belt:
        case Kind::Dress:
        case Kind::Dress_Belt:
        case Kind::Accessory:
        case Kind::Legs:
        case Kind::Arms: return true;
        default: return false;
    }
}

}  // namespace

OutfitKind OutfitKind::Normal(Kind cusType) {
    using L = ItemLockedList;
    using C = ItemCostList;
    // The kind starts as listed, and only the default branch below takes that back. A new case
    // must therefore call `set`, or the look-ups would go through null member pointers.
    OutfitKind kind(cusType, Status::Listed);
    // Filling all four fields in one call keeps the lists and the names passed along with them in
    // step. The names are string literals, so the `string_view` members stay valid for as long as
    // the program runs.
    auto set = [&kind](std::vector<bool> L::*lockedList, std::vector<int32_t> C::*costList,
                       std::string_view lockedListName, std::string_view costListName) {
        kind.locked = lockedList;
        kind.cost = costList;
        kind.lockedName = lockedListName;
        kind.costName = costListName;
    };
    switch (cusType) {
        case Kind::Hair: set(&L::hairLockedList, &C::hairCostList, "hairLockedList", "hairCostList"); break;
        case Kind::Face: set(&L::faceLockedList, &C::faceCostList, "faceLockedList", "faceCostList"); break;
        case Kind::Top: set(&L::topLockedList, &C::topCostList, "topLockedList", "topCostList"); break;
        case Kind::Shoe: set(&L::shoeLockedList, &C::shoeCostList, "shoeLockedList", "shoeCostList"); break;
        case Kind::Jewelry:
            set(&L::jewelryLockedList, &C::jewelryCostList, "jewelryLockedList", "jewelryCostList");
            break;
        case Kind::BodyPaint:
            set(&L::bodyPaintLockedList, &C::bodyPaintCostList, "bodyPaintLockedList", "bodyPaintCostList");
            break;
        case Kind::EyeShadow:
            set(&L::eyeShadowLockedList, &C::eyeShadowCostList, "eyeShadowLockedList", "eyeShadowCostList");
            break;
        case Kind::EyeLash:
            set(&L::eyeLashLockedList, &C::eyeLashCostList, "eyeLashLockedList", "eyeLashCostList");
            break;
        case Kind::EyeBrow:
            set(&L::eyeBrowLockedList, &C::eyeBrowCostList, "eyeBrowLockedList", "eyeBrowCostList");
            break;
        case Kind::EyeBall:
            set(&L::eyeballLockedList, &C::eyeballCostList, "eyeballLockedList", "eyeballCostList");
            break;
        case Kind::LipPaint:
            set(&L::lipPaintLockedList, &C::lipPaintCostList, "lipPaintLockedList", "lipPaintCostList");
            break;
        case Kind::HairDye:
            set(&L::hairDyeColorLockedList, &C::hairDyeColorCostList, "hairDyeColorLockedList",
                "hairDyeColorCostList");
            break;
        case Kind::DollBox:
            set(&L::dollBoxLockedList, &C::dollBoxCostList, "dollBoxLockedList", "dollBoxCostList");
            break;
        case Kind::FakeEyelash:
            set(&L::fakeEyelashLockedList, &C::fakeEyelashCostList, "fakeEyelashLockedList", "fakeEyelashCostList");
            break;
        // `Skin` ends up free, while a kind in neither table is marked invalid and keeps its null
        // pointers.
        default: kind.status = IsAlwaysFree(cusType) ? Status::AlwaysFree : Status::Invalid; break;
    }
    return kind;
}

OutfitKind OutfitKind::Fantasy(Kind cusType) {
    switch (cusType) {
        case Kind::Hair:
        case Kind::Face:
        case Kind::Top:
        case Kind::Shoe:
        case Kind::Jewelry:
        case Kind::BodyPaint:
        // The shared kinds use the same member names in both tables, so the fantasy records differ
        // only in the object the caller passes in.
        case Kind::DollBox: return Normal(cusType);
        // A kind can be listed in the normal table and invalid here: `EyeShadow` has normal lists,
        // but its first fantasy look-up raises.
        default: return OutfitKind(cusType, IsAlwaysFree(cusType) ? Status::AlwaysFree : Status::Invalid);
    }
}

bool OutfitKind::IsFree() const {
    if (status == Status::Invalid) throw std::invalid_argument("Invalid CustomizeType " + ToString(cusType));
    return status == Status::AlwaysFree;
}

bool OutfitKind::IsTopColor(Variant itemType) const { return cusType == Kind::Top && itemType == Variant::Color; }

bool OutfitKind::IsLocked(Variant itemType, const ItemLockedList& lockedList, int32_t index) const {
    // This check also raises for an invalid kind, so it has to stay ahead of the list access.
    if (IsFree()) return false;
    if (itemType == Variant::Model) return At(lockedList.*locked, index, lockedName);
    // Top colours bypass the resolved pointer: index 3 of `Top` reads `topLockedList` as a model
    // but `topColorLockedList` as a colour.
    if (IsTopColor(itemType)) return At(lockedList.topColorLockedList, index, "topColorLockedList");
    return true;
}

int32_t OutfitKind::Cost(Variant itemType, const ItemCostList& costList, int32_t index) const {
    if (IsFree()) return 0;
    // Top colours have a lock but no price list, so they fall through to 0 even while locked.
    if (itemType == Variant::Model) return At(costList.*cost, index, costName);
    return 0;
}

void OutfitKind::Unlock(Variant itemType, ItemLockedList& lockedList, int32_t index) const {
    if (IsFree()) return;
    if (itemType == Variant::Model) {
        At(lockedList.*locked, index, lockedName) = false;
    } else if (IsTopColor(itemType)) {
        At(lockedList.topColorLockedList, index, "topColorLockedList") = false;
    }
}

}  // namespace Glimmora::Shops
