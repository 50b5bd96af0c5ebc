#pragma once
// The economy's authored data: every lock, price, doll-house, bonus, revenge, narrative, challenge and idle record
// as a new player starts with it, the customization worths and the chest prizes. A data asset; the stored records
// of the player are laid over it when the economy starts.
#include "core/DataEnums.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "shop/BonusItems.h"
#include "shop/ChallengeItems.h"
#include "shop/DollHouseList.h"
#include "shop/IdleUnlockablePrice.h"
#include "shop/ItemCostList.h"
#include "shop/ItemLockedList.h"
#include "shop/NarrativeItems.h"
#include "shop/RevengeItems.h"

#include <cstdint>
#include <vector>

namespace Glimmora::Shops {

/// One prize of the daily reward view, offered in list order.
struct ChestItemData {
    DataEnums::CustomizeTypes itemType = DataEnums::CustomizeTypes::Hair;
    int32_t index = 0;

    friend bool operator==(const ChestItemData&, const ChestItemData&) = default;
};
GLIMMORA_RECORD(ChestItemData, itemType, index)

class ShopCatalog : public Engine::DataAsset {
public:
    /// Where the game's catalog lives among the data assets.
    static constexpr const char* kPath = "Shop/ShopCatalog";

    ItemLockedList itemLockedList;
    ItemCostList itemCostList;
    ItemLockedList fantasyLockedList;
    ItemCostList fantasyCostList;
    DollHouseList dollHouseList;
    BonusItems bonusItemList;
    RevengeItems revengeItemList;
    NarrativeItems narrativeItemList;
    ChallengeItems challengeItemList;
    int32_t freeCustomizationPrice = 100;
    int32_t paidCustomizationPrice = 150;
    int32_t rvCustomizationPrice = 300;
    std::vector<ChestItemData> chestPrices;
    IdleGameplay::IdleUnlockablePrice idleUnlock;
};
GLIMMORA_RECORD(ShopCatalog, itemLockedList, itemCostList, fantasyLockedList, fantasyCostList, dollHouseList,
                bonusItemList, revengeItemList, narrativeItemList, challengeItemList, freeCustomizationPrice,
                paidCustomizationPrice, rvCustomizationPrice, chestPrices, idleUnlock)

}  // namespace Glimmora::Shops
