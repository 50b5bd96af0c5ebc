#pragma once
// Lock, price and unlock of the revenge mode's items in a RevengeItems record, and the kind conversions of the
// revenge screens. A kind without lists raises an error to the caller; storing is the economy's task.
#include "core/DataEnums.h"
#include "core/RVType.h"
#include "shop/ModeItemTypes.h"
#include "shop/RevengeItems.h"

#include <cstdint>

namespace Glimmora::RevengeGameplay {

class RevengeShop {
public:
    RevengeShop() = delete;

    /// The item's lock (true = locked).
    static bool CheckLockedState(const Shops::RevengeItems& revengeItems, RevengeItemTypes itemType, int32_t index);
    /// The item's price.
    static int32_t GetCost(const Shops::RevengeItems& revengeItems, RevengeItemTypes itemType, int32_t index);
    /// Clears the item's lock.
    static void UnlockItem(RevengeItemTypes itemType, Shops::RevengeItems& revengeItemList, int32_t index);
    /// The revenge kind a rewarded video of `rvType` unlocks; `GirlOutfit` for every kind of another mode.
    static RevengeItemTypes GetItemTypeForRV(RVType rvType);
    /// The client order kind of a revenge kind; `NULL` for the make-up kinds and the rest.
    static DataEnums::ClientOrderType GetCustomizationOrderType(RevengeItemTypes revengeItemTypes);
};

}  // namespace Glimmora::RevengeGameplay
