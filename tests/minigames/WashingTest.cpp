// The washing steps played inside a small level: bubbles counted into progress, the end of each step, the
// interstitials between steps and the dress cut by dragging.
#include "core/Bubble.h"
#include "core/DragInput_UI.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "doll/PickBlendShapeForCutting.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/SkinnedMeshRenderer.h"
#include "minigames/RemovingCloth.h"
#include "minigames/Rinsing.h"
#include "minigames/SoapPrepare.h"
#include "minigames/Soaping.h"
#include "minigames/WashingFlow.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "services/AdManager.h"
#include "services/AudioManager.h"
#include "services/HapticManager.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Engine::Ref;

// The result is held between 0 and 1, and a total of zero or less counts as complete. Without that
// rule an empty step would divide by zero and could never end.
TEST(BubbleProgressTest, CountedBubblesAreAShareOfTheBubblesToCount) {
    struct Case {
        int counted;
        int toCount;
        float progress;
    };
    const Case cases[] = {
        {0, 0, 1.0f},   {1, 0, 1.0f}, {0, -2, 1.0f},  // nothing to count: done at once
        {0, 1, 0.0f},   {1, 1, 1.0f},                 // a single bubble
        {1, 3, 1.0f / 3.0f}, {2, 3, 2.0f / 3.0f},     // not whole-number division
        {18, 20, 0.9f}, {25, 20, 1.0f},               // more counted than shown: full, not beyond
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counted << " of " << c.toCount);
        EXPECT_FLOAT_EQ(BubbleProgress(c.counted, c.toCount), c.progress);
    }
}

/// A level of "Before", the washing steps under test, then "After"; bubbles of the body under one parent.
class WashingTest : public Testing::LevelTest {
protected:
    // Shown bubbles come first in the list and hidden ones after them. The `steps` callback runs
    // between the two outer steps, which fixes the level's order, and after `bubblesParent` is
    // set, because AddSoaping reads it.
    void Build(int bodyBubbles, int inactiveBubbles, const std::function<void()>& steps, bool adsOn = true) {
        BuildMain(1, [&] {
            GameObject::Create("AdManager")->AddComponent<AdManager>()->disableAds = !adsOn;
            GameObject* parent = GameObject::Create("BodyBubbles");
            for (int i = 0; i < bodyBubbles + inactiveBubbles; ++i) {
                GameObject* bubble = GameObject::Create("Bubble " + std::to_string(i), parent);
                bubbles.push_back(bubble->AddComponent<Bubble>());
                if (i >= bodyBubbles) bubble->SetActive(false);
            }
            // The parent starts hidden, so a bubble's own active flag is what tells a shown bubble
            // from a hidden one.
            parent->SetActive(false);
            bubblesParent = parent->GetTransform();
            AddStep("Before");
            steps();
            AddStep("After");
        });
        StartLevel();
    }
    /// The current step asks to move on, then the washing step opens.
    void Open(const std::string& name) {
        // A step marked to be skipped is passed over by this call, so the name to wait for need
        // not be that of the next step added.
        Manager()->NextStep();
        runtime->StepUntil([&] { return CurrentName() == name; }, 10);
        // A failed assertion here returns from this helper only; the calling test carries on with
        // the wrong step open.
        ASSERT_EQ(CurrentName(), name);
        Frames(2);
    }
    void Play(double seconds) { runtime->StepFor(seconds); }
    Soaping* AddSoaping() {
        auto* soaping = AddStep<Soaping>("SoapBody", false, true);
        soaping->bubblesParent = bubblesParent;
        return soaping;
    }

    std::vector<Ref<Bubble>> bubbles;
    Ref<Engine::Transform> bubblesParent;
};

// The end begins with the first bubble that brings the share to 0.9. Of 20 shown that is the 18th;
// of 2 it is the second, since one gives only 0.5; with none shown the step is complete before any
// bubble is soaped.
TEST_F(WashingTest, SoapingEndsAtNinetyPercentOfTheBubblesShownOnceAndMovesOnOnce) {
    struct Case {
        int shown;
        int hidden;
        int toEnd;  // bubbles soaped when the end sequence begins
    };
    const Case cases[] = {{20, 3, 18}, {10, 0, 9}, {1, 0, 1}, {2, 5, 2}, {0, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " shown, " << c.hidden << " hidden");
        // Every case gets a new runtime, so the simulator has to be installed again and the old
        // bubble references dropped. Without the clear, the loop over the bubbles would still
        // visit those of earlier cases.
        FreshRuntime();
        InstallSimulator();
        bubbles.clear();
        Ref<Soaping> soaping;
        Build(c.shown, c.hidden, [&] { soaping = AddSoaping(); });
        Open("SoapBody");
        EXPECT_EQ(soaping->maxBubbles, c.shown);
        for (const auto& bubble : bubbles) {
            EXPECT_TRUE(bubble->isActivated) << "every bubble is armed, hidden ones too";
            EXPECT_EQ(bubble->animTrigger, "in");
        }
        for (int i = 0; i < c.toEnd; ++i) {
            // Checked before each bubble is added, so an early end is reported with the bubble
            // that came too soon.
            EXPECT_FALSE(soaping->Ending()) << "ended before bubble " << i + 1;
            soaping->AddBubbles();
        }
        EXPECT_TRUE(soaping->Ending());
        // Two more bubbles in the end sequence's second count but end nothing more.
        soaping->AddBubbles();
        soaping->AddBubbles();
        // The counter itself is not capped and goes past the target; only the progress and the
        // grade stay at 1.
        EXPECT_EQ(soaping->currentBubbles, c.toEnd + 2);
        Play(1.1);
        EXPECT_EQ(CurrentName(), "After");
        // The extra time would expose a second move to the next step, had the late bubbles set one
        // off.
        Play(2.0);
        EXPECT_EQ(CurrentName(), "After") << "no step skipped";
        ASSERT_FALSE(Manager()->gradingSystem.grades.empty());
        EXPECT_FLOAT_EQ(Manager()->gradingSystem.grades.back()->value, 1.0f);
    }
}

TEST_F(WashingTest, ABubbleTouchedWhileAnotherStepPlaysMovesNoProgress) {
    Ref<Soaping> soaping;
    Build(4, 0, [&] { soaping = AddSoaping(); });
    // "Before" is still the current step here, so the touch must not be counted.
    soaping->AddBubbles();
    EXPECT_EQ(soaping->currentBubbles, 0);
    Open("SoapBody");
    soaping->AddBubbles();
    EXPECT_EQ(soaping->currentBubbles, 1);
    // One of four bubbles, and the slider has to show the same share as the field.
    EXPECT_FLOAT_EQ(soaping->progress, 0.25f);
    EXPECT_FLOAT_EQ(soaping->progressSlider->Value(), 0.25f);
}

// Rinsing takes its target from the soaping step's count, not from the bubbles under the parent.
// Soaping ends at nine of ten, so nine rinsed bubbles must complete this step, although the tenth
// was never soaped.
TEST_F(WashingTest, RinsingRinsesAsManyBubblesAsWereSoapedAndEndsOnceThroughTheInterstitial) {
    Ref<Soaping> soaping;
    Ref<Rinsing> rinsing;
    Build(10, 0, [&] {
        soaping = AddSoaping();
        rinsing = AddStep<Rinsing>("RinseBody");
        rinsing->bubblesParent = bubblesParent;
        rinsing->soapingScript = soaping;
        rinsing->timeToPause = 0.2f;
    });
    Open("SoapBody");
    for (int i = 0; i < 9; ++i) soaping->AddBubbles();
    // Captured before the rinsing step opens, so the count at the end covers all interstitial
    // requests made from there on.
    Engine::LogCapture log;
    // Soaping moves on by itself once its end sequence is over, so this test waits for the step
    // instead of calling Open.
    runtime->StepUntil([&] { return CurrentName() == "RinseBody"; }, 200);
    ASSERT_EQ(CurrentName(), "RinseBody");
    EXPECT_EQ(rinsing->maxBubbles, 9) << "the soaped count, not the ten shown";
    for (const auto& bubble : bubbles) EXPECT_EQ(bubble->animTrigger, "out");
    for (int i = 0; i < 8; ++i) rinsing->AddBubbles();
    EXPECT_FALSE(rinsing->ranAlready);
    rinsing->AddBubbles();
    EXPECT_TRUE(rinsing->ranAlready);
    EXPECT_FLOAT_EQ(rinsing->gradeInfo->value, 1.0f);
    // Reaching the count again must not run the end twice; the single interstitial in the log
    // below confirms it.
    rinsing->AddBubbles();  // the count reached again
    for (const auto& bubble : bubbles) EXPECT_FALSE(bubble->isActivated) << "the rest are rinsed off at the end";
    runtime->StepUntil([&] { return CurrentName() == "After"; }, 200);
    EXPECT_EQ(CurrentName(), "After");
    Play(2.0);
    EXPECT_EQ(CurrentName(), "After");
    // With no bridge present, the request shows up as this log line, which makes it countable.
    EXPECT_EQ(log.Count("ShowInterstitialAd -> location = PostBodyClean: no SDK bridge"), 1);
}

// The skipped soaping step leaves a count of zero. Rinsing then has nothing to wait for and must
// finish without a single AddBubbles call, or the level would hang here.
TEST_F(WashingTest, RinsingAfterNothingWasSoapedIsDoneAsSoonAsItOpens) {
    Ref<Rinsing> rinsing;
    Build(3, 0, [&] {
        auto* soaping = AddSoaping();
        rinsing = AddStep<Rinsing>("RinseBody");
        rinsing->soapingScript = soaping;
        rinsing->timeToPause = 0.0f;
        soaping->skipStep = true;
    });
    Open("RinseBody");
    EXPECT_TRUE(rinsing->ranAlready);
    runtime->StepUntil([&] { return CurrentName() == "After"; }, 200);
    EXPECT_EQ(CurrentName(), "After");
}

// The step needs no input: both waits for a press run out on their own. Taps only shorten them, so
// the limit after the bottle is full drops from 32 frames to 4.
TEST_F(WashingTest, SoapPreparationMovesOnByItselfAndTapsCutTheTwoPressWaitsShort) {
    struct Case {
        bool taps;
        int framesAfterFill;  // frames from the full bottle to the next step, at most
    };
    for (const Case& c : {Case{false, 32}, Case{true, 4}}) {
        SCOPED_TRACE(c.taps ? "with taps" : "without input");
        FreshRuntime();
        InstallSimulator();
        Ref<SoapPrepare> prepare;
        Build(0, 0, [&] { prepare = AddStep<SoapPrepare>("SoapPrepare"); });
        Open("SoapPrepare");
        Play(1.5);
        // After 1.5 seconds the bottle must still be filling or just full, so the frames counted
        // below really start from the full bottle.
        EXPECT_EQ(CurrentName(), "SoapPrepare");
        runtime->StepUntil([&] { return prepare->progress >= 1.0f; }, 60);
        if (c.taps) {
            auto& input = Engine::InputDriver::Current();
            // Two taps, one for each of the two waits.
            for (int i = 0; i < 2; ++i) input.Click({10.0f, 10.0f + 40.0f * static_cast<float>(i)});
        }
        const bool moved = runtime->StepUntil([&] { return CurrentName() == "After"; }, c.framesAfterFill);
        EXPECT_TRUE(moved);
        if (!c.taps) {
            EXPECT_FLOAT_EQ(Manager()->gradingSystem.grades.back()->value, 1.0f);
        }
    }
}

/// A dress with a cut shape, scissors on a path and the drag area of the cutting step.
class DressCutTest : public WashingTest {
protected:
    // A `pickedShape` of -1 leaves the dress without a picker, so the step uses its own index 0.
    // Any index from 0 up adds a picker, which takes precedence over the step's setting.
    void BuildCut(bool adsOn = true, int pickedShape = -1) {
        Build(0, 0, [&] {
            // The managers are created along with the scene, because the sound and vibration test
            // reads both through their static instances.
            AudioManager::Create();
            GameObject::Create("HapticManager")->AddComponent<HapticManager>();
            GameObject* dress = GameObject::Create("Dirty Dress");
            auto* mesh = runtime->CreateOwned<Engine::Mesh>();
            mesh->SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
            mesh->SetAllTriangles({0, 1, 2});
            // The order gives the indices: "Fold" is 0 and "Cut" is 1. Each shape needs one offset
            // per vertex, hence three entries for the single triangle.
            for (const char* name : {"Fold", "Cut"})
                mesh->AddBlendShapeFrame(name, 100.0f, {{0.0f, 0.1f, 0.0f}, {0.0f, 0.1f, 0.0f}, {0.0f, 0.1f, 0.0f}});
            renderer = dress->AddComponent<Engine::SkinnedMeshRenderer>();
            renderer->SetSharedMesh(mesh);
            dress->AddComponent<Kestrova::Utility::Tweener>();
            if (pickedShape >= 0) dress->AddComponent<PickBlendShapeForCutting>()->blendShapeIndexToUse = pickedShape;
            // The dress starts hidden, so that finding it active later proves the step itself
            // shows it.
            dress->SetActive(false);
            cut = AddStep<RemovingCloth>("CutDress");
            cut->dressCut = dress;
            cut->blendShapeIndex = 0;
            cut->input = GameObject::Create("CutArea")->AddComponent<DragInput_UI>();
        }, adsOn);
    }
    /// Frames of a drag whose last movement gave `delta`.
    void DragFor(Engine::Vector2 delta, double seconds) {
        // Writes straight to the drag area without going through the input driver, so the delta
        // stays the same for every frame played. Both fields are cleared afterwards, or the cut
        // would go on in later frames.
        cut->input->delta = delta;
        cut->input->dragging = true;
        Play(seconds);
        cut->input->delta = {0.0f, 0.0f};
        cut->input->dragging = false;
    }

    Ref<RemovingCloth> cut;
    Ref<Engine::SkinnedMeshRenderer> renderer;
};

// Progress grows by twice the upward part of the drag per second, with that part held between 0
// and 1. A drag of 0.5 for half a second gives 0.5 * 2 * 0.5 = 0.5; a drag of 3 counts as 1 and
// reaches the same in a quarter second. The blend shape weight is the progress times 100.
TEST_F(DressCutTest, OnlyUpwardDragsCutAndHalfAnUpwardDragCutsTheDressInOneSecond) {
    struct Case {
        const char* name;
        Engine::Vector2 drag;
        double seconds;
        float progress;
    };
    const Case cases[] = {
        {"down", {0.0f, -0.5f}, 1.0, 0.0f},
        {"sideways", {0.8f, 0.0f}, 1.0, 0.0f},
        {"up, half a second", {0.0f, 0.5f}, 0.5, 0.5f},
        {"up, beyond 1 counts as 1", {0.0f, 3.0f}, 0.25, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRuntime();
        InstallSimulator();
        BuildCut();
        Open("CutDress");
        EXPECT_TRUE(cut->dressCut->ActiveSelf()) << "the dress is shown";
        DragFor(c.drag, c.seconds);
        EXPECT_NEAR(cut->progress, c.progress, 0.02f);
        EXPECT_NEAR(renderer->GetBlendShapeWeight(0), 100.0f * c.progress, 2.0f);
        EXPECT_NEAR(cut->gradeInfo->value, c.progress, 0.02f);
    }
}

TEST_F(DressCutTest, AFullCutEndsThroughItsInterstitialOnceAndNeverWithAdvertisementsOff) {
    for (bool adsOn : {true, false}) {
        SCOPED_TRACE(adsOn ? "advertisements on" : "advertisements off");
        FreshRuntime();
        InstallSimulator();
        // Shape 1 is picked while the step still names 0, so the weights below show which of the
        // two settings wins.
        BuildCut(adsOn, 1);
        Engine::LogCapture log;
        Open("CutDress");
        // At this drag a full cut takes one second; the extra tenth makes sure the end is reached.
        DragFor({0.0f, 0.5f}, 1.1);
        EXPECT_GE(cut->progress, 1.0f);
        EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), 100.0f) << "the dress's own cut shape";
        EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 0.0f);
        // Dragging on after the finish must neither restart the end sequence nor ask for a second
        // interstitial.
        DragFor({0.0f, 0.5f}, 0.5);
        runtime->StepUntil([&] { return CurrentName() == "After"; }, 120);
        EXPECT_EQ(CurrentName(), "After");
        EXPECT_FALSE(cut->dressCut->ActiveSelf()) << "the cut dress is hidden at the step's end";
        EXPECT_EQ(log.Count("ShowInterstitialAd -> location = PostCuttingDress: no SDK bridge"), adsOn ? 1 : 0);
    }
}

TEST_F(DressCutTest, TheScissorsSoundRunsFromTheStartToTheFinishAndTheVibrationOnlyWhileTheFingerIsDown) {
    BuildCut();
    Engine::AudioSource* loop = AudioManager::instance->sfxLoopSource2.Get();
    HapticManager* haptics = HapticManager::instance.Get();
    ASSERT_TRUE(loop && haptics);
    // Silent before the step opens, so the sound heard afterwards was started by the step.
    EXPECT_FALSE(loop->IsPlaying());
    Open("CutDress");
    ASSERT_TRUE(loop->IsPlaying());
    // Kept for comparison after the release, to show that the same clip is still on the source and
    // was not swapped.
    const Engine::AudioClip* snipping = loop->Clip();
    ASSERT_TRUE(snipping);
    auto& input = Engine::InputDriver::Current();
    // The vibration follows the real finger, so it needs the input driver. DragFor would not do,
    // since it only fills in the drag area's fields.
    input.Press({540.0f, 600.0f});
    Frames(2);
    EXPECT_TRUE(haptics->isCallOnce) << "vibrating while the finger is down";
    input.Release({540.0f, 600.0f});
    Frames(2);
    EXPECT_FALSE(haptics->isCallOnce);
    EXPECT_TRUE(loop->IsPlaying()) << "the sound runs for the whole cut";
    EXPECT_EQ(loop->Clip(), snipping);
    // Completing the cut ends the sound and also clears the clip, which leaves the shared loop
    // source empty for its next user.
    DragFor({0.0f, 0.5f}, 1.1);
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(loop->Clip(), nullptr) << "the clip is taken off at the finish";
}

// Going back opens the step with its progress already full. No drag follows, so the step has to
// notice this by itself; one that began its end only on a drag would leave the player stuck.
TEST_F(DressCutTest, ACutBegunAgainAtFullProgressRunsItsEndInsteadOfWaiting) {
    BuildCut();
    Open("CutDress");
    DragFor({0.0f, 0.5f}, 1.1);
    runtime->StepUntil([&] { return CurrentName() == "After"; }, 120);
    ASSERT_EQ(CurrentName(), "After");
    Manager()->GoBackLastStep();
    runtime->StepUntil([&] { return CurrentName() == "CutDress"; }, 10);
    ASSERT_EQ(CurrentName(), "CutDress");
    // StepUntil returns whether the condition was met within the limit, so a step that waits for
    // ever fails here instead of hanging the test.
    const bool moved = runtime->StepUntil([&] { return CurrentName() == "After"; }, 120);
    EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace Glimmora
