/*
 * Moves recording steps through the steps manager and checks what a step does as it begins,
 * reports progress and ends: its grade, its slider, the lighting and the mini level events. The
 * setup collects the steps in playing order in `steps`, and the steps write their starts and ends
 * to the journal. StartLevel begins the first step; later moves come from full progress or from
 * calls on the manager. Setting up again appends to `steps`, so a test that loops has to clear it
 * first.
 */
#include "core/Step.h"

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/PlayerPrefs.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Step;
using Glimmora::StepGradeStatus;
using Glimmora::Testing::LevelTest;
using Glimmora::Testing::RecordingStep;

namespace {

class StepTest : public LevelTest {
protected:
    /// Three plain steps (and no customization block) at level index 4.
    void BuildThree(bool logMiniLevels = false) {
        BuildMain(4, [this, logMiniLevels] {
            for (const char* name : {"Washing", "Soaping", "Rinsing"}) {
                RecordingStep* step = AddStep(name, false, true);
                step->logMiniLevel = logMiniLevels;
                steps.push_back(step);
            }
            // The start lies above the end and both lie past the three steps, so no step counts as
            // part of a customization block.
            Manager()->customizeStepStartIndex = 100;
            Manager()->customizeStepEndIndex = 99;
        });
        StartLevel();
    }

    std::vector<Ref<RecordingStep>> steps;
};

// The stored value is kept within 0 to 1 and is the one passed on to slider and listeners: a
// reported 1.7 is stored, shown and heard as 1.0 and then ends the step, while -0.2 becomes 0 and
// the step stays.
TEST_F(StepTest, ProgressIsClampedAndFullProgressMovesOn) {
    struct Case {
        float reported;
        float stored;
        bool movesOn;
    };
    // NaN compares false with every number, so a plain clamp would let it through. It has to end
    // up as 0 and must not count as finished.
    const std::vector<Case> cases = {{1.7f, 1.0f, true},   {-0.2f, 0.0f, false}, {0.45f, 0.45f, false},
                                     {1.0f, 1.0f, true},   {std::nanf(""), 0.0f, false}};  // a progress of 0/0
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        journal.clear();
        // BuildThree appends, so without this steps[0] would still be the step of the case before.
        steps.clear();
        BuildThree();
        ASSERT_EQ(CurrentName(), "Washing");
        std::vector<float> heard;
        steps[0]->accessories.events.onProgress.Add([&](float p) { heard.push_back(p); });
        steps[0]->UpdateProgress(c.reported);
        EXPECT_FLOAT_EQ(steps[0]->gradeInfo->value, c.stored);
        ASSERT_NE(steps[0]->progressSlider.Get(), nullptr);
        EXPECT_FLOAT_EQ(steps[0]->progressSlider->Value(), c.stored);
        // One report gives one call, carrying the clamped value.
        EXPECT_EQ(heard, std::vector<float>{c.stored});
        EXPECT_EQ(CurrentName(), c.movesOn ? "Soaping" : "Washing");
    }
}

TEST_F(StepTest, AStepThatDoesNotExitOnFullProgressStaysUntilItAsks) {
    BuildThree();
    // With this off, full progress alone does not end the step, however often it is reported; the
    // journal shows a single end, caused by NextStep.
    steps[0]->exitOnProgressFinished = false;
    steps[0]->UpdateProgress(1.0f);
    steps[0]->UpdateProgress(1.0f);
    EXPECT_EQ(CurrentName(), "Washing");
    Manager()->NextStep();
    EXPECT_EQ(CurrentName(), "Soaping");
    EXPECT_EQ(journal, (std::vector<std::string>{"start Washing", "end Washing", "start Soaping"}));
}

TEST_F(StepTest, EachPlayGetsAFreshGradeThatKeepsTheAuthoredSettings) {
    BuildThree();
    // The level's first step began before the grades were cleared, so start again from the second step.
    steps[1]->gradeInfo->autoPass = true;
    steps[1]->gradeInfo->remarks = "always fine";
    Manager()->NextStep();
    // Holds on to the grade object of the first play. A replay must create another object, so that
    // this result stays as it was.
    auto firstPlay = steps[1]->gradeInfo;
    EXPECT_EQ(firstPlay->name, "Soaping");
    EXPECT_TRUE(firstPlay->autoPass);
    EXPECT_EQ(firstPlay->remarks, "always fine");
    // A poor value, which auto pass has to raise to 1.0 when the step ends.
    steps[1]->gradeInfo->value = 0.1f;

    Manager()->NextStep();  // auto pass: full marks whatever the value
    EXPECT_FLOAT_EQ(firstPlay->value, 1.0f);
    EXPECT_EQ(firstPlay->status, StepGradeStatus::Passed);

    Manager()->GoBackLastStep();  // the player plays it again
    ASSERT_EQ(CurrentName(), "Soaping");
    EXPECT_NE(steps[1]->gradeInfo, firstPlay);
    EXPECT_TRUE(steps[1]->gradeInfo->autoPass);
    Manager()->NextStep();
    // Washing, Soaping, Rinsing and Soaping again: the replay weighs twice.
    int soapings = 0;
    // Counted by name, because each play leaves its own entry in the list.
    for (const auto& grade : Manager()->gradingSystem.grades) soapings += grade->name == "Soaping" ? 1 : 0;
    EXPECT_EQ(soapings, 2);
}

// The step with its own lighting stands between two plain ones, so the world light can be checked
// before, during and after it. Light and environment must swap in both directions, or the next
// step would run in the wrong light.
TEST_F(StepTest, CustomLightingSwitchesTheWorldLightOffWhileTheStepRuns) {
    BuildMain(4, [this] {
        AddStep("Intro");
        steps.push_back(AddStep("Tanning"));
        AddStep("Outro");
        GameObject* sun = GameObject::Create("Sun");
        Manager()->worldDirectionalLight = sun->AddComponent<Light>();
        steps[0]->useCustomLightingOnStep = true;
        GameObject* studio = GameObject::Create("Studio");
        studio->SetActive(false);
        steps[0]->customEnvironment = studio;
    });
    StartLevel();
    GameObject* sun = Manager()->worldDirectionalLight->GetGameObject();
    EXPECT_TRUE(sun->ActiveSelf());
    Manager()->NextStep();
    EXPECT_FALSE(sun->ActiveSelf());
    EXPECT_TRUE(steps[0]->customEnvironment->ActiveSelf());
    Manager()->NextStep();
    EXPECT_TRUE(sun->ActiveSelf());
    EXPECT_FALSE(steps[0]->customEnvironment->ActiveSelf());
}

// Going back and replaying adds no events: Washing and Soaping are each played twice but reported
// once, with the numbers 1 and 2, and Rinsing gets 3. The order of the list also shows that a
// step's end is reported before the next one's start.
TEST_F(StepTest, EachStepReportsOneMiniLevelStartAndEndPerLevel) {
    BuildThree(true);
    // A step that does not pass is reported as failed instead of completed, and the failure does
    // not stop the level from moving on.
    steps[1]->passes = false;
    Manager()->NextStep();        // Soaping
    Manager()->GoBackLastStep();  // Washing again
    Manager()->NextStep();        // Soaping again
    Manager()->NextStep();        // Rinsing
    EXPECT_EQ(MiniLevelEvents(), (std::vector<std::string>{
                                     "miniLevelStarted Washing 1", "miniLevelCompleted Washing 1",
                                     "miniLevelStarted Soaping 2", "miniLevelFailed Soaping 2",
                                     "miniLevelStarted Rinsing 3"}));
    EXPECT_EQ(gameManager->miniMissionID, 3);
}

TEST_F(StepTest, NothingIsReportedWhileTheFantasyVariantIsPlayed) {
    // Stored before the build, so it is in place when the level starts.
    PlayerPrefs::SetInt("FantasyLevel", 1);
    BuildThree(true);
    Manager()->NextStep();
    Manager()->NextStep();
    EXPECT_TRUE(MiniLevelEvents().empty());
    EXPECT_EQ(gameManager->miniMissionID, 1);
}

// Positions 1 to 3 share one number and one start event, however often the player moves between
// the tabs. Going back from the shoe tab ends that step but not the block. Its completion is sent
// only on the way to main selection, which then gets number 3 and not 5.
TEST_F(StepTest, TheCustomizationBlockIsOneMiniLevelEndedWhenLeftForward) {
    BuildMain(4, [this] {
        for (const char* name : {"Intro", "CustomizeHair", "CustomizeTop", "CustomizeShoe", "MainSelection", "Outro"}) {
            steps.push_back(AddStep(name));
            steps.back()->logMiniLevel = true;
        }
        Manager()->customizeStepStartIndex = 1;
        Manager()->customizeStepEndIndex = 3;
    });
    StartLevel();
    Manager()->NextStep();                   // hair
    Manager()->NextStep();                   // top
    Manager()->PreviousStepForCustomize();   // back to hair
    Manager()->NextStep();                   // top
    Manager()->NextStep();                   // shoe
    Manager()->PreviousStepForCustomize();   // back from the last tab: not the block's end
    Manager()->NextStep();                   // shoe
    Manager()->NextStep();                   // main selection: the block is over
    EXPECT_EQ(CurrentName(), "MainSelection");
    EXPECT_EQ(MiniLevelEvents(), (std::vector<std::string>{
                                     "miniLevelStarted Intro 1", "miniLevelCompleted Intro 1",
                                     "miniLevelStarted Customizations 2", "miniLevelCompleted Customizations 2",
                                     "miniLevelStarted MainSelection 3"}));
}

}  // namespace
