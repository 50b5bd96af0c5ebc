/*
 * Gives the item kinds and themes of the special modes their names. Each ToString passes the
 * enum's number and a table to EnumName, so a name's position in its table has to equal the enum
 * value. Compile-time checks guard the length of the three item tables.
 */
#include "shop/ModeItemTypes.h"

#include "core/DataEnums.h"

#include <array>
#include <string_view>

namespace Glimmora {

namespace {
// Order follows the enum: `ZurHair` is 6 and stands at position 6. Entries must not be sorted or
// regrouped.
constexpr std::array<std::string_view, 12> kBonusItemTypes = {
    "CarPaint", "CarDecal", "CarDoll",   "UnicornPaint", "UnicornPattern", "UnicornDoll",
    "ZurHair",  "ZurOutfit", "ZurShoe",  "ZurJewelry",   "ZurPartner",     "Undefined",
};
// No assertion ties this table to RevengeTypes, so a new story has to be added to both; the same
// goes for kChallengeThemes.
constexpr std::array<std::string_view, 5> kRevengeTypes = {"BroToLilSis", "LilSisToBro", "GuyToExGF", "GirlToExBF",
                                                           "GirlBestfriend"};
constexpr std::array<std::string_view, 13> kRevengeItemTypes = {
    "GirlOutfit", "GirlHair", "GirlShoe",    "GirlJewelry", "RevengeEyeShadow", "RevengeEyeBrow", "RevengeLipPaint",
    "MaleOutfit", "MaleHair", "MaleJewelry", "MaleShoe",    "Narrative",        "Undefined",
};
constexpr std::array<std::string_view, 2> kChallengeThemes = {"DateNight", "Princess"};
// `Undefined` comes first here because its value is 0, unlike in the other two item enums, where
// it is last.
constexpr std::array<std::string_view, 9> kChallengeItemTypes = {
    "Undefined",      "DatingOutfit", "DatingHair",      "DatingJewelry", "DatingShoes",
    "PrincessOutfit", "PrincessHair", "PrincessJewelry", "PrincessShoes",
};
// The last value plus one must equal the length, here 11 + 1 = 12. Only the count is checked: two
// swapped names would still compile.
static_assert(kBonusItemTypes.size() == static_cast<size_t>(BonusItemTypes::Undefined) + 1);
static_assert(kRevengeItemTypes.size() == static_cast<size_t>(RevengeGameplay::RevengeItemTypes::Undefined) + 1);
// The last value of this enum is `PrincessShoes`, so it stands in for `Undefined`: 8 + 1 = 9.
static_assert(kChallengeItemTypes.size() ==
              static_cast<size_t>(ChallengeGameplay::ChallengeItemTypes::PrincessShoes) + 1);
}  // namespace

std::string ToString(BonusItemTypes value) { return EnumName(static_cast<int32_t>(value), kBonusItemTypes); }

namespace RevengeGameplay {
std::string ToString(RevengeTypes value) { return EnumName(static_cast<int32_t>(value), kRevengeTypes); }
std::string ToString(RevengeItemTypes value) { return EnumName(static_cast<int32_t>(value), kRevengeItemTypes); }
}  // namespace RevengeGameplay

namespace ChallengeGameplay {
std::string ToString(ChallengeThemes value) { return EnumName(static_cast<int32_t>(value), kChallengeThemes); }
std::string ToString(ChallengeItemTypes value) { return EnumName(static_cast<int32_t>(value), kChallengeItemTypes); }
}  // namespace ChallengeGameplay

}  // namespace Glimmora
