#pragma once
// Look-ups of the fantasy-mode items in the fantasy lock and price lists (hair, face, top, shoe, jewellery, body
// paint and doll box). Another kind with lists of its own only in the normal mode raises "Invalid CustomizeType ".
#include "core/DataEnums.h"
#include "shop/ItemCostList.h"
#include "shop/ItemLockedList.h"

#include <cstdint>

namespace Glimmora::Shops {

class FantasyShop {
public:
    FantasyShop() = delete;

    /// True while the fantasy item is locked.
    static bool CheckFantasyLockedState(DataEnums::CustomizeTypes cusType, DataEnums::ItemTypes itemType,
                                        const ItemLockedList& fantasyLockedList, int32_t index);
    /// The fantasy item's price.
    static int32_t GetFantasyCost(DataEnums::CustomizeTypes cusType, DataEnums::ItemTypes itemType,
                                  const ItemCostList& fantasyCostList, int32_t index);
    /// Clears the fantasy item's lock.
    static void UnlockFantasyItem(DataEnums::CustomizeTypes cusType, DataEnums::ItemTypes itemType,
                                  ItemLockedList& fantasyLockedList, int32_t index);
};

}  // namespace Glimmora::Shops
