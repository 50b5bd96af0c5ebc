#pragma once
// Items of the revenge mode, stored under "RevengeItemList": eleven lock lists, then eleven price lists. The two
// groups name jewellery, shoes, hair and outfits in different orders; the stored keys follow this order.
#include "engine/Json.h"

#include <cstdint>
#include <vector>

namespace Glimmora::Shops {

struct RevengeItems {
    std::vector<bool> outfitLockedList;
    std::vector<bool> hairLockedList;
    std::vector<bool> jewelryLockedList;
    std::vector<bool> shoeLockedList;
    std::vector<bool> eyeShadowLockedList;
    std::vector<bool> eyeBrowLockedList;
    std::vector<bool> lipPaintLockedList;
    std::vector<bool> maleOutfitLockedList;
    std::vector<bool> maleHairLockedList;
    std::vector<bool> maleJewelryLockedList;
    std::vector<bool> maleShoeLockedList;
    std::vector<int32_t> hairCostList;
    std::vector<int32_t> outfitCostList;
    std::vector<int32_t> shoeCostList;
    std::vector<int32_t> jewelryCostList;
    std::vector<int32_t> eyeShadowCostList;
    std::vector<int32_t> eyeBrowCostList;
    std::vector<int32_t> lipPaintCostList;
    std::vector<int32_t> maleOutfitCostList;
    std::vector<int32_t> maleHairCostList;
    std::vector<int32_t> maleJewelryCostList;
    std::vector<int32_t> maleShoeCostList;

    friend bool operator==(const RevengeItems&, const RevengeItems&) = default;
};
GLIMMORA_RECORD(RevengeItems, outfitLockedList, hairLockedList, jewelryLockedList, shoeLockedList,
                eyeShadowLockedList, eyeBrowLockedList, lipPaintLockedList, maleOutfitLockedList,
                maleHairLockedList, maleJewelryLockedList, maleShoeLockedList, hairCostList, outfitCostList,
                shoeCostList, jewelryCostList, eyeShadowCostList, eyeBrowCostList, lipPaintCostList,
                maleOutfitCostList, maleHairCostList, maleJewelryCostList, maleShoeCostList)

}  // namespace Glimmora::Shops
