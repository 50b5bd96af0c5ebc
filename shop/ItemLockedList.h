#pragma once
// Lock flags of the normal (stored as "ItemLockedList") or fantasy ("FantasyLockedList") outfit and make-up
// items: one flag per item of the kind, true while locked.
#include "engine/Json.h"

#include <vector>

namespace Glimmora::Shops {

struct ItemLockedList {
    std::vector<bool> hairLockedList;
    std::vector<bool> faceLockedList;
    std::vector<bool> topLockedList;
    std::vector<bool> shoeLockedList;
    std::vector<bool> jewelryLockedList;
    std::vector<bool> bodyPaintLockedList;
    std::vector<bool> topColorLockedList;
    std::vector<bool> hairDyeColorLockedList;
    std::vector<bool> eyeShadowLockedList;
    std::vector<bool> eyeLashLockedList;
    std::vector<bool> eyeBrowLockedList;
    std::vector<bool> eyeballLockedList;
    std::vector<bool> lipPaintLockedList;
    std::vector<bool> fakeEyelashLockedList;
    std::vector<bool> dollBoxLockedList;

    friend bool operator==(const ItemLockedList&, const ItemLockedList&) = default;
};
GLIMMORA_RECORD(ItemLockedList, hairLockedList, faceLockedList, topLockedList, shoeLockedList, jewelryLockedList,
                bodyPaintLockedList, topColorLockedList, hairDyeColorLockedList, eyeShadowLockedList,
                eyeLashLockedList, eyeBrowLockedList, eyeballLockedList, lipPaintLockedList, fakeEyelashLockedList,
                dollBoxLockedList)

}  // namespace Glimmora::Shops
