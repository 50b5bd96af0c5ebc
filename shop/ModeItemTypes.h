#pragma once
// Item kinds of the bonus, revenge and challenge modes. Their numbers are stored in authored data and saved lists.
#include <cstdint>
#include <string>

namespace Glimmora {

/// Items of the bonus levels; only the male-doll kinds (`ZurHair` to `ZurPartner`) have shop lists.
enum class BonusItemTypes : int32_t {
    CarPaint = 0,
    CarDecal = 1,
    CarDoll = 2,
    UnicornPaint = 3,
    UnicornPattern = 4,
    UnicornDoll = 5,
    ZurHair = 6,
    ZurOutfit = 7,
    ZurShoe = 8,
    ZurJewelry = 9,
    ZurPartner = 10,
    Undefined = 11,
};

/// The value's name; an unnamed value gives its number.
std::string ToString(BonusItemTypes value);

namespace RevengeGameplay {

/// The five revenge stories.
enum class RevengeTypes : int32_t {
    BroToLilSis = 0,
    LilSisToBro = 1,
    GuyToExGF = 2,
    GirlToExBF = 3,
    GirlBestfriend = 4,
};

/// Items of the revenge mode; `Narrative` and `Undefined` have no shop lists.
enum class RevengeItemTypes : int32_t {
    GirlOutfit = 0,
    GirlHair = 1,
    GirlShoe = 2,
    GirlJewelry = 3,
    RevengeEyeShadow = 4,
    RevengeEyeBrow = 5,
    RevengeLipPaint = 6,
    MaleOutfit = 7,
    MaleHair = 8,
    MaleJewelry = 9,
    MaleShoe = 10,
    Narrative = 11,
    Undefined = 12,
};

std::string ToString(RevengeTypes value);
std::string ToString(RevengeItemTypes value);

}  // namespace RevengeGameplay

namespace ChallengeGameplay {

/// Themes of the dress-up challenges.
enum class ChallengeThemes : int32_t { DateNight = 0, Princess = 1 };

/// Items of the challenge mode; `Undefined` has no shop lists.
enum class ChallengeItemTypes : int32_t {
    Undefined = 0,
    DatingOutfit = 1,
    DatingHair = 2,
    DatingJewelry = 3,
    DatingShoes = 4,
    PrincessOutfit = 5,
    PrincessHair = 6,
    PrincessJewelry = 7,
    PrincessShoes = 8,
};

std::string ToString(ChallengeThemes value);
std::string ToString(ChallengeItemTypes value);

}  // namespace ChallengeGameplay

}  // namespace Glimmora
