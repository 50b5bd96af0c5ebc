/*
 * Holds one list of whole-number prices per item kind, in the same element type that the `cost`
 * pointer of KindLists takes. It has no logic of its own beyond comparison and the record
 * declaration.
 */
#pragma once
// Prices of the normal or fantasy items; authored, never stored. The three day lists are carried, not read.
#include "engine/Json.h"

#include <cstdint>
#include <vector>

namespace Glimmora::Shops {

struct ItemCostList {
    std::vector<int32_t> hairCostList;
    std::vector<int32_t> faceCostList;
    // ItemLockedList also has flags for top colours; no price list here matches them.
    std::vector<int32_t> topCostList;
    std::vector<int32_t> shoeCostList;
    std::vector<int32_t> jewelryCostList;
    std::vector<int32_t> bodyPaintCostList;
    std::vector<int32_t> hairDyeColorCostList;
    std::vector<int32_t> eyeShadowCostList;
    std::vector<int32_t> eyeLashCostList;
    std::vector<int32_t> eyeBrowCostList;
    std::vector<int32_t> eyeballCostList;
    std::vector<int32_t> lipPaintCostList;
    std::vector<int32_t> fakeEyelashCostList;
    std::vector<int32_t> dollBoxCostList;
    std::vector<int32_t> colorUnlockDayList;
    std::vector<int32_t> accessoryUnlockDayList;
    std::vector<int32_t> browShapeUnlockDayyList;

    // Two records are equal only when every list has the same length and the same values in the
    // same order, the day lists included.
    friend bool operator==(const ItemCostList&, const ItemCostList&) = default;
};
// A new list has to be named here as well as in the struct; the defaulted comparison picks it up
// unaided.
GLIMMORA_RECORD(ItemCostList, hairCostList, faceCostList, topCostList, shoeCostList, jewelryCostList,
                bodyPaintCostList, hairDyeColorCostList, eyeShadowCostList, eyeLashCostList, eyeBrowCostList,
                eyeballCostList, lipPaintCostList, fakeEyelashCostList, dollBoxCostList, colorUnlockDayList,
                accessoryUnlockDayList, browShapeUnlockDayyList)

}  // namespace Glimmora::Shops
