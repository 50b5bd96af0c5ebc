#pragma once
// The kinds of item or feature a rewarded video can unlock. Stored in authored data: values never move.
#include <cstdint>
#include <string>

namespace Glimmora {

/// The value named "NULL" is spelt `Null` (NULL is a reserved macro in C++); ToString gives "NULL".
enum class RVType : int32_t {
    Null = 0,
    Hair = 1,
    Outfits = 2,
    Shoe = 3,
    Jewelry = 4,
    EyeShadow = 5,
    EyeLash = 6,
    EyeBrow = 7,
    DollEyes = 8,
    LipPaint = 9,
    BodyPaint = 10,
    HairDye = 11,
    DollBox = 12,
    DollHouse = 13,
    Beach = 14,
    Camp = 15,
    Wedding = 16,
    ZurHair = 17,
    ZurOutfit = 18,
    ZurShoe = 19,
    ZurJewelry = 20,
    FakeEyelash = 21,
    RevengeHair = 22,
    RevengeOutfit = 23,
    RevengeShoe = 24,
    RevengeJewelry = 25,
    RevengeEyeShadow = 26,
    RevengeEyeBrow = 27,
    RevengeLipPaint = 28,
    RevengeMaleOutfit = 29,
    RevengeMaleHair = 30,
    RevengeMaleJewelry = 31,
    RevengeMaleShoe = 32,
    Narrative = 33,
    ZurPartner = 34,
    ChallengeDateOutfit = 35,
    ChallengeDateHair = 36,
    ChallengeDateJewelry = 37,
    ChallengeDateShoes = 38,
    ChallengePrincessOutfit = 39,
    ChallengePrincessHair = 40,
    ChallengePrincessJewelry = 41,
    ChallengePrincessShoes = 42,
};

/// The value's name ("NULL", "DollHouse"); an unnamed value gives its number.
std::string ToString(RVType value);

}  // namespace Glimmora
