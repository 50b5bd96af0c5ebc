/*
 * Turns the numbers of the shared enumerations into their names. Each ToString overload picks the
 * table of its enumeration and hands it through Name to EnumName, which does the lookup and falls
 * back to decimal text. The tables are compile-time constants and no state is changed, so calls
 * need no set-up and no order. A new enumerator needs its string at the matching position in its
 * table, or it comes out as a number.
 */
#include "core/DataEnums.h"

#include <array>

namespace Glimmora {

// Takes the raw number, so one body serves every table and a value matching no enumerator is still
// accepted. With the three strings of kBonusType, 2 gives "Vov", while 3 gives "3" and -1 gives
// "-1". An empty span gives the number for any value.
std::string EnumName(int32_t value, std::span<const std::string_view> names) {
    // The sign is tested before the cast, since a negative number turns into a huge one as size_t.
    // The result is a copy, so the caller holds no view into the table.
    if (value >= 0 && static_cast<size_t>(value) < names.size()) return std::string(names[static_cast<size_t>(value)]);
    return std::to_string(value);
}

namespace {

// Each table is indexed by the enumeration's value.
constexpr std::array<std::string_view, 27> kEntreeTypes = {
    "MessyHair",        "MessyFace",       "DirtyBody",       "DirtyDress",       "FixHead",
    "FixRightArm",      "FixLeftArm",      "FixLeftLeg",      "FixRightLeg",      "BodyPaint",
    "HairDye",          "NewMakeup",       "CombHair",        "EyeShadowOnly",    "EyeLashOnly",
    "EyeBrowOnly",      "EyeBallOnly",     "LipPaintOnly",    "FakeEyelashOnly",  "FixRightUpperArm",
    "FixRightForeArm",  "FixLeftUpperArm", "FixLeftForeArm",  "FixRightUpperLeg", "FixRightLowerLeg",
    "FixLeftUpperLeg",  "FixLeftLowerLeg",
};
// "Null" must keep slot 16: without it EyeShadow (17) would be named "EyeLash", and the later
// values would shift likewise.
constexpr std::array<std::string_view, 27> kCustomizeTypes = {
    "Skin",      "Hair",     "Face",    "Jacket",  "Top",       "Bottom",   "TB_Belt",  "Dress",   "Dress_Belt",
    "Shoe",      "Jewelry",  "Accessory", "Legs",  "Arms",      "BodyFix",  "BodyPaint", "Null",   "EyeShadow",
    "EyeLash",   "EyeBrow",  "EyeBall", "LipPaint", "HairDye",  "DollHouse", "DollBox", "CarPaint", "FakeEyelash",
};
// Numbers do not carry over between enumerations: HairDye is 9 here, 22 in kCustomizeTypes and 10
// in kEntreeTypes.
constexpr std::array<std::string_view, 15> kClientOrderType = {
    "Hair",   "Outfit",  "Shoes",     "Jewelry", "EyeShadow", "EyeLash", "EyeBrow",    "EyeBall",
    "LipPaint", "HairDye", "BodyPaint", "Custom", "Bonus",     "NULL",    "FakeEyelash",
};
constexpr std::array<std::string_view, 3> kItemTypes = {"Model", "Color", "Fabric"};
constexpr std::array<std::string_view, 5> kThemeTypes = {"None", "Casual", "Dating", "Evening", "School"};
constexpr std::array<std::string_view, 2> kPhotoMode = {"Pose", "Backdrop"};
constexpr std::array<std::string_view, 7> kEyeType = {"EyeShadow", "EyeLash", "EyeBrow",        "EyeBall",
                                                       "LipPaint",  "Blush",   "FaceAccessories"};
constexpr std::array<std::string_view, 7> kUnlockTypes = {"Accessories", "Makeup",     "Hair_Shaver", "Hair_Color",
                                                          "Body_Part",   "Body_Spray", "Fantasy_Mode"};
constexpr std::array<std::string_view, 3> kRoomTypes = {"LivingRoom", "Kitchen", "Bedroom"};
constexpr std::array<std::string_view, 3> kRoomUnlocks = {"Theme", "Room", "Item"};
constexpr std::array<std::string_view, 2> kBlendShapeDirection = {"Positive", "Negative"};
constexpr std::array<std::string_view, 11> kPoses = {"Pose1", "Pose2", "Pose3", "Pose4",  "Pose5", "Pose6",
                                                     "Pose7", "Pose8", "Pose9", "Pose10", "Pose11"};
// These strings also form scene names, "Beach" giving "Idle_Beach", so changing one changes which
// scene is asked for.
constexpr std::array<std::string_view, 4> kIdleThemeTypes = {"DollHouse", "Beach", "Camp", "Wedding"};
constexpr std::array<std::string_view, 3> kBonusType = {"Car", "Pony", "Vov"};
constexpr std::array<std::string_view, 1> kZurPoses = {"Pose1"};
constexpr std::array<std::string_view, 3> kDialogueCharacteristics = {"Basic", "Punk", "Cool"};
constexpr std::array<std::string_view, 8> kEmojiTypes = {"Undefined", "Smile",    "Sad",  "Angry",
                                                         "Embarassed", "Shocked", "Laughing", "Love"};
constexpr std::array<std::string_view, 10> kHandAnimations = {"Idle",   "Kiss",   "LHHappy", "LHSad",  "LHAngry",
                                                              "LHTalk", "RHTalk", "RHHappy", "RHSad",  "RHAngry"};

// A table that misses a value would name it by number; keep each one as long as its enumeration.
using E = DataEnums;
// These checks compare lengths only, so the order of the strings is kept by hand. Each names the
// last enumerator: when a value is appended, name the new one here too, or the old length still
// passes.
static_assert(kEntreeTypes.size() == static_cast<size_t>(E::EntreeTypes::FixLeftLowerLeg) + 1);
static_assert(kCustomizeTypes.size() == static_cast<size_t>(E::CustomizeTypes::FakeEyelash) + 1);
static_assert(kClientOrderType.size() == static_cast<size_t>(E::ClientOrderType::FakeEyelash) + 1);
static_assert(kEyeType.size() == static_cast<size_t>(E::EyeType::FaceAccessories) + 1);
static_assert(kUnlockTypes.size() == static_cast<size_t>(E::UnlockTypes::Fantasy_Mode) + 1);
static_assert(kPoses.size() == static_cast<size_t>(E::Poses::Pose11) + 1);
static_assert(kEmojiTypes.size() == static_cast<size_t>(E::EmojiTypes::Love) + 1);
static_assert(kHandAnimations.size() == static_cast<size_t>(E::HandAnimations::RHAngry) + 1);

// N is deduced so that tables of different lengths fit one helper; the array becomes a span in the
// call and takes its length along.
template <class T, size_t N>
std::string Name(T value, const std::array<std::string_view, N>& names) {
    return EnumName(static_cast<int32_t>(value), names);
}

}  // namespace

// The compiler does not tie an enumeration to its table: EyeType::EyeBall (3) looked up in kPoses
// would compile and give "Pose4". Each overload therefore has to name its own table.
std::string ToString(DataEnums::EntreeTypes value) { return Name(value, kEntreeTypes); }
std::string ToString(DataEnums::CustomizeTypes value) { return Name(value, kCustomizeTypes); }
std::string ToString(DataEnums::ClientOrderType value) { return Name(value, kClientOrderType); }
std::string ToString(DataEnums::ItemTypes value) { return Name(value, kItemTypes); }
std::string ToString(DataEnums::ThemeTypes value) { return Name(value, kThemeTypes); }
std::string ToString(DataEnums::PhotoMode value) { return Name(value, kPhotoMode); }
std::string ToString(DataEnums::EyeType value) { return Name(value, kEyeType); }
std::string ToString(DataEnums::UnlockTypes value) { return Name(value, kUnlockTypes); }
std::string ToString(DataEnums::RoomTypes value) { return Name(value, kRoomTypes); }
std::string ToString(DataEnums::RoomUnlocks value) { return Name(value, kRoomUnlocks); }
std::string ToString(DataEnums::BlendShapeDirection value) { return Name(value, kBlendShapeDirection); }
std::string ToString(DataEnums::Poses value) { return Name(value, kPoses); }
std::string ToString(DataEnums::IdleThemeTypes value) { return Name(value, kIdleThemeTypes); }
std::string ToString(DataEnums::BonusType value) { return Name(value, kBonusType); }
std::string ToString(DataEnums::ZurPoses value) { return Name(value, kZurPoses); }
std::string ToString(DataEnums::DialogueCharacteristics value) { return Name(value, kDialogueCharacteristics); }
std::string ToString(DataEnums::EmojiTypes value) { return Name(value, kEmojiTypes); }
std::string ToString(DataEnums::HandAnimations value) { return Name(value, kHandAnimations); }

}  // namespace Glimmora
