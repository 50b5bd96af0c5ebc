/*
 * Pins the numbers and printed names of enumerations whose values are stored in data, and checks
 * how a slider position becomes a blend shape weight. The enumeration tests compare each listed
 * value's ToString text and its number with constants written here, so renumbering or renaming one
 * of them fails a row. Values that no enumeration names must still print. The weight tests are
 * independent of these and set up a new Resizers for each case.
 */
#include "core/DataEnums.h"
#include "core/RVType.h"
#include "core/Resizers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Glimmora;
using E = DataEnums;

namespace {

// One row carries two comparisons, text with text and number with number. For FixHead the row
// holds "FixHead" twice and 4 twice; inserting an enumerator before it would raise only the actual
// number to 5.
struct NamedValue {
    std::string name;      // what ToString gives
    std::string expected;  // the enumerator as written in the code
    int actual;            // the enumerator's number
    int value;             // the stored number, which must never move
};

// The name column catches a name table out of step with its enumeration; the value column pins the numbers that
// level templates and saved lists hold.
#define ROW(Enum, name, number) NamedValue{ToString(Enum::name), #name, static_cast<int>(Enum::name), number}

TEST(DataEnumsTest, StoredValuesKeepTheirNumbersAndNames) {
    std::vector<NamedValue> rows = {
        ROW(E::EntreeTypes, MessyHair, 0),        ROW(E::EntreeTypes, FixHead, 4),
        ROW(E::EntreeTypes, FixRightLeg, 8),      ROW(E::EntreeTypes, BodyPaint, 9),
        ROW(E::EntreeTypes, CombHair, 12),        ROW(E::EntreeTypes, FakeEyelashOnly, 18),
        ROW(E::EntreeTypes, FixRightUpperArm, 19), ROW(E::EntreeTypes, FixLeftLowerLeg, 26),
        ROW(E::CustomizeTypes, Skin, 0),          ROW(E::CustomizeTypes, Hair, 1),
        ROW(E::CustomizeTypes, TB_Belt, 6),       ROW(E::CustomizeTypes, Dress_Belt, 8),
        ROW(E::CustomizeTypes, Shoe, 9),          ROW(E::CustomizeTypes, Arms, 13),
        ROW(E::CustomizeTypes, Null, 16),         ROW(E::CustomizeTypes, EyeShadow, 17),
        ROW(E::CustomizeTypes, HairDye, 22),      ROW(E::CustomizeTypes, DollHouse, 23),
        ROW(E::CustomizeTypes, DollBox, 24),      ROW(E::CustomizeTypes, FakeEyelash, 26),
        ROW(E::ClientOrderType, Hair, 0),         ROW(E::ClientOrderType, HairDye, 9),
        ROW(E::ClientOrderType, Custom, 11),      ROW(E::ClientOrderType, FakeEyelash, 14),
        ROW(E::ItemTypes, Model, 0),              ROW(E::ItemTypes, Fabric, 2),
        ROW(E::ThemeTypes, None, 0),              ROW(E::ThemeTypes, School, 4),
        ROW(E::PhotoMode, Backdrop, 1),           ROW(E::EyeType, FaceAccessories, 6),
        ROW(E::UnlockTypes, Hair_Shaver, 2),      ROW(E::UnlockTypes, Fantasy_Mode, 6),
        ROW(E::RoomTypes, Bedroom, 2),            ROW(E::RoomUnlocks, Item, 2),
        ROW(E::BlendShapeDirection, Negative, 1), ROW(E::Poses, Pose1, 0),
        ROW(E::Poses, Pose11, 10),                ROW(E::IdleThemeTypes, DollHouse, 0),
        ROW(E::IdleThemeTypes, Wedding, 3),       ROW(E::BonusType, Vov, 2),
        ROW(E::ZurPoses, Pose1, 0),               ROW(E::DialogueCharacteristics, Cool, 2),
        ROW(E::EmojiTypes, Embarassed, 4),        ROW(E::EmojiTypes, Love, 7),
        ROW(E::HandAnimations, LHTalk, 5),        ROW(E::HandAnimations, RHAngry, 9),
        ROW(RVType, Hair, 1),                     ROW(RVType, DollEyes, 8),
        ROW(RVType, DollHouse, 13),               ROW(RVType, FakeEyelash, 21),
        ROW(RVType, RevengeMaleShoe, 32),         ROW(RVType, Narrative, 33),
        ROW(RVType, ZurPartner, 34),              ROW(RVType, ChallengePrincessShoes, 42),
    };
    for (const NamedValue& row : rows) {
        EXPECT_EQ(row.name, row.expected) << "value " << row.value;
        EXPECT_EQ(row.actual, row.value) << row.expected;
    }
}
#undef ROW

// These cannot be rows of the table above: ROW takes the expected text from the enumerator,
// "Null", while two of the three print "NULL". The comparison minds the case.
TEST(DataEnumsTest, TheReservedNullValuesAreNamedAsTheGameNamesThem) {
    EXPECT_EQ(ToString(RVType::Null), "NULL");
    EXPECT_EQ(ToString(E::ClientOrderType::Null), "NULL");
    EXPECT_EQ(ToString(E::CustomizeTypes::Null), "Null");
}

TEST(DataEnumsTest, SceneAndErrorTextsUseTheValueName) {
    EXPECT_EQ("Idle_" + ToString(static_cast<E::IdleThemeTypes>(3)), "Idle_Wedding");
    EXPECT_EQ("Invalid CustomizeType " + ToString(E::CustomizeTypes::Skin), "Invalid CustomizeType Skin");
}

// The first and last numbers lie just past the highest values pinned above, 26 and 42; -1 covers a
// negative one, which a check of the upper end alone would let through.
TEST(DataEnumsTest, ValuesOutsideTheTablesAreNamedByTheirNumber) {
    // Numbers come from stored data; a value no enumeration names must still print, not read past a table.
    EXPECT_EQ(ToString(static_cast<E::EntreeTypes>(27)), "27");
    EXPECT_EQ(ToString(static_cast<E::CustomizeTypes>(-1)), "-1");
    EXPECT_EQ(ToString(static_cast<RVType>(43)), "43");
}

TEST(ResizersTest, WeightFollowsTheSliderBetweenItsTwoValues) {
    struct Case {
        DataEnums::BlendShapeDirection direction;
        float start, end, slider, weight;
    };
    using D = DataEnums::BlendShapeDirection;
    // The weight is the slider's share of the way from start to end, limited to 0..1 and times
    // 100; Negative takes that from 100. From 0.2 to 0.6 a slider at 0.4 is halfway, so 50.
    // Negative over 0..1 at 0.25 gives 100 - 25 = 75. With start equal to end there is no distance
    // to divide by, and the weight jumps from 0 to 100 at that point. Reversed, 0.6 to 0.2 at 0.5
    // gives -0.1 / -0.4, so 25.
    std::vector<Case> cases = {
        {D::Positive, 0.0f, 1.0f, 0.5f, 50.0f},   {D::Positive, 0.2f, 0.6f, 0.4f, 50.0f},
        {D::Positive, 0.2f, 0.6f, 0.1f, 0.0f},    {D::Positive, 0.2f, 0.6f, 0.9f, 100.0f},
        {D::Negative, 0.0f, 1.0f, 0.25f, 75.0f},  {D::Negative, 0.5f, 1.0f, 0.0f, 100.0f},
        {D::Negative, 0.5f, 1.0f, 1.0f, 0.0f},    {D::Positive, 0.5f, 0.5f, 0.5f, 100.0f},
        {D::Positive, 0.5f, 0.5f, 0.4f, 0.0f},
        // A reversed range runs the shape backwards along the slider.
        {D::Positive, 0.6f, 0.2f, 0.5f, 25.0f},   {D::Positive, 0.6f, 0.2f, 0.1f, 100.0f},
        {D::Positive, 0.6f, 0.2f, 0.8f, 0.0f},    {D::Negative, 0.6f, 0.2f, 0.5f, 75.0f},
    };
    for (const Case& c : cases) {
        Resizers resizer;
        resizer.direction = c.direction;
        resizer.startAtSliderValue = c.start;
        resizer.endAtSliderValue = c.end;
        EXPECT_NEAR(resizer.BlendShapeWeight(c.slider), c.weight, 1e-3f)
            << c.start << ".." << c.end << " at " << c.slider;
    }
    // A new Resizers ends at 1, the top of the slider range used in these cases.
    EXPECT_FLOAT_EQ(Resizers{}.endAtSliderValue, 1.0f);
}

}  // namespace
