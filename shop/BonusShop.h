#pragma once
// Look-ups of the bonus-level items; only the male doll's lists are read. Another kind raises
// "Invalid BonusItemTypes " plus its name.
#include "shop/BonusItems.h"
#include "shop/ModeItemTypes.h"

#include <cstdint>

namespace Glimmora::Shops {

class BonusShop {
public:
    BonusShop() = delete;

    /// True while the bonus item is locked.
    static bool CheckBonusLockedState(BonusItemTypes itemType, const BonusItems& bonusItemList, int32_t index);
    /// The bonus item's price.
    static int32_t GetCost(BonusItemTypes itemType, const BonusItems& bonusItemList, int32_t index);
    /// Clears the bonus item's lock.
    static void UnlockBonusItem(BonusItemTypes itemType, BonusItems& bonusItemList, int32_t index);
};

}  // namespace Glimmora::Shops
