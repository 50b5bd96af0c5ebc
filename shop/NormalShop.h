#pragma once
// Look-ups of the normal outfit and make-up items in their lock and price lists. A kind without lists raises
// "Invalid CustomizeType " plus its name; the lists change in place and nothing is stored here.
#include "core/DataEnums.h"
#include "shop/ItemCostList.h"
#include "shop/ItemLockedList.h"

#include <cstdint>

namespace Glimmora::Shops {

class NormalShop {
public:
    NormalShop() = delete;

    /// True while the item is locked.
    static bool CheckLockedState(DataEnums::CustomizeTypes cusType, DataEnums::ItemTypes itemType,
                                 const ItemLockedList& itemLockedList, int32_t index);
    /// The item's price.
    static int32_t GetCost(DataEnums::CustomizeTypes cusType, DataEnums::ItemTypes itemType,
                           const ItemCostList& itemCostList, int32_t index);
    /// Clears the item's lock.
    static void UnlockItem(DataEnums::CustomizeTypes cusType, DataEnums::ItemTypes itemType,
                           ItemLockedList& itemLockedList, int32_t index);
};

}  // namespace Glimmora::Shops
