// Fake eyelashes and eyeballs in the real scene, played through the input layer: only a finger moving right fills
// the fitting slider, at the step's speed whatever the distance; 0.9 snaps it full with the part's shapes at
// their end; a press that begins over the UI does nothing; both eyes filled end the eyeball step.
#include "app/ScriptedPlayer.h"
#include "app/ToolSteering.h"
#include "doll/Eyeball.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "engine/UISlider.h"
#include "minigames/EyeBallOnly.h"
#include "minigames/FakeEyelash.h"
#include "minigames/FakeEyelashInfo.h"
#include "minigames/MoveRaycaster.h"
#include "tests/minigames/MakeUpSceneFixture.h"

#include <gtest/gtest.h>

namespace Glimmora {
namespace {

using Engine::Vector2;

class FakeEyelashTest : public Testing::MakeUpSceneTest {
protected:
    FakeEyelash* OpenStep() {
        Launch(6);  // "Level 7" has fake eyelashes
        FakeEyelash* step = Open<FakeEyelash>(Loader()->makeUpSteps.fakeEyelashOnlyEntreeStep.Get());
        if (step) step->SelectFakeEyelash(0);
        return step;
    }
    Engine::InputDriver& Driver() { return runtime->Service<Engine::InputDriver>(); }
    /// A held finger moving by `perFrame` pixels a frame for `frames` frames from the middle of the face.
    void Hold(Vector2 perFrame, int frames, Vector2 from = {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.6f}) {
        Driver().Press(from);
        runtime->Step();
        Vector2 at = from;
        for (int i = 0; i < frames; ++i) {
            at += perFrame;
            Driver().Move(at);
            runtime->Step();
        }
        Driver().Release(at);
        runtime->Step();
    }
    static float Slider(const FakeEyelash& step) { return step.slider->Value(); }
};

TEST_F(FakeEyelashTest, OnlyAFingerMovingRightFillsTheSliderAtTheStepsSpeed) {
    FakeEyelash* step = OpenStep();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->isActivated);
    struct Case {
        const char* name;
        Vector2 perFrame;
        bool fills;
    };
    const std::vector<Case> cases = {
        {"left", {-6.0f, 0.0f}, false},
        {"still", {0.0f, 0.0f}, false},
        {"up", {0.0f, 6.0f}, false},
        {"right, slowly", {1.0f, 0.0f}, true},
        {"right, fast", {30.0f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        step->slider->SetValue(0.0f);
        Hold(c.perFrame, 12);
        // Twelve frames of movement at 1 unit a second, each 1/60 s: the distance moved does not count.
        EXPECT_NEAR(Slider(*step), c.fills ? 12.0f / 60.0f : 0.0f, 0.02f);
    }
}

TEST_F(FakeEyelashTest, ReachingTheQuickFinishSnapsTheSliderAndTheShapesAndEachPartEndsOnce) {
    FakeEyelash* step = OpenStep();
    ASSERT_NE(step, nullptr);
    const auto* info = step->currentFakeEyelashModel->GetComponent<FakeEyelashInfo>();
    ASSERT_EQ(info->resizeInfoList.size(), 2u);
    const Resizers& first = info->resizeInfoList[0].resizers.front();
    step->slider->SetValue(0.85f);
    Hold({8.0f, 0.0f}, 4);
    EXPECT_FLOAT_EQ(Slider(*step), 1.0f);
    EXPECT_FLOAT_EQ(first.clotheMesh->GetBlendShapeWeight(first.meshBlendShapeIndex), 100.0f);
    EXPECT_FALSE(step->allowNext) << "a full slider starts the part's end once";
    ASSERT_TRUE(RunUntil([&] { return step->currentPartIndex == 1; }, 2.0));
    EXPECT_FLOAT_EQ(Slider(*step), 0.0f);
    EXPECT_FLOAT_EQ(first.clotheMesh->GetBlendShapeWeight(first.meshBlendShapeIndex), 100.0f)
        << "a fitted part keeps its shape";

    Hold({8.0f, 0.0f}, 60);
    ASSERT_TRUE(RunUntil([&] { return Steps()->currentStep.Get() != step; }, 3.0));
    EXPECT_NEAR(step->gradeInfo->value, 1.0f, 1e-4f);
}

TEST_F(FakeEyelashTest, APressThatBeginsOverTheUIIsIgnored) {
    FakeEyelash* step = OpenStep();
    ASSERT_NE(step, nullptr);
    step->slider->SetValue(0.0f);
    // The slider's panel at the top of the screen is UI.
    const Vector2 onUI = static_cast<const Engine::RectTransform*>(step->slider->GetTransform())->ScreenCenter();
    Hold({6.0f, 0.0f}, 12, onUI);
    EXPECT_FLOAT_EQ(Slider(*step), 0.0f);
}

TEST_F(FakeEyelashTest, BothEyesFilledEndTheEyeballStepAndEachEyeKeepsItsIndex) {
    Launch(5);  // "Level 6" has the eyeball step
    auto* step = Open<EyeBallOnly>(Loader()->makeUpSteps.eyeBallOnlyEntreeStep.Get());
    ASSERT_NE(step, nullptr);
    step->SelectEyeBall(1);
    Frames(40);  // the close-up camera blends in
    Eyeball* eyes = step->eyeball->GetComponent<Eyeball>();
    ASSERT_NE(eyes, nullptr);
    const MoveRaycaster* tool = eyes->raycasterScript.Get();
    ASSERT_NE(tool, nullptr);
    PlayerContext context(*runtime);
    ToolSteering steering;
    // Carries the eyeball in hand over a socket with the finger, as a player would, and lets go once it drops.
    auto carry = [&](bool right) {
        const Engine::Transform* socket = eyes->GetTransform()->Find(right ? Eyeball::kRightSocket : Eyeball::kLeftSocket);
        const Engine::Transform* t = tool->GetTransform();
        const Engine::Vector3 aim = socket->Position() - t->Forward() * glm::dot(socket->Position() - t->Position(), t->Forward());
        for (int frame = 0; frame < 600 && !(right ? eyes->rightEyeIn : eyes->leftEyeIn); ++frame) {
            if (!context.Busy()) steering.SteerTo(context, *Engine::Camera::Main(), *t, aim);
            runtime->Step();
        }
        steering.Release(context);
        Frames(2);
        steering.Reset();
    };
    carry(true);
    EXPECT_TRUE(eyes->rightEyeIn);
    EXPECT_FALSE(eyes->leftEyeIn);
    EXPECT_FALSE(tool->Enabled()) << "a dropped eyeball is out of hand until the next choice";
    EXPECT_FALSE(step->stop);
    step->SelectEyeBall(0);  // another eyeball for the other eye
    EXPECT_TRUE(tool->Enabled());
    carry(false);
    EXPECT_TRUE(eyes->leftEyeIn);
    EXPECT_EQ(step->rightEyeBallIndex, 1);
    EXPECT_EQ(step->leftEyeBallIndex, 0);
    Frames(1);
    EXPECT_TRUE(step->stop);
    EXPECT_TRUE(step->SparkleEyeBall->ActiveSelf());
    EXPECT_TRUE(step->CheckIfCurrentMatches(0));
    EXPECT_TRUE(step->CheckIfCurrentMatches(1));
    EXPECT_FALSE(step->CheckIfCurrentMatches(2));
    ASSERT_TRUE(RunUntil([&] { return Steps()->currentStep.Get() != step; }, 3.0));
}

}  // namespace
}  // namespace Glimmora
