#pragma once
// Items of the challenge mode, stored under "ChallengeItemList": eight lock lists, then eight price lists.
#include "engine/Json.h"

#include <cstdint>
#include <vector>

namespace Glimmora::Shops {

struct ChallengeItems {
    std::vector<bool> datingOutfitLockedList;
    std::vector<bool> datingHairLockedList;
    std::vector<bool> datingJewelryLockedList;
    std::vector<bool> datingShoesLockedList;
    std::vector<bool> princessOutfitLockedList;
    std::vector<bool> princessHairLockedList;
    std::vector<bool> princessJewelryLockedList;
    std::vector<bool> princessShoesLockedList;
    std::vector<int32_t> datingOutfitCostList;
    std::vector<int32_t> datingHairCostList;
    std::vector<int32_t> datingJewelryCostList;
    std::vector<int32_t> datingShoesCostList;
    std::vector<int32_t> princessOutfitCostList;
    std::vector<int32_t> princessHairCostList;
    std::vector<int32_t> princessJewelryCostList;
    std::vector<int32_t> princessShoesCostList;

    friend bool operator==(const ChallengeItems&, const ChallengeItems&) = default;
};
GLIMMORA_RECORD(ChallengeItems, datingOutfitLockedList, datingHairLockedList, datingJewelryLockedList,
                datingShoesLockedList, princessOutfitLockedList, princessHairLockedList, princessJewelryLockedList,
                princessShoesLockedList, datingOutfitCostList, datingHairCostList, datingJewelryCostList,
                datingShoesCostList, princessOutfitCostList, princessHairCostList, princessJewelryCostList,
                princessShoesCostList)

}  // namespace Glimmora::Shops
