/*
 * Loads a LevelTemplate from JSON and checks the fields it ends up with, then the defaults of new
 * objects and a few small lookups on level data. Sprites are named by path in the JSON and
 * resolved through the asset database, so the test registers them before it parses. The remaining
 * tests build their objects directly and need no JSON.
 */
#include "core/EntreeModelIndex.h"
#include "core/ItemList.h"
#include "core/Level.h"
#include "core/LevelTemplate.h"
#include "core/UnlockParams.h"
#include "doll/BodyPartsPoseProfile.h"
#include "doll/PoseProfile.h"
#include "engine/Assets.h"
#include "modes/NarrativeData.h"
#include "modes/RevengeSpriteList.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Glimmora {
namespace {

using Engine::Json;
using EntreeTypes = DataEnums::EntreeTypes;

class LevelTemplateTest : public Testing::EngineTest {
protected:
    Engine::Sprite* AddSprite(const std::string& path) {
        // The database takes ownership, and the returned pointer serves to check identity later: a
        // field has to refer to this very sprite, not to an equal one.
        return runtime->Service<Engine::AssetDatabase>().Add(path, std::make_unique<Engine::Sprite>());
    }
};

TEST_F(LevelTemplateTest, ReadsEveryKindOfFieldFromItsJson) {
    Engine::Sprite* hair = AddSprite("Test/Hair 3");
    Engine::Sprite* bubble = AddSprite("Test/Bubble");
    // Enum fields are given as plain numbers and come back as named values: themeType 2 reads as
    // Dating and orderType 14 as FakeEyelash. Pose names count from 1, so selectPose 10 is Pose11.
    // Reordering one of these enums would change what stored levels mean, and this test would show
    // it.
    const Json json = Json::parse(R"({
        "themeType": 2, "showClients": true, "clientSequence": [4, 1],
        "clientOrders": [
            {"orderType": 0, "orderItemSprite": "Test/Hair 3", "displaySprite": "Test/Bubble", "isFantasy": true,
             "variations": {"dirtyDressIndex": 2, "underwearColor": {"r": 0.5, "g": 0.25, "b": 1.0, "a": 1.0}}},
            {"orderType": 14, "orderItemSprite": null}
        ],
        "entreeStepsAvailable": [0, 12], "getKey": [false, true], "selectPose": 10,
        "customizeSteps": [1, 4], "revengeType": 3, "challengeTheme": 1,
        "narrativeData": {"narrativeIndex": 2, "partnerIndex": 1, "dialogues": [
            {"basicChoices": [{"choiceDialogue": "Hi", "responseDialogue": "Hello", "responseEmoji": 7}]}]},
        "startHair": "Test/Hair 3", "startHairColor": {"r": 0.1, "g": 0.2, "b": 0.3, "a": 1.0}
    })");
    LevelTemplate level;
    Engine::JsonError error;
    // Ends the test when loading fails, because the checks below index into lists that would then
    // be empty.
    ASSERT_TRUE(Engine::FromJsonInto(json, level, &error)) << error.message;

    EXPECT_EQ(level.themeType, DataEnums::ThemeTypes::Dating);
    EXPECT_EQ(level.clientSequence, (std::vector<int32_t>{4, 1}));
    ASSERT_EQ(level.clientOrders.size(), 2u);
    EXPECT_EQ(level.clientOrders[0].orderItemSprite.Get(), hair) << "the same sprite object the item lists hold";
    EXPECT_EQ(level.clientOrders[0].displaySprite.Get(), bubble);
    EXPECT_TRUE(level.clientOrders[0].isFantasy);
    EXPECT_EQ(level.clientOrders[0].variations.dirtyDressIndex, 2);
    // The JSON gives only dirtyDressIndex and the colour, so this field has to keep its default of
    // -1 and not turn into 0, which could be taken for an index.
    EXPECT_EQ(level.clientOrders[0].variations.messyHairIndex, -1) << "a missing index keeps the level's own";
    EXPECT_EQ(level.clientOrders[0].variations.underwearColor, Engine::Color(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(level.clientOrders[1].orderType, DataEnums::ClientOrderType::FakeEyelash);
    // An explicit null is accepted as no sprite and does not make the load fail.
    EXPECT_EQ(level.clientOrders[1].orderItemSprite.Get(), nullptr);
    EXPECT_EQ(level.selectPose, DataEnums::Poses::Pose11);
    // The revenge type, the challenge theme and the narrative fields are read through accessor
    // methods, unlike the public fields above.
    EXPECT_EQ(level.RevengeType(), RevengeGameplay::RevengeTypes::GirlToExBF);
    EXPECT_EQ(level.ChallengeTheme(), ChallengeGameplay::ChallengeThemes::Princess);
    EXPECT_EQ(level.narrativeData.NarrativeIndex(), 2);
    ASSERT_EQ(level.narrativeData.Dialogues().size(), 1u);
    EXPECT_EQ(level.narrativeData.Dialogues()[0].basicChoices[0].responseEmoji, DataEnums::EmojiTypes::Love);
    EXPECT_EQ(level.startHair.Get(), hair);
    EXPECT_EQ(level.startHairColor, Engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
}

TEST_F(LevelTemplateTest, DefaultsOfANewTemplateAndOrder) {
    const LevelTemplate level;
    EXPECT_EQ(level.startHairColor, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f)) << "opaque black";
    const EntreeModelIndex variations;
    EXPECT_EQ(variations.dirtyDressIndex, -1);
    EXPECT_EQ(variations.messyHairIndex, -1);
    EXPECT_EQ(variations.hairCombModelIndex, -1);
    EXPECT_EQ(variations.underwearColor, Engine::Color(211.0f, 204.0f, 226.0f, 255.0f));
}

TEST_F(LevelTemplateTest, FixingChecksTheStagesOfTheLevel) {
    struct Case {
        std::vector<EntreeTypes> stages;
        bool canFixBodyPart;
    };
    // One stage that fixes a body part is enough, whatever else is listed. An empty list and
    // stages such as combing hair or fake eyelashes do not count.
    const std::vector<Case> cases = {
        {{}, false},
        {{EntreeTypes::MessyHair, EntreeTypes::DirtyDress, EntreeTypes::BodyPaint}, false},
        {{EntreeTypes::CombHair, EntreeTypes::FakeEyelashOnly}, false},
        {{EntreeTypes::FixHead}, true},
        {{EntreeTypes::MessyHair, EntreeTypes::FixRightLeg}, true},
        {{EntreeTypes::FixRightUpperArm}, true},
        {{EntreeTypes::FixLeftLowerLeg}, true},
    };
    for (const Case& c : cases) {
        // A new template for each case, so no stage carries over from the one before.
        LevelTemplate level;
        level.entreeStepsAvailable = c.stages;
        EXPECT_EQ(level.CanFixBodyPart(), c.canFixBodyPart) << "stages: " << c.stages.size();
        // IsFixing is broader than CanFixBodyPart: it is true for any stage the level lists,
        // MessyHair included, even where CanFixBodyPart is false.
        for (EntreeTypes stage : c.stages) EXPECT_TRUE(level.IsFixing(stage));
    }
    LevelTemplate level;
    level.entreeStepsAvailable = {EntreeTypes::MessyHair};
    // A stage that is not listed gives false, also when the list has other entries.
    EXPECT_FALSE(level.IsFixing(EntreeTypes::DirtyBody));
}

TEST(NarrativeDataTest, ChoicesByDialogueStyle) {
    NarrativeDialogues dialogue;
    // The three lists get the sizes 1, 2 and 3, so the size alone tells which one was returned.
    dialogue.basicChoices.resize(1);
    dialogue.punkChoices.resize(2);
    dialogue.coolChoices.resize(3);
    EXPECT_EQ(dialogue.GetDialogueChoices(DataEnums::DialogueCharacteristics::Basic).size(), 1u);
    EXPECT_EQ(dialogue.GetDialogueChoices(DataEnums::DialogueCharacteristics::Punk).size(), 2u);
    EXPECT_EQ(dialogue.GetDialogueChoices(DataEnums::DialogueCharacteristics::Cool).size(), 3u);
    // The value 9 matches none of the three styles. The size of 1 shows that such a value falls
    // back to the basic list and does not give an empty one.
    EXPECT_EQ(dialogue.GetDialogueChoices(static_cast<DataEnums::DialogueCharacteristics>(9)).size(), 1u)
        << "any other value reads the basic choices";
}

TEST(UnlockParamsTest, IdleItemNameCarriesTheThemeName) {
    IdleItemUnlockableData item;
    item.themeType = DataEnums::IdleThemeTypes::Camp;
    item.itemName = "Tent";
    // The theme appears by its enum name, followed by a colon with a blank on either side and then
    // the item's own name.
    EXPECT_EQ(item.GetName(), "Camp : Tent");
}

}  // namespace
}  // namespace Glimmora
