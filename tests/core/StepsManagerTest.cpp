/*
 * Checks how the steps manager runs a level: which steps remain, how requests to move are handled,
 * how keys, looks and the daily bonus are stored, and how the stars are worked out. Most tests
 * create named steps with BuildSteps, call StartLevel and then send requests one by one. Key
 * flights and saving take several frames, so Seconds lets simulated time pass before the result is
 * read. One derived fixture adds a customization block, the other a loader whose choices are
 * judged without playing a level.
 */
#include "core/StepsManager.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "core/StepLoader.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeTop.h"
#include "doll/DollVisualDataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Preferences.h"
#include "engine/UIToggle.h"
#include "engine/VirtualCamera.h"
#include "modes/ClientManager.h"
#include "shop/DailyBonusView.h"
#include "shop/DailyRewardView.h"
#include "shop/GetKey.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

#include <fstream>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::ClientManager;
using Glimmora::CustomizeHair;
using Glimmora::CustomizeJewelry;
using Glimmora::CustomizeShoe;
using Glimmora::CustomizeTop;
using Glimmora::DailyBonusView;
using Glimmora::DailyRewardView;
using Glimmora::DataContainer;
using Glimmora::DataEnums;
using Glimmora::DollVisualDataManager;
using Glimmora::GetKey;
using Glimmora::LevelTemplate;
using Glimmora::Step;
using Glimmora::StepLoader;
using Glimmora::StepsManager;
using Glimmora::Testing::LevelTest;
using Glimmora::Testing::RecordingStep;

namespace {

class StepsManagerTest : public LevelTest {
protected:
    /// Steps by name; a name starting with "-" is marked skipped.
    void BuildSteps(int levelIndex, const std::vector<std::string>& names, const std::function<void()>& more = {}) {
        // The names and the hook are copied into the callback, so it does not depend on the
        // caller's temporaries.
        BuildMain(levelIndex, [this, names, more] {
            for (const std::string& name : names) {
                // Looks at the first character, so a name must not be empty. The dash is cut off
                // before the step is created.
                const bool skipped = name.front() == '-';
                steps.push_back(AddStep(skipped ? name.substr(1) : name, skipped));
            }
            // An empty range past all the steps, so by default nothing is treated as
            // customization. `more` runs afterwards and may set a real range.
            Manager()->customizeStepStartIndex = 100;
            Manager()->customizeStepEndIndex = 99;
            if (more) more();
        });
    }
    RecordingStep* Named(const std::string& name) const {
        // Removed steps leave empty refs in the list, so each one is checked before its name is
        // read.
        for (const auto& step : steps)
            if (step.Get() && step->GetName() == name) return step.Get();
        return nullptr;
    }
    // Runs frames of a tenth of a second. Adding 0.5 rounds to the nearest whole frame, so 1.3
    // seconds give 13 frames even if the product falls just short of 13.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 10.0 + 0.5), 0.1); }
    /// The value the preferences file holds for `key` (what a restarted game would read), or -1.
    int StoredInt(const std::string& key) const {
        runtime->Service<Preferences>().Flush();  // the save handed at the end of the frame has landed
        std::ifstream in(runtime->DataDirectory() / std::string(Preferences::kFileName));
        // Parsing is told not to throw; a file that is missing or broken gives a value that is no
        // object, and the result is then -1.
        const Json stored = Json::parse(in, nullptr, false);
        if (!stored.is_object() || !stored.contains(key)) return -1;
        // The number sits one level down, as the value of the entry's first member.
        return stored[key].begin().value().get<int>();
    }

    /// The stored looks hold a saved record of `levelIndex` (a saved record of a later level is marked new).
    static bool SavedLookOf(int levelIndex) {
        const auto stored = Engine::FromJson<Glimmora::DollVisualDataList>(
            PlayerPrefs::GetString(DollVisualDataManager::kStoredKey, ""));
        if (!stored) return false;
        return std::ranges::any_of(stored->dollVisualDatas, [levelIndex](const Glimmora::DollVisualData& look) {
            return look.levelIndex == levelIndex && look.isNewlyUnlocked;
        });
    }

    std::vector<Ref<RecordingStep>> steps;
};

// Four of the six steps remain. Cameras, UIs and overview toggles must lose the same positions as
// the steps, because the manager finds them by index later on.
TEST_F(StepsManagerTest, SkippedStepsAreRemovedAndTheRestRunInOrderEachWithItsCameraAndUI) {
    Ref<Transform> toggles;
    BuildSteps(3, {"Intro", "-Soaping", "Rinsing", "-Combing", "Posing", "Outro"}, [&] {
        GameObject* row = GameObject::Create("Overview");
        // One toggle for each of the six steps, the skipped ones included, so the indices match
        // before anything is removed.
        for (int i = 0; i < 6; ++i) GameObject::Create("Toggle " + std::to_string(i), row)->AddComponent<UI::Toggle>();
        toggles = row->GetTransform();
        Manager()->macroStepsParent = toggles;
    });
    int begun = 0;
    Manager()->onNextStep.Add([&] { ++begun; });
    StartLevel();

    EXPECT_EQ(Manager()->totalStepsInTransform, 4);
    ASSERT_EQ(Manager()->GetTransform()->ChildCount(), 4);
    EXPECT_EQ(cameras->ChildCount(), 4);
    EXPECT_EQ(uis->ChildCount(), 4);
    EXPECT_EQ(toggles->ChildCount(), 4);
    EXPECT_EQ(cameras->GetChild(1)->GetGameObject()->GetName(), "Rinsing Camera");
    EXPECT_EQ(uis->GetChild(2)->GetGameObject()->GetName(), "Posing UI");
    // "Toggle 1" belonged to the skipped Soaping, so the toggle next to Rinsing at index 1 has to
    // be the one numbered 2.
    EXPECT_EQ(toggles->GetChild(1)->GetGameObject()->GetName(), "Toggle 2");

    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        order.push_back(CurrentName());
        EXPECT_EQ(Manager()->currentStepIndex, i);
        // Looks at all the siblings and not just the current one, so a step, UI or camera left on
        // after a move is noticed.
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(Manager()->GetTransform()->GetChild(j)->GetGameObject()->ActiveSelf(), i == j);
            EXPECT_EQ(uis->GetChild(j)->GetGameObject()->ActiveSelf(), i == j);
            EXPECT_EQ(cameras->GetChild(j)->GetGameObject()->ActiveSelf(), i == j);
            // The current camera must rank above the others: 11 against 10.
            EXPECT_EQ(cameras->GetChild(j)->GetGameObject()->GetComponent<VirtualCamera>()->priority, i == j ? 11 : 10);
            // A toggle can be used only for a step already passed, not for the current one or
            // those ahead.
            EXPECT_EQ(toggles->GetChild(j)->GetGameObject()->GetComponent<UI::Toggle>()->Interactable(), j < i);
        }
        Manager()->NextStep();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Intro", "Rinsing", "Posing", "Outro"}));
    // The first step counts as well, while the last NextStep, which ends the level, raises
    // nothing.
    EXPECT_EQ(begun, 4);
    EXPECT_EQ(journal.back(), "end Outro");
}

/// A first step that moves on as soon as it begins, as the first level's intro does.
class MovesOnAtOnce : public RecordingStep {
public:
    void OnStepStart() override {
        // The base records the start first, so the journal is in order before the manager is
        // called again from inside this step's own start.
        RecordingStep::OnStepStart();
        if (StepsManager* manager = StepsManager::instance.Get()) manager->NextStep(*this);
    }
};

// The first step ends while the level is still starting. Its grade must survive whatever clearing
// the start does, and it is the only one in the list because Washing has begun but not ended.
TEST_F(StepsManagerTest, AFirstStepThatEndsAsItBeginsKeepsItsGrade) {
    Ref<MovesOnAtOnce> first;
    BuildSteps(0, {}, [&] {
        first = AddStep<MovesOnAtOnce>("Intro");
        steps.push_back(AddStep("Washing"));
        Manager()->customizeStepStartIndex = 100;
        Manager()->customizeStepEndIndex = 99;
    });
    StartLevel();
    ASSERT_EQ(CurrentName(), "Washing");
    const auto& grades = Manager()->gradingSystem.grades;
    ASSERT_EQ(grades.size(), 1u);
    EXPECT_EQ(grades.front(), first->gradeInfo);
}

// Skip marks set after the start do not remove steps; they are looked at when moving on. Two
// marked steps in a row are passed in one move, and Intro ends once and not once per step passed.
TEST_F(StepsManagerTest, AStepMarkedSkippedDuringPlayIsPassedOverAndThePreviousStepEndsOnce) {
    BuildSteps(3, {"Intro", "Soaping", "Rinsing", "Combing", "Posing", "Outro"});
    StartLevel();
    Named("Soaping")->skipStep = true;
    Named("Rinsing")->skipStep = true;
    Manager()->NextStep();
    EXPECT_EQ(CurrentName(), "Combing");
    EXPECT_EQ(journal, (std::vector<std::string>{"start Intro", "end Intro", "start Combing"}));
    // The last two steps are never passed over.
    Named("Posing")->skipStep = true;
    Manager()->NextStep();
    EXPECT_EQ(CurrentName(), "Posing");
}

// The key is stored at once, but with a reward object in the scene the move waits until the key
// has flown. The step therefore stays current and has not ended while the stored values are
// already up to date.
TEST_F(StepsManagerTest, AKeyedStepStoresItsKeyAndPlaysTheRewardBeforeTheNextStepBegins) {
    BuildSteps(7, {"Intro", "FixHead", "Washing", "Outro"},
               [] { GameObject::Create("KeyReward")->AddComponent<GetKey>(); });
    StartLevel();
    Manager()->NextStep();
    RecordingStep* keyed = Named("FixHead");
    keyed->HaveKay = true;
    // Together with level 7 this gives the stored name "7_2".
    keyed->index = 2;

    int keyRowRefreshes = 0;
    gameManager->keyUpdateAction.Add([&] { ++keyRowRefreshes; });
    Manager()->NextStep();
    EXPECT_EQ(keyRowRefreshes, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("7_2", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("KEYS", 0), 1);
    EXPECT_EQ(CurrentName(), "FixHead");  // the key flies first
    EXPECT_EQ(keyed->ends, 0);
    Manager()->NextStep();  // pressed again during the flight: nothing more happens
    // One frame is enough for the save at the frame's end, and the key is still in flight.
    Frames(1);
    // Quitting now loses nothing: the flag and the count reached the file together.
    EXPECT_EQ(StoredInt("7_2"), 1);
    EXPECT_EQ(StoredInt("KEYS"), 1);
    // Longer than the flight, so the delayed move has happened by now.
    Seconds(1.3);
    EXPECT_EQ(CurrentName(), "Washing");
    EXPECT_EQ(keyed->ends, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("KEYS", 0), 1);

    // Going back to the keyed step and leaving it again awards nothing more.
    Manager()->GoBackLastStep();
    ASSERT_EQ(CurrentName(), "FixHead");
    // The next step is current straight away, without any time passing: a key that has been
    // collected does not fly again.
    Manager()->NextStep();
    EXPECT_EQ(CurrentName(), "Washing");
    EXPECT_EQ(PlayerPrefs::GetInt("KEYS", 0), 1);
}

// The second request comes after the first has been accepted. If it were carried out as well, it
// would end ColorHair right after it began and the player would never see it.
TEST_F(StepsManagerTest, AStepAskedTwiceToMoveOnEndsOnceAndTheStepAfterItIsPlayed) {
    struct Case {
        const char* name;
        bool keyed;
        // Receives the manager and the step that asks. The direct requests name that step, so the
        // manager can tell a late request from one made by the step now playing.
        std::function<void(StepsManager&, RecordingStep&)> askTwice;
    };
    const Case cases[] = {
        {"full progress reported twice", false,
         [](StepsManager&, RecordingStep& style) {
             style.UpdateProgress(1.0f);
             style.UpdateProgress(1.0f);
         }},
        {"two requests in one frame", false,
         [](StepsManager& m, RecordingStep& style) {
             m.NextStep(style);
             m.NextStep(style);
         }},
        {"a second request while its key flies", true,
         [](StepsManager& m, RecordingStep& style) {
             m.NextStep(style);
             m.NextStep(style);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new runtime, so stored keys cannot carry over. The journal and the step
        // list belong to the fixture and are emptied separately.
        FreshRuntime();
        InstallSimulator();
        journal.clear();
        steps.clear();
        BuildSteps(7, {"Intro", "HairDye", "ColorHair", "Outro"}, [&c] {
            if (c.keyed) GameObject::Create("KeyReward")->AddComponent<GetKey>();
        });
        StartLevel();
        Manager()->NextStep();
        RecordingStep* style = Named("HairDye");
        ASSERT_EQ(Current(), style);
        style->HaveKay = c.keyed;
        // Capturing starts just before the requests, so the message looked for below comes from
        // them and not from the setup.
        LogCapture log;
        c.askTwice(*Manager(), *style);
        Seconds(1.3);  // a key's flight
        EXPECT_EQ(CurrentName(), "ColorHair");
        EXPECT_EQ(style->ends, 1);
        EXPECT_EQ(Named("ColorHair")->ends, 0);
        EXPECT_TRUE(log.ContainsFragment("NextStep from HairDye ignored"));
    }
}

// Nothing has to fly here, so the next step begins within the same call, but the flag and the
// count must still be stored.
TEST_F(StepsManagerTest, WithoutAKeyRewardInTheSceneTheKeyIsStillCounted) {
    BuildSteps(7, {"Intro", "FixHead", "Washing", "Outro"});
    StartLevel();
    Named("Intro")->HaveKay = true;
    Named("Intro")->index = 1;
    Manager()->NextStep();
    EXPECT_EQ(CurrentName(), "FixHead");
    EXPECT_EQ(PlayerPrefs::GetInt("7_1", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("KEYS", 0), 1);
}

// The block covers positions 2 and 3, with Washing just before it, main selection at 4 and Posing
// at 5. The tests rely on these neighbours to check what happens at the edges of the block.
class CustomizationTest : public StepsManagerTest {
protected:
    void Build(bool skipStepByStep = false) {
        BuildSteps(5, {"Intro", "Washing", "CustomizeHair", "CustomizeTop", "MainSelection", "Posing", "DollBox",
                       "Outro"},
                   [this, skipStepByStep] {
                       Manager()->customizeStepStartIndex = 2;
                       Manager()->customizeStepEndIndex = 3;
                       Manager()->isSkipStepByStep = skipStepByStep;
                       Manager()->stepMainSelection = Named("MainSelection");
                   });
        StartLevel();
    }
    void Advance(int count) {
        for (int i = 0; i < count; ++i) Manager()->NextStep();
    }
};

// From Washing at position 1 the next step would be the first of the block. With the flag set the
// move goes to 4 instead, and the flag is cleared, so the jump happens once.
TEST_F(CustomizationTest, SkipStepByStepJumpsFromTheStepBeforeTheBlockToMainSelection) {
    Build(true);
    Advance(2);
    EXPECT_EQ(CurrentName(), "MainSelection");
    EXPECT_EQ(Manager()->currentStepIndex, 4);
    EXPECT_TRUE(Manager()->canGoSecondPart);
    EXPECT_FALSE(Manager()->isSkipStepByStep);
}

// At Washing, position 1, the request does nothing. From 2 it leads to 1, which begins Washing a
// second time, and from 3 it leads to 2.
TEST_F(CustomizationTest, GoingBackBeginsThePreviousStepOnlyInsideTheBlock) {
    Build();
    Advance(1);
    Manager()->PreviousStepForCustomize();  // before the block: nothing
    EXPECT_EQ(CurrentName(), "Washing");
    Advance(1);
    Manager()->PreviousStepForCustomize();  // on the first customization step: the step before the block again
    EXPECT_EQ(CurrentName(), "Washing");
    EXPECT_EQ(Named("Washing")->starts, 2);
    Advance(2);
    Manager()->PreviousStepForCustomize();
    EXPECT_EQ(CurrentName(), "CustomizeHair");
}

TEST_F(CustomizationTest, ForwardNavigationPassesMainSelectionOnceOrLeavesTheBlock) {
    Build();
    Advance(3);
    ASSERT_EQ(CurrentName(), "CustomizeTop");
    EXPECT_EQ(Manager()->GetNextStepScript(), Named("MainSelection"));
    // The step after CustomizeTop is main selection, which is passed over, so the move goes from
    // position 3 to 5.
    Manager()->NextStepForCustomize();
    EXPECT_EQ(CurrentName(), "Posing");
    EXPECT_TRUE(Manager()->endCustomize);
    Manager()->NextStepForCustomize();  // no longer before main selection
    EXPECT_EQ(CurrentName(), "Posing");

    // Going back takes one off the index, so 3 has to be set to arrive at position 2, the first
    // tab.
    Manager()->OverrideCurrentStepIndex(3);  // the player went back to the first tab
    Manager()->GoBackLastStep();
    ASSERT_EQ(CurrentName(), "CustomizeHair");
    // Leaves the block from its first tab: CustomizeTop is not played on the way to main
    // selection.
    Manager()->NextStepForSecondPart();
    EXPECT_EQ(CurrentName(), "MainSelection");
    EXPECT_TRUE(Manager()->endSecondPart);
}

// The client manager has a prefab but no live line, so the start of the level must create one. The
// second check makes sure that the field holds a copy in the scene and not the prefab itself.
TEST_F(StepsManagerTest, TheLevelStartMakesTheClientLineWhenNoneLives) {
    BuildSteps(3, {"Intro", "Outro"}, [] {
        auto* clients = GameObject::Create("Clients")->AddComponent<ClientManager>();
        GameObject* line = GameObject::CreatePrefab("ClientLine");
        GameObject::Create("Queue", line);
        clients->clientPrefab = line;
    });
    StartLevel();
    ASSERT_NE(ClientManager::instance->clientPrefabHierarchy.Get(), nullptr);
    EXPECT_FALSE(ClientManager::instance->clientPrefabHierarchy->IsPrefab());
}

// The first count of 2 covers Cutting and Soaping, so the stage number stays at 0 for both.
// Combing raises it to 1 and CustomizeHair to 2. Intro does not use up a count.
TEST_F(StepsManagerTest, TheStagesCountedFollowTheStepsOfEachStage) {
    BuildSteps(3, {"Intro", "Cutting", "Soaping", "Combing", "CustomizeHair", "Outro"},
               [this] { Manager()->stepCountOfEactEntreeStep = {2, 1, 1}; });
    StartLevel();
    std::vector<int> stages;
    for (int i = 0; i < 5; ++i) {
        // Read before moving on, so each value belongs to the step that is current at that moment.
        stages.push_back(Manager()->entreeStepCount);
        Manager()->NextStep();
    }
    EXPECT_EQ(stages, (std::vector<int>{0, 0, 0, 1, 2}));
}

// The second NextStep ends Outro and starts the saving. The two requests after it arrive while the
// look is still being saved and must neither end the step again nor start another ending.
TEST_F(StepsManagerTest, TheLevelEndsOnceEvenWhenAskedTwice) {
    Ref<DollVisualDataManager> looks;
    BuildSteps(3, {"Intro", "Outro"}, [&] {
        looks = GameObject::Create("Looks")->AddComponent<DollVisualDataManager>();
        looks->CreateData(3, false);
        Manager()->dollVisualDataManager = looks;
    });
    StartLevel();
    Manager()->NextStep();
    Manager()->NextStep();
    EXPECT_TRUE(looks->isSaving);
    Manager()->NextStep();
    Manager()->SkipStepForDebug();
    Seconds(0.5);
    EXPECT_FALSE(looks->isSaving);
    EXPECT_TRUE(SavedLookOf(3)) << "the finished level's look was stored";
    EXPECT_EQ(Named("Outro")->ends, 1);
}

// Runs the ending with two keys and with three. Three keys open the chest and hold back the
// completion event until the chest is closed; with two the level completes once the look is saved.
TEST_F(StepsManagerTest, ThreeKeysOpenTheChestAndTheNextLevelWaitsForItToClose) {
    for (int keys : {2, 3}) {
        SCOPED_TRACE(keys);
        FreshRuntime();
        InstallSimulator();
        steps.clear();
        // Comes after the fresh runtime and before the level is built, so the ending finds exactly
        // this count.
        PlayerPrefs::SetInt("KEYS", keys);
        Ref<DailyRewardView> chest;
        Ref<DollVisualDataManager> looks;
        BuildSteps(3, {"Intro", "Outro"}, [&] {
            GameObject::Create("DataContainer")->AddComponent<DataContainer>()->_levelData =
                runtime->CreateOwned<LevelTemplate>();
            GameObject* room = GameObject::Create("ChestRoom");
            chest = room->AddComponent<DailyRewardView>();
            // Starts closed, so an active room later means that the chest was opened.
            room->SetActive(false);
            Manager()->dailyRewardView = chest;
            looks = GameObject::Create("Looks")->AddComponent<DollVisualDataManager>();
            looks->CreateData(3, false);
            Manager()->dollVisualDataManager = looks;
        });
        StartLevel();
        Manager()->NextStep();
        Manager()->NextStep();  // the last step ended: the look is saved first
        // Even with two keys nothing is reported yet, because the saving has to finish first.
        EXPECT_TRUE(EventsNamed("analytics", "missionCompleted").empty());
        Seconds(0.5);
        EXPECT_TRUE(SavedLookOf(3));
        EXPECT_EQ(chest->GetGameObject()->ActiveSelf(), keys == 3);
        EXPECT_EQ(EventsNamed("analytics", "missionCompleted").size(), keys == 3 ? 0u : 1u);
        if (keys == 3) {
            chest->ClickExit();
            EXPECT_FALSE(chest->GetGameObject()->ActiveSelf());
            EXPECT_EQ(EventsNamed("analytics", "missionCompleted").size(), 1u);
        }
    }
}

// The cases build on each other and must keep their order: no fresh runtime is made between them,
// so the day stored by one decides whether the next gets an offer. The last two lie two minutes
// apart across midnight, so the calendar day counts and not the hours passed.
TEST_F(StepsManagerTest, TheDailyBonusIsOfferedOnceADayFromTheThirdLevel) {
    struct Case {
        const char* name;
        int levelIndex;
        DateTime today;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"first level", 0, {2026, 3, 14, 9, 0, 0}, false},
        {"second level", 1, {2026, 3, 14, 9, 0, 0}, false},
        {"third level", 2, {2026, 3, 14, 9, 0, 0}, true},
        {"same day again", 3, {2026, 3, 14, 23, 59, 0}, false},
        {"next day", 4, {2026, 3, 15, 0, 1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the build, because the level's start reads the day.
        wallClock->Set(c.today);
        Ref<DailyBonusView> view;
        steps.clear();
        BuildSteps(c.levelIndex, {"Intro", "Outro"}, [&] {
            GameObject* panel = GameObject::Create("DailyBonus");
            view = panel->AddComponent<DailyBonusView>();
            panel->SetActive(false);
            Manager()->dailyBonusView = view;
        });
        StartLevel();
        EXPECT_EQ(view->GetGameObject()->ActiveSelf(), c.shown);
    }
    EXPECT_EQ(PlayerPrefs::GetString("TodayDate", ""), "3/15/2026");
}

// Adds a loader with the four customization steps as plain objects. They are not part of the
// level's sequence; the rating reads their chosen positions.
class StarsTest : public StepsManagerTest {
protected:
    /// A level whose customization has `kinds`; the chosen positions count as changed when above 0.
    void Build(int levelIndex, std::vector<DataEnums::CustomizeTypes> kinds) {
        BuildSteps(levelIndex, {"Intro", "Outro"}, [this, kinds] {
            GameObject* loaderObject = GameObject::Create("StepLoader");
            loader = loaderObject->AddComponent<StepLoader>();
            auto* level = runtime->CreateOwned<LevelTemplate>();
            level->customizeSteps = kinds;
            // Given to the loader directly, since no level start runs here to fetch it from a
            // container.
            loader->levelData = level;
            loader->customizeHair = GameObject::Create("Hair")->AddComponent<CustomizeHair>();
            loader->customizeTop = GameObject::Create("Top")->AddComponent<CustomizeTop>();
            loader->customizeShoe = GameObject::Create("Shoe")->AddComponent<CustomizeShoe>();
            loader->customizeJewelry = GameObject::Create("Jewelry")->AddComponent<CustomizeJewelry>();
            Manager()->stepLoader = loader;
            // Created only when none is alive, so a manager from an earlier case may be reused;
            // that is why the loop sets goalAchieved for each case.
            if (!ClientManager::instance.Get()) GameObject::Create("Clients")->AddComponent<ClientManager>();
        });
    }
    Ref<StepLoader> loader;
};

// The first level gives three stars whatever was done. Later, a reached goal or a watched video
// gives two, and three if each category of the level was changed. With neither, some change gives
// two and no change gives one, so changing everything is not enough for three.
TEST_F(StarsTest, StarsFollowTheGoalAndHowManyCategoriesWereChanged) {
    using K = DataEnums::CustomizeTypes;
    struct Case {
        const char* name;
        int levelIndex;
        std::vector<K> kinds;
        int hair, top, shoe;
        bool watchedVideo;
        bool goal;
        int stars;
    };
    const std::vector<Case> cases = {
        {"the very first level", 0, {K::Hair, K::Top}, 0, 0, 0, false, false, 3},
        {"nothing changed, no goal, no video", 4, {K::Hair, K::Top}, 0, 0, 0, false, false, 1},
        {"some changed without goal", 4, {K::Hair, K::Top}, 2, 0, 0, false, false, 2},
        {"all changed without goal", 4, {K::Hair, K::Top}, 2, 1, 0, false, false, 2},
        {"goal reached, one of two changed", 4, {K::Hair, K::Jewelry}, 1, 0, 0, false, true, 2},
        {"goal reached and every category changed", 4, {K::Hair, K::Top}, 1, 4, 0, false, true, 3},
        {"goal reached and nothing changed", 4, {K::Hair, K::Top}, 0, 0, 0, false, true, 2},
        {"a video and all changed", 4, {K::Hair, K::Top, K::Shoe}, 1, 1, 3, true, false, 3},
        {"a video and some changed", 4, {K::Hair, K::Top, K::Shoe}, 1, 0, 3, true, false, 2},
        {"a video and nothing changed", 4, {K::Top}, 0, 0, 0, true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        Build(c.levelIndex, c.kinds);  // judged as the ending would, without playing the level
        // Position 0 is the starting choice. With hair at 2 and top at 1 both categories count as
        // changed; with hair at 1 and top at 0 only one does.
        loader->customizeHair->currentHairIndex = c.hair;
        loader->customizeTop->currentTopIndex = c.top;
        loader->customizeShoe->currentShoeIndex = c.shoe;
        Manager()->hasWatchedAnyRV = c.watchedVideo;
        ClientManager::instance->goalAchieved = c.goal;
        EXPECT_EQ(Manager()->GetStarsRating(), c.stars);
    }
}

TEST_F(StarsTest, AKindOutsideTheCustomizationStepsIsAnError) {
    // Hair is a valid kind and comes first, so the error shows that the rating looks beyond it and
    // does not pass over a kind it cannot judge.
    Build(4, {DataEnums::CustomizeTypes::Hair, DataEnums::CustomizeTypes::Skin});
    try {
        Manager()->GetStarsRating();
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "no error raised";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Switch entered Default at Steps");
    }
}

}  // namespace
