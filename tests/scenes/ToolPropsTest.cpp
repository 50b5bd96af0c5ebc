// The shared tool props as a step's content uses them, played through the input layer.
#include "core/Utility.h"
#include "core/WaitForFill.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/RaycasterRotateAround.h"
#include "scenes/SceneKit.h"
#include "scenes/care/Tools.h"
#include "tests/doll/StageCamera.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace Glimmora;

namespace {

class ToolPropsTest : public Testing::UITest {
protected:
    // Utility and the main camera are in place before a test body makes its first tool. The panel
    // under the canvas is the UI parent that the orbit area and the ring are handed.
    ToolPropsTest() {
        GameObject::Create("Utility")->AddComponent<Utility>();
        Testing::MainCameraAt({0.0f, 1.0f, -5.0f});
        stepUI = Scenes::FullPanel("Step UI", canvasObject);
    }
    GameObject* stepUI = nullptr;
};

TEST_F(ToolPropsTest, APressOnTheOrbitAreaHoldsTheToolAndItsDragsCircleIt) {
    GameObject* pivot = GameObject::Create("Pivot");
    pivot->GetTransform()->SetPosition({0.0f, 1.0f, 2.0f});
    MoveRaycaster* tool = Scenes::FingerTool("Shower", pivot, {0.0f, 1.0f, 1.0f});
    tool->lookAtObj = pivot->GetTransform();
    tool->changeAxes = true;
    tool->clampYAxis = {-1.0f, 1.0f};
    RaycasterRotateAround* orbit = Scenes::OrbitRig(pivot, pivot->GetTransform(), stepUI, *tool);
    Frames(1);

    // The drag is queued ahead and the call returns its last frame number. It runs diagonally so
    // that one gesture serves both props: 200 to the left for the orbit, 100 vertically for the
    // tool.
    const int64_t last = Driver().Drag(kCentre, kCentre + Vector2(-200.0f, 100.0f), 10, 2);
    bool held = false;
    // The hold is sampled frame by frame because it need not outlast the gesture, and the loop
    // stops short of the last frame so that the tool is still read mid-drag.
    while (runtime->frameCount < last - 1) {
        runtime->Step();
        held = held || tool->isActivated;
    }
    EXPECT_TRUE(held) << "the area lets the press through to the tool";
    EXPECT_TRUE(tool->Activated()) << "its vertical drags moved the tool";
    RunThrough(last);
    EXPECT_GT(orbit->angle, 0.0f) << "a drag to the left turns the pivot positively";
    Frames(60);
    // Pivot and tool both start at x = 0, so a sideways offset between them can only come from the
    // turning.
    const Vector3 toTool = tool->GetTransform()->Position() - pivot->GetTransform()->Position();
    EXPECT_GT(std::abs(toTool.x), 0.05f) << "the tool went round with the pivot";
    EXPECT_GT(tool->GetTransform()->LocalPosition().y, 0.0f);
}

TEST_F(ToolPropsTest, TheFillRingStartsHiddenAndEmptyAndTakesNoTouches) {
    GameObject* brush = GameObject::Create("Brush");
    auto* gauge = brush->AddComponent<WaitForFill>();
    Scenes::FillRing(*gauge, stepUI, {0.0f, 0.0f});
    Frames(1);
    ASSERT_TRUE(gauge->fillBorder.Get());
    EXPECT_FALSE(gauge->fillBorder->ActiveSelf());
    // The ring is shown by hand first, since a hidden one would let the finger through whatever
    // its settings.
    gauge->fillBorder->SetActive(true);
    Frames(1);
    auto* utility = Utility::instance.Get();
    Driver().Press(kCentre);
    Frames(1);
    EXPECT_FALSE(utility->CustomIsFingerOverUI()) << "a finger on the ring still reaches the tool";
    Driver().Release(kCentre);
    Frames(1);
}

}  // namespace
