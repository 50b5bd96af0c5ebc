/*
 * Steers a MoveRaycaster tool with played mouse input and checks, in screen distance, that it
 * arrives where it was sent. A test builds a tool in front of the camera, then alternates steering
 * calls with runtime steps, so that a call sees what the input before it did to the tool. SteerTo
 * answers the distance that is left, while Sweep answers whether the stroke is finished. The
 * context, camera and steering are shared through the fixture, so the button is released and the
 * steering reset between two tools of one test.
 */
#include "app/ToolSteering.h"

#include "app/ScriptedPlayer.h"
#include "core/Utility.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "minigames/MoveRaycaster.h"
#include "tests/doll/StageCamera.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::MoveRaycaster;
using Glimmora::PlayerContext;
using Glimmora::ToolSteering;

namespace {

class ToolSteeringTest : public Glimmora::Testing::UITest {
protected:
    ToolSteeringTest() : context(*runtime) {
        GameObject::Create("Utility")->AddComponent<Glimmora::Utility>();
        // The camera has the same x and height as the tool of MakeTool and stands 4 units away
        // from it in depth.
        camera = Glimmora::Testing::MainCameraAt({0.0f, 1.2f, -4.0f});
    }

    // Runs `configure` before the first frame, so the component starts with its settings in place;
    // an empty function leaves the defaults.
    MoveRaycaster* MakeTool(const std::function<void(MoveRaycaster&)>& configure) {
        GameObject* object = GameObject::Create("Brush");
        object->GetTransform()->SetPosition({0.0f, 1.2f, 0.0f});
        auto* tool = object->AddComponent<MoveRaycaster>();
        if (configure) configure(*tool);
        Frames(1);
        return tool;
    }

    Vector2 ScreenOf(const Vector3& point) const { return Vector2(camera->WorldToScreenPoint(point)); }

    /// Plays frames as the scripted player would: act after a frame unless input is still queued.
    void Play(int frames, const std::function<void()>& act) {
        for (int i = 0; i < frames; ++i) {
            // `frames` counts runtime steps, not calls of `act`: a busy frame still steps, which
            // lets the queued input play out.
            if (!context.Busy()) act();
            runtime->Step();
        }
    }

    PlayerContext context;
    Camera* camera = nullptr;
    ToolSteering steering;
};

TEST_F(ToolSteeringTest, BringsToolsOfEveryMappingOverTheTarget) {
    struct Case {
        const char* name;
        std::function<void(MoveRaycaster&)> configure;
    };
    const auto mapped = [](MoveRaycaster::Direction horizontal, bool invertH, MoveRaycaster::Direction vertical,
                           bool invertV) {
        // Captures by value, because the parameters are gone by the time MakeTool calls the
        // lambda.
        return [=](MoveRaycaster& t) {
            t.changeAxes = true;
            t.horizontalAffects = horizontal;
            t.invertHorizontal = invertH;
            t.verticalAffects = vertical;
            t.invertVertical = invertV;
            t.clampXAxis = {-2.0f, 2.0f};
            t.clampYAxis = {-1.0f, 3.0f};
        };
    };
    using D = MoveRaycaster::Direction;
    const std::vector<Case> cases = {
        {"plain", {}},
        {"plain, fast", [](MoveRaycaster& t) { t.dragSpeed = 0.4f; }},
        {"plain, slow", [](MoveRaycaster& t) { t.dragSpeed = 0.03f; }},
        {"limb", [](MoveRaycaster& t) { t.forLimbs = true; }},
        {"mapped, both inverted", mapped(D::Xaxis, true, D::Yaxis, true)},
        {"mapped, axes swapped", mapped(D::Yaxis, false, D::Xaxis, true)},
    };
    const std::vector<Vector3> targets = {{0.5f, 1.0f, 0.0f}, {-0.3f, 0.8f, 0.0f}, {0.1f, 1.3f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveRaycaster* tool = MakeTool(c.configure);
        // The test does not release the button between targets, so the second and third are
        // approached from where the tool was left.
        for (const Vector3& target : targets) {
            SCOPED_TRACE(target.x);
            // Starts far above the limit, so the check fails if no steering call ever ran.
            float distance = 1e9f;
            Play(240, [&] { distance = steering.SteerTo(context, *camera, *tool->GetTransform(), target); });
            EXPECT_LT(distance, 3.0f);
        }
        Play(1, [&] { steering.Release(context); });
        Frames(2);
        EXPECT_FALSE(Input::GetMouseButton(0));
        steering.Reset();
        Destroy(tool->GetGameObject());
        Frames(1);
    }
}

TEST_F(ToolSteeringTest, PressesOffTheInterfaceAndPressesAgainNearTheScreensEdge) {
    // A panel over the middle of the screen; a tool that needs a long way of finger to cross a short distance.
    auto* panel = Add<UI::Image>("Panel", canvasObject, {0.0f, 0.0f}, {900.0f, 900.0f});
    MoveRaycaster* tool = MakeTool([](MoveRaycaster& t) { t.dragSpeed = 0.02f; });
    const std::optional<Vector2> free = ToolSteering::PointOffUI(kCentre);
    ASSERT_TRUE(free.has_value());
    // The panel reaches 450 from the centre each way, so a point is clear of it once either axis
    // exceeds that: (460, 0) is outside, (440, 440) is not.
    EXPECT_GT(std::max(std::abs(free->x - kCentre.x), std::abs(free->y - kCentre.y)), 450.0f);

    const Vector3 target{1.4f, 1.8f, 0.0f};
    float distance = 1e9f;
    int presses = 0;
    Play(900, [&] {
        distance = steering.SteerTo(context, *camera, *tool->GetTransform(), target);
        presses += Input::GetMouseButtonDown(0) ? 1 : 0;
    });
    EXPECT_LT(distance, 3.0f);
    EXPECT_GT(presses, 1) << "the finger reached an edge and pressed again";
    EXPECT_TRUE(tool->isActivated);
    Destroy(panel->GetGameObject());
}

TEST_F(ToolSteeringTest, AStrokePassesOverEachPointInTurn) {
    MoveRaycaster* tool = MakeTool({});
    const std::vector<Vector3> points = {
        {-0.4f, 1.0f, 0.0f}, {0.4f, 1.0f, 0.0f}, {0.4f, 1.4f, 0.0f}, {-0.4f, 1.4f, 0.0f}};
    // Keeps the smallest distance seen to each point over the run; the tool is measured before
    // Sweep gives the next input.
    std::vector<float> nearest(points.size(), 1e9f);
    steering.BeginStroke(points, 6.0f);
    bool done = false;
    Play(600, [&] {
        const Vector2 at = ScreenOf(tool->GetTransform()->Position());
        for (size_t i = 0; i < points.size(); ++i)
            nearest[i] = std::min(nearest[i], glm::length(at - ScreenOf(points[i])));
        if (!done) done = steering.Sweep(context, *camera, *tool->GetTransform());
    });
    EXPECT_TRUE(done);
    for (size_t i = 0; i < points.size(); ++i) EXPECT_LT(nearest[i], 8.0f) << "point " << i;
}

}  // namespace
