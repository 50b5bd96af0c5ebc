// The scripted player's account of a level: what a playbook played, what the developer key passed, what the
// level passed on its own, and the counts of the last line.
#include "app/ScriptedPlayer.h"

#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Glimmora::PlayerContext;
using Glimmora::ScriptedPlayer;
using Glimmora::Step;
using Glimmora::StepPlaybook;
using Glimmora::StepRecord;
using Glimmora::Testing::LevelTest;
using Glimmora::Testing::RecordingStep;

// A step a person finishes by pressing Return.
class ReturnKeyStep : public Step {
public:
    void Update() override {
        if (!Engine::Input::GetKeyDown(Engine::KeyCode::Return)) return;
        PassGrade();
        if (auto* manager = stepsManager()) manager->NextStep();
    }
};

// A step that finishes the moment it begins.
class InstantStep : public Step {
public:
    void OnStepStart() override {
        Step::OnStepStart();
        PassGrade();
        if (auto* manager = stepsManager()) manager->NextStep();
    }
};

// Plays the steps named `name` by pressing Return, or only pretends to when `idle`.
class ReturnKeyPlaybook final : public StepPlaybook {
public:
    ReturnKeyPlaybook(std::string stepName, bool isIdle) : name(std::move(stepName)), idle(isIdle) {}
    bool Handles(const Step& step) const override { return step.GetName() == name; }
    void Act(const Step&, PlayerContext& context) override {
        if (!idle) context.TapKey(static_cast<int>(Engine::KeyCode::Return));
    }

private:
    std::string name;
    bool idle = false;
};

class ScriptedPlayerTest : public LevelTest {
protected:
    /// Plays the level built by `build` at `levelIndex` until it completes; answers the lines printed.
    std::vector<std::string> Play(int levelIndex, const std::function<void()>& build) {
        BuildMain(levelIndex, build);
        player.playbookPatienceSeconds = 3.0f;
        player.AddPlaybook(std::make_unique<ReturnKeyPlaybook>("Hub", false));
        player.AddPlaybook(std::make_unique<ReturnKeyPlaybook>("Stubborn", true));
        for (int frame = 0; frame < 60 * 60 && player.Report().levelsCompleted == 0; ++frame) {
            runtime->Step();
            if (!player.AfterFrame()) break;
        }
        std::vector<std::string> lines;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    std::ostringstream out;
    ScriptedPlayer player{*runtime, 1, out};
};

TEST_F(ScriptedPlayerTest, EachStepIsReportedAsPlayedSkippedOrEndedByItselfAndTheLevelLineCountsThem) {
    std::vector<std::string> lines = Play(3, [this] {
        AddStep<ReturnKeyStep>("Hub");
        AddStep<InstantStep>("Flash");
        AddStep("Wash");
        AddStep<ReturnKeyStep>("Stubborn");
        AddStep("Outro");
    });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Level 4 | step 0 Hub | played, graded Passed (100%) | balance ?",
                         "Level 4 | step 1 Flash | ended by itself, graded Passed (100%) | balance ?",
                         "Level 4 | step 2 Wash | skipped | balance ?",
                         "Level 4 | step 3 Stubborn | skipped (its playbook did not finish it) | balance ?",
                         "Level 4 | step 4 Outro | skipped | balance ?",
                         "Level 4 | complete | graded Failed (40%) | 2 played, 3 skipped | balance ?",
                     }));
    const auto& report = player.Report();
    EXPECT_EQ(report.Summary(),
              "Completed 1 main level; steps: 2 played, 3 skipped, 0 passed unseen; side scenes left unplayed: 0");
    ASSERT_EQ(report.steps.size(), 5u);
    EXPECT_TRUE(report.steps[3].playbook && report.steps[3].Skipped()) << "a playbook that did not finish its step";
    EXPECT_EQ(report.steps[2].developerKeyPresses, 1);
}

TEST_F(ScriptedPlayerTest, AFirstStepThatEndsBeforeTheFirstFrameIsReportedByItsGrade) {
    // The level keeps the grade of a first step that ends as it begins: the player's journal shows it ended.
    std::vector<std::string> lines = Play(0, [this] {
        AddStep<InstantStep>("Intro");
        AddStep<ReturnKeyStep>("Hub");
        AddStep("Outro");
    });
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Level 1 | step 0 Intro | ended by itself, graded Passed (100%) | balance ?");
    EXPECT_EQ(lines[1], "Level 1 | step 1 Hub | played, graded Passed (100%) | balance ?");
    EXPECT_EQ(player.Report().Summary(),
              "Completed 1 main level; steps: 2 played, 1 skipped, 0 passed unseen; side scenes left unplayed: 0");
}

}  // namespace
