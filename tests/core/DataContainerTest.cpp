/*
 * Takes the level container through first start, advance, skip, reset and scene reload, and
 * compares the template it holds with the stored progress, the game manager's index and the
 * analytics events. Templates and PlayerPrefs have to be written before Launch, because the
 * container picks its template when it is created. NextLevel and its relatives change the template
 * and the stored numbers, and FinishSwitch then carries the scene change through, so several tests
 * check the same template on both sides of it. Further tests cover the sprite lookup and the
 * fields filled from the catalog.
 */
#include "core/DataContainer.h"

#include "core/GameManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "tests/core/LevelFlowFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Glimmora {
namespace {

using Engine::PlayerPrefs;
using CustomizeTypes = DataEnums::CustomizeTypes;

// The index wraps at the maximum and level numbers start at 1: index 64 of 60 leaves 4, which is
// level 5, and 25 of 20 leaves 5, which is level 6. A maximum of 0 switches the wrap off, so 25
// becomes level 26.
TEST(LevelNumberTest, IndexToTemplateName) {
    struct Case {
        int32_t index;
        int32_t maxNumberOfLevels;
        bool fantasy;
        const char* name;
    };
    const Case cases[] = {
        {0, 60, false, "Level Data/Level 1"},
        {6, 60, false, "Level Data/Level 7"},
        {6, 60, true, "Level Data/Level 7 Fantasy"},
        {59, 60, false, "Level Data/Level 60"},
        {60, 60, false, "Level Data/Level 1"},
        {64, 60, true, "Level Data/Level 5 Fantasy"},
        {25, 20, false, "Level Data/Level 6"},
        {19, 20, true, "Level Data/Level 20 Fantasy"},
        {25, 0, false, "Level Data/Level 26"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataContainer::TemplateName(DataContainer::LevelNumber(c.index, c.maxNumberOfLevels), c.fantasy),
                  c.name)
            << "index " << c.index << " of " << c.maxNumberOfLevels;
    }
}

class DataContainerTest : public Testing::LevelFlowTest {};

/// Reads the game manager between its creation and the container's.
struct ManagerProbe : Engine::Component {
    struct Seen {
        int32_t index = 0;
        int32_t mission = 0;
    };
    static constexpr int kExecutionOrder = -95;  // after the game manager, before the container
    // Awake writes through this pointer without a check, so it has to be set before Awake runs,
    // and what it points to must still exist then.
    Seen* seen = nullptr;
    void Awake() override { *seen = {GameManager::instance->currentLevelIndex, GameManager::instance->missionID}; }
};

// The manager starts at index -1 and mission 0 when nothing is stored. The container, created
// after it, raises these to index 0 and mission 1, stores the index and reports level 1 a single
// time.
TEST_F(DataContainerTest, FirstStartTurnsTheIndexToZeroAndReportsTheFirstLevelOnce) {
    WriteTemplates(1, 3);
    ManagerProbe::Seen atCreation;
    Launch(60, true, [&] { Engine::GameObject::Create("Probe")->AddComponent<ManagerProbe>()->seen = &atCreation; });
    EXPECT_EQ(atCreation.index, -1);
    EXPECT_EQ(atCreation.mission, 0);
    EXPECT_EQ(Manager().currentLevelIndex, 0);
    EXPECT_EQ(Manager().missionID, 1);
    EXPECT_EQ(Data().currentLevelIndex, 0);
    // The fallback -9 is a number none of these tests expects, so a key that was never written
    // fails the check instead of passing as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -9), 0);
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 1");
    const auto levelUps = EventsNamed("analytics", "levelUp");
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_EQ(levelUps[0]["parameters"]["userLevel"], 1);
}

// The stored index and fantasy state choose the template together: index 2 is "Level 3", or "Level
// 3 Fantasy" with the state at 1. Only number 3 has a fantasy variant here, so index 3 with the
// state at 1 falls back to the normal template and the stored state returns to 0.
TEST_F(DataContainerTest, StoredProgressPicksTheTemplateAtCreation) {
    struct Case {
        int level;
        int fantasyLevel;
        int32_t maxNumberOfLevels;
        const char* expected;
        int storedFantasyAfter;
    };
    const Case cases[] = {
        {2, 0, 60, "Level Data/Level 3", 0},
        {2, 1, 60, "Level Data/Level 3 Fantasy", 1},
        {25, 0, 20, "Level Data/Level 6", 0},
        // A fantasy state stored for a number without a fantasy variant plays the normal one.
        {3, 1, 60, "Level Data/Level 4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case gets a runtime of its own, so the templates and the stored values are set up
        // anew before Launch reads them.
        FreshRuntime();
        WriteTemplates(1, 6);
        WriteTemplate(3, true);
        PlayerPrefs::SetInt("Level", c.level);
        PlayerPrefs::SetInt("FantasyLevel", c.fantasyLevel);
        Engine::LogCapture log;
        Launch(c.maxNumberOfLevels);
        EXPECT_EQ(CurrentTemplate(), c.expected);
        EXPECT_EQ(PlayerPrefs::GetInt("FantasyLevel", -9), c.storedFantasyAfter);
        // Resuming stored progress is no level gain, so unlike the first start it reports nothing.
        EXPECT_EQ(CountEvents("levelUp"), 0u);
        // The message is expected just when the stored state had to be corrected, which is the
        // last case: 1 before, 0 after.
        EXPECT_EQ(log.ContainsFragment("does not exist"), c.fantasyLevel != c.storedFantasyAfter);
    }
}

// From index 2 the first advance keeps the index and sets the fantasy state, since level 3 has a
// variant. The second clears the state and moves to index 3. Level 4 has no variant, so the third
// goes directly to index 4.
TEST_F(DataContainerTest, AFantasyVariantIsPlayedWithTheSameIndexBeforeTheIndexAdvances) {
    WriteTemplates(1, 5);
    WriteTemplate(3, true);
    PlayerPrefs::SetInt("Level", 2);
    Launch();
    Engine::LogCapture log;
    struct Step {
        const char* template_;
        int level;
        int fantasyLevel;
    };
    const Step steps[] = {
        {"Level Data/Level 3 Fantasy", 2, 1},
        {"Level Data/Level 4", 3, 0},
        {"Level Data/Level 5", 4, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.template_);
        const std::string before = CurrentTemplate();
        Data().NextLevel();
        EXPECT_EQ(CurrentTemplate(), step.template_) << "chosen in the same frame while advertisements are off";
        // The template left behind stays reachable as the previous one, compared by path with what
        // was current before the call.
        EXPECT_EQ(Data().PreviousLevelData()->Path(), before);
        EXPECT_EQ(PlayerPrefs::GetInt("Level", -9), step.level);
        EXPECT_EQ(PlayerPrefs::GetInt("FantasyLevel", -9), step.fantasyLevel);
        EXPECT_EQ(Manager().currentLevelIndex, step.level);
        EXPECT_EQ(Data().currentLevelIndex, step.level);
        FinishSwitch();
        EXPECT_EQ(ActiveScene(), "Main");
        EXPECT_EQ(CurrentTemplate(), step.template_) << "the reloaded scene's container removed itself";
    }
    EXPECT_FALSE(log.ContainsFragment("not found")) << "a missing fantasy variant is not a fault";
}

// Index 59 advances to 60, which wraps to 0. The count of optional levels started goes back from 4
// to 0 with it, and the mission number to 1.
TEST_F(DataContainerTest, AfterIndex59TheSequenceStartsAgainAtLevelOne) {
    WriteTemplates(1, 60);
    PlayerPrefs::SetInt("Level", 59);
    PlayerPrefs::SetInt("OptionalLevelsStarted", 4);
    Launch();
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 60");
    Data().NextLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -9), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("OptionalLevelsStarted", -9), 0);
    EXPECT_EQ(Manager().missionID, 1);
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 1");
    FinishSwitch();
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 1");
    EXPECT_EQ(Manager().currentLevelIndex, 0);
}

TEST_F(DataContainerTest, WithAdvertisementsTheNextLevelWaitsForTheInterstitial) {
    WriteTemplates(1, 3);
    PlayerPrefs::SetInt("Level", 0);
    // The second argument decides about advertisements: with false they are on, so NextLevel only
    // asks for the change and the template follows once the interstitial is over.
    Launch(60, false);
    LetAdsLoad();
    Data().NextLevel();
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 1") << "not before the interstitial lets play continue";
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -9), 0);
    // The wait has a limit, so if the template never changes the check below reports it and the
    // test does not hang.
    runtime->StepUntil([this] { return CurrentTemplate() == "Level Data/Level 2"; }, 600);
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 2");
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -9), 1);
    EXPECT_EQ(CountEvents("missionCompleted"), 1u);
}

// Advertisements are on here, yet the skip changes the template within the call. The index goes
// from 1 to 2, the fantasy state is cleared, and neither kind of completion is reported because
// nothing was completed.
TEST_F(DataContainerTest, SkipVIPClientDuringAFantasyVariantGoesStraightToTheNextNumber) {
    WriteTemplates(1, 5);
    WriteTemplate(2, true);
    PlayerPrefs::SetInt("Level", 1);
    PlayerPrefs::SetInt("FantasyLevel", 1);
    Launch(60, false);
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 2 Fantasy");
    Data().SkipVIPClient();
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 3") << "no interstitial";
    EXPECT_EQ(PlayerPrefs::GetInt("FantasyLevel", -9), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -9), 2);
    EXPECT_EQ(CountEvents("missionCompleted") + CountEvents("optionalLevelCompleted"), 0u);
}

// The counterpart of skipping during the variant: the index stays at 1 and only the fantasy state
// changes, as the variant belongs to the same number.
TEST_F(DataContainerTest, SkipVIPClientOnANormalLevelLoadsItsFantasyVariant) {
    WriteTemplates(1, 5);
    WriteTemplate(2, true);
    PlayerPrefs::SetInt("Level", 1);
    Launch();
    Data().SkipVIPClient();
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 2 Fantasy");
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -9), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("FantasyLevel", -9), 1);
}

TEST_F(DataContainerTest, BonusNextLevelLoadsMainFromAnotherScene) {
    WriteTemplates(1, 5);
    PlayerPrefs::SetInt("Level", 3);
    Launch();
    // This scene brings a manager of its own but no container, so the Data() call made in it
    // reaches the container that lived through the scene change.
    runtime->Scenes().Register("BonusLevel", [] {
        Engine::GameObject* root = Engine::GameObject::Create("GameManager");
        root->AddComponent<GameManager>()->maxNumberOfLevels = 60;
    });
    Manager().GoBonus();
    FinishSwitch();
    // The rest only means something when called from outside "Main", so the test stops here if the
    // switch did not happen.
    ASSERT_EQ(ActiveScene(), "BonusLevel");
    Data().BonusNextLevel();
    FinishSwitch();
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 5");
    EXPECT_EQ(Manager().currentLevelIndex, 4) << "the new scene's manager read the stored index";
}

// Both resets overwrite the stored index, and the test level sets the optional count to the same
// 15. Index 15 is level 16; neither it nor level 1 has a fantasy variant here, so the normal
// templates are chosen although the stored state remains 1.
TEST_F(DataContainerTest, ResetsToTheFirstAndTheTestLevel) {
    WriteTemplates(1, 20);
    WriteTemplate(8, true);
    PlayerPrefs::SetInt("Level", 7);
    PlayerPrefs::SetInt("FantasyLevel", 1);
    Launch();
    Data().ResetToLevelTest();
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 16") << "the default test index is 15";
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -9), 15);
    EXPECT_EQ(PlayerPrefs::GetInt("OptionalLevelsStarted", -9), 15);
    Data().ResetToLevel1();
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 1");
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -9), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("FantasyLevel", -9), 1) << "the fantasy state is left alone";
}

TEST_F(DataContainerTest, GetSpriteReadsTheKindsList) {
    WriteTemplates(1, 1);
    Launch();
    auto& assets = runtime->Service<Engine::AssetDatabase>();
    auto items = std::make_unique<ItemList>();
    struct Case {
        CustomizeTypes kind;
        ItemList::Sprites ItemList::*list;
    };
    const Case cases[] = {
        {CustomizeTypes::Skin, &ItemList::skinToneList},     {CustomizeTypes::Hair, &ItemList::hairList},
        {CustomizeTypes::Top, &ItemList::topList},           {CustomizeTypes::Legs, &ItemList::LeftlegsList},
        {CustomizeTypes::Arms, &ItemList::LeftarmsList},     {CustomizeTypes::HairDye, &ItemList::hairDyeColorList},
        {CustomizeTypes::EyeBall, &ItemList::eyeballList},   {CustomizeTypes::DollBox, &ItemList::dollBoxList},
        {CustomizeTypes::Dress_Belt, &ItemList::dress_beltList},
    };
    std::vector<Engine::Sprite*> expected;
    // Each list gets two sprites of its own and the lookup asks for the second, so reading a wrong
    // list or ignoring the index returns a different pointer.
    for (const Case& c : cases) {
        Engine::Sprite* first = assets.Add(fmt::format("S/{}a", ToString(c.kind)), std::make_unique<Engine::Sprite>());
        Engine::Sprite* second = assets.Add(fmt::format("S/{}b", ToString(c.kind)), std::make_unique<Engine::Sprite>());
        ((*items).*c.list) = {first, second};
        expected.push_back(second);
    }
    // Legs and Arms are read from the left lists. The right ones hold a single, different sprite,
    // so a lookup that went there could not return the expected one.
    items->RightlegsList = {assets.Add("S/right leg", std::make_unique<Engine::Sprite>())};
    items->RightarmsList = {assets.Add("S/right arm", std::make_unique<Engine::Sprite>())};
    Data()._itemSpriteData = assets.Add("Items/Test", std::move(items));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The item type makes no difference to the result: models and colours of a kind come from
        // the same list.
        for (auto itemType : {DataEnums::ItemTypes::Model, DataEnums::ItemTypes::Color})
            EXPECT_EQ(Data().GetSprite(cases[i].kind, itemType, 1), expected[i]) << ToString(cases[i].kind);
    }
    // The hair list has entries 0 and 1, so index 2 is the first one past its end and must throw.
    EXPECT_THROW(Data().GetSprite(CustomizeTypes::Hair, DataEnums::ItemTypes::Model, 2), std::out_of_range);
}

TEST_F(DataContainerTest, GetSpriteOfAKindWithoutPicturesNamesTheContainer) {
    WriteTemplates(1, 1);
    Launch();
    for (CustomizeTypes kind : {CustomizeTypes::BodyFix, CustomizeTypes::Null, CustomizeTypes::DollHouse,
                                CustomizeTypes::CarPaint, CustomizeTypes::FakeEyelash}) {
        try {
            Data().GetSprite(kind, DataEnums::ItemTypes::Model, 0);
            // Without this line a call that returned normally would leave the loop body without
            // any failure.
            ADD_FAILURE() << "no error for " << ToString(kind);
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Invalid CustomizeType at DataContainer");
        }
    }
}

// Reloading "Main" creates another container, which has to give way. The address shows that the
// survivor is the first one, and its template shows that the newcomer did not choose again.
TEST_F(DataContainerTest, ASecondContainerRemovesItsObjectAndTheFirstKeepsItsTemplate) {
    WriteTemplates(1, 4);
    PlayerPrefs::SetInt("Level", 1);
    Launch();
    DataContainer* first = &Data();
    Data().NextLevel();
    FinishSwitch();
    EXPECT_EQ(&Data(), first);
    EXPECT_EQ(runtime->FindObjectsOfType<DataContainer>().size(), 1u);
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 3");
}

TEST_F(DataContainerTest, TheCatalogFillsTheAuthoredFieldsAtCreation) {
    WriteTemplates(1, 1);
    auto& assets = runtime->Service<Engine::AssetDatabase>();
    auto data = std::make_unique<LevelDataCatalog>();
    data->itemSpriteData = assets.Add("Items/Normal", std::make_unique<ItemList>());
    data->fantasySpriteData = assets.Add("Items/Fantasy", std::make_unique<ItemList>());
    data->revengeSpritesData = assets.Add("Items/Revenge", std::make_unique<RevengeSpriteList>());
    data->moneyInChest = {10, 20};
    data->itemUnlocks.resize(3);
    data->poseProfiles = {assets.Add("Poses/A", std::make_unique<PoseProfile>())};
    data->bodyPartsPoseProfiles = {assets.Add("Poses/B", std::make_unique<BodyPartsPoseProfile>())};
    LevelDataCatalog* catalog = assets.Add("Items/Catalog", std::move(data));
    // The catalog is attached while the scene is being built, because the container copies its
    // fields from there at creation. By now the database owns the object, so it is reached through
    // the pointer Add returned.
    Launch(60, true, [&] { runtime->Find("DataContainer")->GetComponent<DataContainer>()->catalog = catalog; });
    EXPECT_EQ(Data()._itemSpriteData.Get(), catalog->itemSpriteData.Get());
    EXPECT_EQ(Data()._fantasySpriteData.Get(), catalog->fantasySpriteData.Get());
    EXPECT_EQ(Data().revengeSpritesData.Get(), catalog->revengeSpritesData.Get());
    EXPECT_EQ(Data().moneyInChest, (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(Data().itemUnlocks.size(), 3u);
    ASSERT_EQ(Data().poseProfiles.size(), 1u);
    EXPECT_EQ(Data().poseProfiles[0].Get(), catalog->poseProfiles[0].Get());
    EXPECT_EQ(Data().bodyPartsPoseProfiles.size(), 1u);
}

// Index 4 asks for level 5 while only levels 1 and 2 exist. No other level is put in its place,
// and the log names the path that was looked for.
TEST_F(DataContainerTest, AMissingNormalTemplateLeavesNoTemplateAndSaysWhich) {
    WriteTemplates(1, 2);
    PlayerPrefs::SetInt("Level", 4);
    Engine::LogCapture log;
    Launch();
    EXPECT_EQ(CurrentTemplate(), "none");
    EXPECT_TRUE(log.ContainsFragment("Level Data/Level 5"));
}

}  // namespace
}  // namespace Glimmora
