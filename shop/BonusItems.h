#pragma once
// Items of the bonus levels, stored under "BonusItemList". The car and unicorn lists are stored with the rest;
// only the male-doll lists are looked up.
#include "engine/Json.h"

#include <cstdint>
#include <vector>

namespace Glimmora::Shops {

struct CarItems {
    std::vector<bool> paintLockedList;
    std::vector<bool> decalLockedList;
    std::vector<bool> dollLockedList;
    std::vector<int32_t> paintCostList;
    std::vector<int32_t> decalCostList;
    std::vector<int32_t> dollCostList;

    friend bool operator==(const CarItems&, const CarItems&) = default;
};
GLIMMORA_RECORD(CarItems, paintLockedList, decalLockedList, dollLockedList, paintCostList, decalCostList,
                dollCostList)

struct UnicornItems {
    std::vector<bool> paintLockedList;
    std::vector<bool> decalLockedList;
    std::vector<bool> dollLockedList;
    std::vector<int32_t> paintCostList;
    std::vector<int32_t> decalCostList;
    std::vector<int32_t> dollCostList;

    friend bool operator==(const UnicornItems&, const UnicornItems&) = default;
};
GLIMMORA_RECORD(UnicornItems, paintLockedList, decalLockedList, dollLockedList, paintCostList, decalCostList,
                dollCostList)

/// The male doll's items.
struct ZurItems {
    std::vector<bool> hairLockedList;
    std::vector<bool> outfitLockedList;
    std::vector<bool> shoeLockedList;
    std::vector<bool> jewelryLockedList;
    std::vector<bool> partnerLockedList;
    std::vector<int32_t> hairCostList;
    std::vector<int32_t> outfitCostList;
    std::vector<int32_t> shoeCostList;
    std::vector<int32_t> jewelryCostList;
    std::vector<int32_t> partnerCostList;

    friend bool operator==(const ZurItems&, const ZurItems&) = default;
};
GLIMMORA_RECORD(ZurItems, hairLockedList, outfitLockedList, shoeLockedList, jewelryLockedList, partnerLockedList,
                hairCostList, outfitCostList, shoeCostList, jewelryCostList, partnerCostList)

struct BonusItems {
    CarItems carItems;
    UnicornItems unicornItems;
    ZurItems zurItems;

    friend bool operator==(const BonusItems&, const BonusItems&) = default;
};
GLIMMORA_RECORD(BonusItems, carItems, unicornItems, zurItems)

}  // namespace Glimmora::Shops
