/*
 * Turns an RVType into its name by using the numeric value as an index into a table.
 */
#include "core/RVType.h"

#include "core/DataEnums.h"

#include <array>
#include <string_view>

namespace Glimmora {

namespace {
// Position is meaning here: entry i names the enumerator with value i, so DollHouse = 13 reads the
// fourteenth entry. Names must stay in enum order.
constexpr std::array<std::string_view, 43> kRVType = {
    "NULL",
    "Hair",
    "Outfits",
    "Shoe",
    "Jewelry",
    "EyeShadow",
    "EyeLash",
    "EyeBrow",
    "DollEyes",
    "LipPaint",
    "BodyPaint",
    "HairDye",
    "DollBox",
    "DollHouse",
    "Beach",
    "Camp",
    "Wedding",
    "ZurHair",
    "ZurOutfit",
    "ZurShoe",
    "ZurJewelry",
    "FakeEyelash",
    "RevengeHair",
    "RevengeOutfit",
    "RevengeShoe",
    "RevengeJewelry",
    "RevengeEyeShadow",
    "RevengeEyeBrow",
    "RevengeLipPaint",
    "RevengeMaleOutfit",
    "RevengeMaleHair",
    "RevengeMaleJewelry",
    "RevengeMaleShoe",
    "Narrative",
    "ZurPartner",
    "ChallengeDateOutfit",
    "ChallengeDateHair",
    "ChallengeDateJewelry",
    "ChallengeDateShoes",
    "ChallengePrincessOutfit",
    "ChallengePrincessHair",
    "ChallengePrincessJewelry",
    "ChallengePrincessShoes",
};
// Ties the declared length to the last enumerator, 42 + 1 = 43. Appending a value means raising
// the length, adding the name and checking against the new last enumerator.
static_assert(kRVType.size() == static_cast<size_t>(RVType::ChallengePrincessShoes) + 1);
}  // namespace

std::string ToString(RVType value) { return EnumName(static_cast<int32_t>(value), kRVType); }

}  // namespace Glimmora
