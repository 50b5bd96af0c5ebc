/*
 * Every call builds an `OutfitKind` for the normal records, uses it once on the caller's lists and
 * drops it, so the rules for kinds and variants are all kept in that class. Kinds that are always
 * free do not raise: they read as unlocked and cost 0.
 */
#include "shop/NormalShop.h"

#include "shop/OutfitKind.h"

namespace Glimmora::Shops {

bool NormalShop::CheckLockedState(DataEnums::CustomizeTypes cusType, DataEnums::ItemTypes itemType,
                                  const ItemLockedList& itemLockedList, int32_t index) {
    return OutfitKind::Normal(cusType).IsLocked(itemType, itemLockedList, index);
}

int32_t NormalShop::GetCost(DataEnums::CustomizeTypes cusType, DataEnums::ItemTypes itemType,
                            const ItemCostList& itemCostList, int32_t index) {
    return OutfitKind::Normal(cusType).Cost(itemType, itemCostList, index);
}

void NormalShop::UnlockItem(DataEnums::CustomizeTypes cusType, DataEnums::ItemTypes itemType,
                            ItemLockedList& itemLockedList, int32_t index) {
    OutfitKind::Normal(cusType).Unlock(itemType, itemLockedList, index);
}

}  // namespace Glimmora::Shops
