// The posing step: which way each slider takes its drags, how a drag grows it, the sliders one after another and
// the level's pose data that has none.
#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "doll/PoseProfile.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "modes/NewPosing.h"
#include "services/AdManager.h"
#include "scenes/DollBuilder.h"
#include "tests/core/LevelFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

// Builds a level around one posing step, with a step named Before ahead of it and one named Box
// after it. Reaching Box is the sign that the posing has ended.
class NewPosingTest : public Testing::LevelTest {
protected:
    /// A level whose pose (entry `selectPose`) has one slider per entry of `sliders`, each from (0, 0) to its end.
    void BuildLevel(const std::vector<Vector3>& sliders, int selectPose = 0, float quickFinish = 0.9f) {
        auto* level = runtime->CreateOwned<LevelTemplate>();
        // The number is cast without a range check, so a test can pick a pose that has no profile.
        // The container below holds a single profile, which leaves 0 as the one valid choice.
        level->selectPose = static_cast<DataEnums::Poses>(selectPose);
        auto* profile = runtime->CreateOwned<PoseProfile>();
        // Entries are named Pose1_0, Pose1_1 and so on. All start at the origin, so the direction
        // of a slider follows from its end point alone.
        for (size_t i = 0; i < sliders.size(); ++i)
            profile->poseData.push_back(PoseData{fmt::format("Pose1_{}", i), Vector3(0.0f), sliders[i], quickFinish});
        BuildMain(3, [&] {
            auto* container = GameObject::Create("DataContainer")->AddComponent<DataContainer>();
            container->_levelData = level;
            container->poseProfiles = {profile};
            GameObject::Create("AdManager")->AddComponent<AdManager>();  // advertisements on, no SDK bridge
            AddStep("Before");
            posing = AddStep<NewPosing>("NewPosing");
            // Half a second is 30 frames at 60 per second, so the 40 frames stepped once the
            // posing has begun leave ten to spare.
            posing->startWaitTime = 0.5f;
            posing->finishWaitTime = 0.5f;
            GameObject* ui = GameObject::CreateWithTransform<Engine::RectTransform>("Sliders");
            GameObject* parts = GameObject::CreateWithTransform<Engine::RectTransform>("Parts", ui);
            posing->sliderComponents = parts;
            posing->sliderParent = dynamic_cast<Engine::RectTransform*>(
                GameObject::CreateWithTransform<Engine::RectTransform>("Start", parts)->GetTransform());
            posing->endPoint = dynamic_cast<Engine::RectTransform*>(
                GameObject::CreateWithTransform<Engine::RectTransform>("End", parts)->GetTransform());
            // The slider is created under `sliderParent`, which is why that field has to be
            // assigned first.
            posing->slider = GameObject::CreateWithTransform<Engine::RectTransform>("Slider", posing->sliderParent->GetGameObject())
                                 ->AddComponent<Engine::UI::Slider>();
            GameObject* doll = GameObject::Create("Rig");
            anim = doll->AddComponent<Engine::Animator>();
            // The doll's own controller is loaded, because the tests read the pose back through
            // its parameters, such as motionTime1.
            anim->SetController(Engine::Resources::Load<Engine::AnimatorController>(Scenes::DollBuilder::kController));
            posing->anim = anim;
            AddStep("Box");
        });
        StartLevel();
        Manager()->NextStep();  // the posing begins
        Frames(40);             // its start wait
    }
    // Plays a whole drag and returns when the driver has nothing left to send. The limit of ten
    // frames beyond the drag's length keeps a stuck input from hanging the test.
    void Drag(const Vector2& along, int frames) {
        auto& driver = runtime->Service<Engine::InputDriver>();
        const Vector2 from{540.0f, 900.0f};
        driver.Drag(from, from + along, frames, 0);
        runtime->StepUntil([&driver] { return !driver.HasPending(); }, frames + 10);
    }
    float Value() const { return posing->slider->Value(); }

    Ref<NewPosing> posing;
    Ref<Engine::Animator> anim;
};

// The larger part of the movement decides, whatever its sign: (1, -3) is down and (-3, -1) is
// left. On a tie the horizontal wins, so (1, 1) and (3, -3) both go right.
TEST_F(NewPosingTest, EachSliderTakesDragsOneWayOnly) {
    struct Case {
        Vector3 end;
        const char* way;
    };
    const Case cases[] = {
        {{2.0f, 0.0f, 0.0f}, "right"}, {{1.0f, 1.0f, 0.0f}, "right"},  {{1.0f, 3.0f, 0.0f}, "up"},
        {{1.0f, -3.0f, 0.0f}, "down"}, {{-2.0f, 0.0f, 0.0f}, "left"}, {{-1.0f, 3.0f, 0.0f}, "up"},
        {{-3.0f, -1.0f, 0.0f}, "left"}, {{-1.0f, -3.0f, 0.0f}, "down"}, {{3.0f, -3.0f, 0.0f}, "right"},
        {{0.0f, 2.0f, 0.0f}, "up"},     {{0.0f, -2.0f, 0.0f}, "down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        SCOPED_TRACE(fmt::format("to ({}, {})", c.end.x, c.end.y));
        FreshRuntime();
        InstallSimulator();
        BuildLevel({c.end});
        const std::string way = posing->right ? "right" : posing->left ? "left" : posing->up ? "up" : "down";
        EXPECT_EQ(way, c.way);
        // The chain above stops at the first flag that is set and would hide a second one. Adding
        // the four bools as numbers proves that exactly one is set.
        EXPECT_EQ(posing->left + posing->right + posing->up + posing->down, 1);
    }
}

TEST_F(NewPosingTest, DraggingItsWayGrowsTheSliderByItsSpeedPerSecondAndNothingElseMovesIt) {
    BuildLevel({{2.0f, 0.0f, 0.0f}});
    Drag({-300.0f, 0.0f}, 20);
    Drag({0.0f, 300.0f}, 20);
    EXPECT_EQ(Value(), 0.0f) << "against it, and sideways";
    Drag({300.0f, 0.0f}, 30);
    // A drag of 30 frames moves the slider in 29 of them, which gives 29/60 or about 0.483 at a
    // speed of one per second. The tolerance of 0.02 is a little more than one frame.
    EXPECT_NEAR(Value(), 29.0f / 60.0f, 0.02f) << "half a second of dragging its way";
    EXPECT_NEAR(anim->GetFloat("motionTime1"), Value(), 1e-6f) << "the pose follows the slider";
    // The value is pushed back from outside to show that the slider restores what was already
    // reached.
    posing->slider->SetValue(0.1f);
    EXPECT_NEAR(Value(), 29.0f / 60.0f, 0.02f) << "it never goes back";
    // Another 29 frames would bring it to about 0.967. That is beyond the quick-finish value of
    // 0.9, so the slider jumps to 1, counts as finished and takes no more input.
    Drag({300.0f, 0.0f}, 30);
    EXPECT_EQ(Value(), 1.0f) << "past the quick-finish value it snaps full";
    EXPECT_TRUE(posing->sliderFinished);
    EXPECT_FALSE(posing->slider->IsInteractable());
}

TEST_F(NewPosingTest, ThreeSlidersPlayInTurnAndThenTheInterstitialLeadsOn) {
    BuildLevel({{2.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {-2.0f, 0.0f, 0.0f}});
    ASSERT_EQ(posing->SliderCount(), 3);
    const Vector2 ways[] = {{300.0f, 0.0f}, {0.0f, 300.0f}, {-300.0f, 0.0f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(posing->currentActiveSlider, i);
        // Just the slider whose turn it is has its state set, so for i = 1 the list reads false,
        // true, false.
        EXPECT_EQ(posing->sliderStates, (std::vector<bool>{i == 0, i == 1, i == 2}));
        ASSERT_TRUE(posing->IsWaitingForDrag());
        // At one per second the quick-finish value of 0.9 is reached after about 54 frames of
        // movement, so 70 are enough to finish a slider.
        Drag(ways[i], 70);
        // Sliders count from 0 but the animator's parameters from 1, so slider 0 drives
        // motionTime1.
        EXPECT_EQ(anim->GetFloat(fmt::format("motionTime{}", i + 1)), 1.0f);
        Frames(62);  // the finished slider's second
    }
    EXPECT_EQ(CurrentName(), "NewPosing") << "the finish wait";
    Engine::LogCapture log;
    runtime->StepUntil([this] { return CurrentName() == "Box"; }, 600);
    EXPECT_EQ(CurrentName(), "Box");
    EXPECT_TRUE(log.ContainsFragment("ShowInterstitialAd -> location = PostPoseFix"));
}

TEST_F(NewPosingTest, APoseWithoutSlidersOrBeyondTheProfilesIsPassedWithAWarning) {
    for (int pose : {0, 7}) {
        SCOPED_TRACE(pose);
        FreshRuntime();
        InstallSimulator();
        // Capturing starts before the level is built, because BuildLevel also begins the posing,
        // and that is when the warning is written.
        Engine::LogCapture log;
        // Pose 0 has a profile with no sliders in it. Pose 7 has a slider in the profile but lies
        // beyond the list of one. Both must lead to Box without waiting for a drag.
        BuildLevel(pose == 0 ? std::vector<Vector3>{} : std::vector<Vector3>{{1.0f, 0.0f, 0.0f}}, pose);
        EXPECT_TRUE(log.ContainsFragment("has no slider data"));
        EXPECT_FALSE(posing->IsWaitingForDrag());
        runtime->StepUntil([this] { return CurrentName() == "Box"; }, 600);
        EXPECT_EQ(CurrentName(), "Box");
    }
}

}  // namespace
}  // namespace Glimmora
