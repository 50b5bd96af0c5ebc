// The hair dye's style step on a small level: the style decides which colouring steps run, which outline shows,
// where the stage's key goes, and when a client's ordered colour counts as painted.
#include "core/ItemList.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "minigames/SelectColorStyle.h"
#include "modes/Client.h"
#include "scenes/SceneKit.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Testing::RecordingStep;

// Builds a level with every colouring step present, then lets the style step decide which of them
// are skipped. The outlines carry the names of the colouring steps, so a case can list both in the
// same words.
class SelectColorStyleTest : public Testing::LevelTest {
protected:
    // Appends to colouring and outlines, so a test that builds twice must clear both first, or the
    // fixed indices below would reach the old run's objects.
    void Build() {
        BuildMain(6, [&] {
            AddStep("Intro");
            style = AddStep<SelectColorStyle>("HairDye");
            style->GetGameObject()->SetActive(false);  // as the scene builds steps: its start waits until it shows
            for (const char* name : {"Left", "Right", "Top", "Bottom", "All"}) colouring.push_back(AddStep(name));
            AddStep("After");
            AddStep("Closing 1");
            AddStep("Closing 2");
            style->verticalLeftRight = {colouring[0], colouring[1]};
            style->horizontalTopDown = {colouring[2], colouring[3]};
            style->freeColor = {colouring[4]};
            Engine::GameObject* model = Engine::GameObject::Create("Dye Hair");
            Engine::GameObject* canvas = Scenes::Canvas("OutlineCanvas", 0, model);
            for (const char* name : {"Left", "Right", "Top", "Bottom", "All"}) {
                Engine::GameObject* outline = Scenes::FullPanel(name, canvas);
                outline->SetActive(false);
                outlines.emplace_back(outline);
            }
            style->hairModel = model;
        });
        // As the loader leaves a hair-dye stage: the key on its last step.
        colouring[4]->HaveKay = true;
        // This 2 comes back in the flag "6_2" that the first test reads once the key has been
        // earned.
        colouring[4]->index = 2;
        StartLevel();
        manager->NextStep();
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_EQ(CurrentName(), "HairDye");
    }

    /// Names of the steps begun after the style step, up to "After".
    std::vector<std::string> PlayOnToAfter() {
        std::vector<std::string> begun;
        // Gives the advance asked for by FinishSelection time to happen, so the style step's own
        // name is not recorded.
        runtime->StepFor(0.3);
        // At most five colouring steps can run, so the limit of 8 is reached only if the level
        // never gets to "After"; the comparison then fails instead of the loop running on.
        while (CurrentName() != "After" && begun.size() < 8) {
            begun.push_back(CurrentName());
            manager->NextStep();
            runtime->StepFor(1.5);  // a key's flight
        }
        return begun;
    }

    // Names come in build order and tell of each outline's own switch, whatever the state of its
    // parents.
    std::vector<std::string> OutlinesShown() const {
        std::vector<std::string> shown;
        for (const auto& outline : outlines)
            if (outline->ActiveSelf()) shown.push_back(outline->GetName());
        return shown;
    }

    Engine::Ref<SelectColorStyle> style;
    std::vector<Engine::Ref<RecordingStep>> colouring;
    std::vector<Engine::Ref<Engine::GameObject>> outlines;
};

TEST_F(SelectColorStyleTest, TheStyleChoosesTheColouringStepsItsOutlineAndWhereTheKeyIs) {
    struct Case {
        int style;
        std::vector<std::string> played;
        std::vector<std::string> outline;
        std::string keyOn;
    };
    // The outline is not always that of the first step played: style 1 starts with "Top" but shows
    // "Bottom". The key goes to the last step of the chosen group, since a key on a skipped step
    // could not be earned.
    const Case cases[] = {
        {0, {"Left", "Right"}, {"Left"}, "Right"},
        {1, {"Top", "Bottom"}, {"Bottom"}, "Bottom"},
        {2, {"All"}, {"All"}, "All"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        // Each case needs its own runtime, because the skip marks, the key and the saved counts of
        // one style would spoil the next.
        FreshRuntime();
        colouring.clear();
        outlines.clear();
        Build();
        style->SelectStyle(c.style);
        EXPECT_EQ(OutlinesShown(), c.outline);
        style->FinishSelection();
        for (const auto& step : colouring) EXPECT_EQ(step->HaveKay, step->GetName() == c.keyOn) << step->GetName();
        EXPECT_EQ(PlayOnToAfter(), c.played);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("KEYS", 0), 1) << "the stage's key is earned once";
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("6_2", 0), 1) << "under the stage's own flag";
    }
}

TEST_F(SelectColorStyleTest, WithoutATouchStyleZeroIsChosenASecondAfterTheStepFirstShows) {
    Build();
    EXPECT_FALSE(style->selected);
    // Just over the one-second wait, which began when Build advanced to the step and so showed it.
    runtime->StepFor(1.1);
    EXPECT_TRUE(style->selected);
    EXPECT_EQ(style->styleTypeIndex, 0);
    EXPECT_EQ(OutlinesShown(), std::vector<std::string>{"Left"});
    style->SelectStyle(2);  // a later choice still stands
    EXPECT_EQ(OutlinesShown(), std::vector<std::string>{"All"});
}

TEST_F(SelectColorStyleTest, AnUnknownStyleIsLoggedAndChangesNothing) {
    Build();
    style->SelectStyle(1);
    // Opened after the valid choice, so that it captures only what the unknown style logs.
    Engine::LogCapture log;
    style->SelectStyle(3);
    EXPECT_TRUE(log.ContainsFragment("Invalid case in switch statement of HairDye"));
    EXPECT_EQ(OutlinesShown(), std::vector<std::string>{"Bottom"});
    // The skip marks of style 1 survive: "Left" is still skipped and "Top" still runs.
    EXPECT_TRUE(colouring[0]->skipStep);
    EXPECT_FALSE(colouring[2]->skipStep);
}

TEST_F(SelectColorStyleTest, TheGoalIsMetOnlyByTheOrderedColourAndStaysMet) {
    Build();
    auto* pictures = runtime->CreateOwned<ItemList>();
    // Four separate sprites, so that only index 2 is the picture the client asks for.
    for (int i = 0; i < 4; ++i) pictures->hairDyeColorList.emplace_back(runtime->CreateOwned<Engine::Sprite>());
    auto* ordering = Engine::GameObject::Create("Client")->AddComponent<Client>();
    ordering->clientGoal = pictures->hairDyeColorList[2];
    style->client = ordering;
    style->itemSpriteData = pictures;
    struct Case {
        bool isGoal;
        std::vector<int> painted;
        bool met;
        int last;
    };
    // Painting 2 and then 1 leaves 2 as the last index, because nothing is recorded once the goal
    // is met. Without a goal nothing is recorded at all, so the index stays at -1.
    const Case cases[] = {
        {true, {2}, true, 2},
        {true, {0, 3}, false, 3},
        {true, {1, 2}, true, 2},
        {true, {2, 1}, true, 2},
        {false, {2}, false, -1},
    };
    for (const Case& c : cases) {
        // The same step serves every case, so its result and last index are put back by hand;
        // otherwise a goal met once would stay met.
        style->isGoal = c.isGoal;
        style->goalDone = false;
        style->CurrentColorIndex = -1;
        for (int index : c.painted) style->RegisterColorIndex(index);
        EXPECT_EQ(style->GoalDone(), c.met);
        EXPECT_EQ(style->CurrentColorIndex, c.last);
    }
}

}  // namespace
}  // namespace Glimmora
