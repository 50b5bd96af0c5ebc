/*
 * Answers lock and price questions about fantasy items and unlocks them, by building the fantasy
 * OutfitKind of the customize type for each call and passing it the item type, list and index. The
 * class keeps no state, so an unlock acts on the caller's own list.
 */
#include "shop/FantasyShop.h"

#include "shop/OutfitKind.h"

namespace Glimmora::Shops {

bool FantasyShop::CheckFantasyLockedState(DataEnums::CustomizeTypes cusType, DataEnums::ItemTypes itemType,
                                          const ItemLockedList& fantasyLockedList, int32_t index) {
    return OutfitKind::Fantasy(cusType).IsLocked(itemType, fantasyLockedList, index);
}

int32_t FantasyShop::GetFantasyCost(DataEnums::CustomizeTypes cusType, DataEnums::ItemTypes itemType,
                                    const ItemCostList& fantasyCostList, int32_t index) {
    return OutfitKind::Fantasy(cusType).Cost(itemType, fantasyCostList, index);
}

void FantasyShop::UnlockFantasyItem(DataEnums::CustomizeTypes cusType, DataEnums::ItemTypes itemType,
                                    ItemLockedList& fantasyLockedList, int32_t index) {
    OutfitKind::Fantasy(cusType).Unlock(itemType, fantasyLockedList, index);
}

}  // namespace Glimmora::Shops
