#pragma once
// The game-wide enumerations. Their numbers are stored in level templates, item tables and the player's saved
// lists, so a value never moves: new names are only ever appended.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Glimmora {

/// Holder of the shared enumerations; named as DataEnums::CustomizeTypes and so on.
struct DataEnums {
    /// Repair and clean-up stage kinds of a level template; 4 to 8 and 19 to 26 are limb and head repairs.
    enum class EntreeTypes : int32_t {
        MessyHair = 0,
        MessyFace = 1,
        DirtyBody = 2,
        DirtyDress = 3,
        FixHead = 4,
        FixRightArm = 5,
        FixLeftArm = 6,
        FixLeftLeg = 7,
        FixRightLeg = 8,
        BodyPaint = 9,
        HairDye = 10,
        NewMakeup = 11,
        CombHair = 12,
        EyeShadowOnly = 13,
        EyeLashOnly = 14,
        EyeBrowOnly = 15,
        EyeBallOnly = 16,
        LipPaintOnly = 17,
        FakeEyelashOnly = 18,
        FixRightUpperArm = 19,
        FixRightForeArm = 20,
        FixLeftUpperArm = 21,
        FixLeftForeArm = 22,
        FixRightUpperLeg = 23,
        FixRightLowerLeg = 24,
        FixLeftUpperLeg = 25,
        FixLeftLowerLeg = 26,
    };

    /// Item and customization kinds; `DollHouse` marks an idle theme unlock, `Null` no kind.
    enum class CustomizeTypes : int32_t {
        Skin = 0,
        Hair = 1,
        Face = 2,
        Jacket = 3,
        Top = 4,
        Bottom = 5,
        TB_Belt = 6,
        Dress = 7,
        Dress_Belt = 8,
        Shoe = 9,
        Jewelry = 10,
        Accessory = 11,
        Legs = 12,
        Arms = 13,
        BodyFix = 14,
        BodyPaint = 15,
        Null = 16,
        EyeShadow = 17,
        EyeLash = 18,
        EyeBrow = 19,
        EyeBall = 20,
        LipPaint = 21,
        HairDye = 22,
        DollHouse = 23,
        DollBox = 24,
        CarPaint = 25,
        FakeEyelash = 26,
    };

    /// What a client asks for. The value named "NULL" is spelt `Null` (NULL is a reserved macro in C++).
    enum class ClientOrderType : int32_t {
        Hair = 0,
        Outfit = 1,
        Shoes = 2,
        Jewelry = 3,
        EyeShadow = 4,
        EyeLash = 5,
        EyeBrow = 6,
        EyeBall = 7,
        LipPaint = 8,
        HairDye = 9,
        BodyPaint = 10,
        Custom = 11,
        Bonus = 12,
        Null = 13,
        FakeEyelash = 14,
    };

    /// The variant of an item within its kind.
    enum class ItemTypes : int32_t { Model = 0, Color = 1, Fabric = 2 };

    /// A level template's theme.
    enum class ThemeTypes : int32_t { None = 0, Casual = 1, Dating = 2, Evening = 3, School = 4 };

    /// The two pages of the photo step.
    enum class PhotoMode : int32_t { Pose = 0, Backdrop = 1 };

    /// Face make-up kinds of the make-up item groups.
    enum class EyeType : int32_t {
        EyeShadow = 0,
        EyeLash = 1,
        EyeBrow = 2,
        EyeBall = 3,
        LipPaint = 4,
        Blush = 5,
        FaceAccessories = 6,
    };

    /// Kinds of feature unlock announced to the player.
    enum class UnlockTypes : int32_t {
        Accessories = 0,
        Makeup = 1,
        Hair_Shaver = 2,
        Hair_Color = 3,
        Body_Part = 4,
        Body_Spray = 5,
        Fantasy_Mode = 6,
    };

    /// Rooms of the doll house.
    enum class RoomTypes : int32_t { LivingRoom = 0, Kitchen = 1, Bedroom = 2 };

    /// What a doll-house unlock concerns.
    enum class RoomUnlocks : int32_t { Theme = 0, Room = 1, Item = 2 };

    /// Which way a slider drives a blend shape.
    enum class BlendShapeDirection : int32_t { Positive = 0, Negative = 1 };

    /// The doll's poses, indexing the pose profiles.
    enum class Poses : int32_t {
        Pose1 = 0,
        Pose2 = 1,
        Pose3 = 2,
        Pose4 = 3,
        Pose5 = 4,
        Pose6 = 5,
        Pose7 = 6,
        Pose8 = 7,
        Pose9 = 8,
        Pose10 = 9,
        Pose11 = 10,
    };

    /// Themes of the idle world; a theme's scene is "Idle_" followed by the value's name.
    enum class IdleThemeTypes : int32_t { DollHouse = 0, Beach = 1, Camp = 2, Wedding = 3 };

    /// Kinds of bonus level; `Vov` is the male doll.
    enum class BonusType : int32_t { Car = 0, Pony = 1, Vov = 2 };

    /// Poses of the male doll in bonus levels.
    enum class ZurPoses : int32_t { Pose1 = 0 };

    /// Styles of a narrative dialogue choice.
    enum class DialogueCharacteristics : int32_t { Basic = 0, Punk = 1, Cool = 2 };

    /// Emojis shown by narrative characters.
    enum class EmojiTypes : int32_t {
        Undefined = 0,
        Smile = 1,
        Sad = 2,
        Angry = 3,
        Embarassed = 4,
        Shocked = 5,
        Laughing = 6,
        Love = 7,
    };

    /// Hand gestures of narrative characters and clients (LH left hand, RH right hand).
    enum class HandAnimations : int32_t {
        Idle = 0,
        Kiss = 1,
        LHHappy = 2,
        LHSad = 3,
        LHAngry = 4,
        LHTalk = 5,
        RHTalk = 6,
        RHHappy = 7,
        RHSad = 8,
        RHAngry = 9,
    };
};

/// The name of value `value` in `names` (indexed by value), or its decimal number when it has none, as a value
/// read from data may.
std::string EnumName(int32_t value, std::span<const std::string_view> names);

// The value's own name ("Hair", "Wedding"), used in error texts and scene names; an unnamed value gives its number.
std::string ToString(DataEnums::EntreeTypes value);
std::string ToString(DataEnums::CustomizeTypes value);
std::string ToString(DataEnums::ClientOrderType value);
std::string ToString(DataEnums::ItemTypes value);
std::string ToString(DataEnums::ThemeTypes value);
std::string ToString(DataEnums::PhotoMode value);
std::string ToString(DataEnums::EyeType value);
std::string ToString(DataEnums::UnlockTypes value);
std::string ToString(DataEnums::RoomTypes value);
std::string ToString(DataEnums::RoomUnlocks value);
std::string ToString(DataEnums::BlendShapeDirection value);
std::string ToString(DataEnums::Poses value);
std::string ToString(DataEnums::IdleThemeTypes value);
std::string ToString(DataEnums::BonusType value);
std::string ToString(DataEnums::ZurPoses value);
std::string ToString(DataEnums::DialogueCharacteristics value);
std::string ToString(DataEnums::EmojiTypes value);
std::string ToString(DataEnums::HandAnimations value);

}  // namespace Glimmora
