/*
 * Drives a tool with a simulated finger, one frame per action, and checks where it moves and which
 * effects it switches. MakeTool creates and starts the tool, then Press, MoveBy and Lift share one
 * finger position and each step a frame, so a test's pixel offsets are per-frame movements. The
 * orbit tests write the drag area's delta by hand instead, before the frame that reads it. Most
 * expected positions follow from kStep, the distance covered by 60 pixels in one frame at the
 * default speed.
 */
#include "minigames/MoveRaycaster.h"

#include "core/DragInput_UI.h"
#include "core/Utility.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/PaintHitBetween.h"
#include "engine/ParticleSystem.h"
#include "engine/SphereCollider.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "minigames/RaycasterRotateAround.h"
#include "services/HapticManager.h"
#include "tests/core/AnimatorStandIn.h"
#include "tests/doll/StageCamera.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::MoveRaycaster;
using Glimmora::RaycasterRotateAround;
using Glimmora::Testing::UITest;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// 60 pixels in one frame at the default speed: 60 x 1/60 x 0.1.
constexpr float kStep = 0.1f;

// Compares each component on its own, so a failure names the axis; the tolerance is a thousandth
// of kStep.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class MoveRaycasterTest : public UITest {
protected:
    // The camera position matters to the facing test, which works out its view line from the same
    // (0, 1, -5).
    MoveRaycasterTest() {
        GameObject::Create("Utility")->AddComponent<Glimmora::Utility>();
        haptics = GameObject::Create("Haptics")->AddComponent<Glimmora::HapticManager>();
        Glimmora::Testing::MainCameraAt({0.0f, 1.0f, -5.0f});
        // A button in the bottom-left corner: presses there are on the interface.
        button = Add<UI::Image>("Button", canvasObject, {-390.0f, -810.0f}, {200.0f, 200.0f});
    }

    // The position and the settings are in place before the first frame, so the tool's start-up
    // already sees them. A setting changed after this call reaches a tool that has started.
    MoveRaycaster* MakeTool(const Vector3& at, const std::function<void(MoveRaycaster&)>& configure = {}) {
        GameObject* object = GameObject::Create("Tool");
        object->GetTransform()->SetPosition(at);
        auto* tool = object->AddComponent<MoveRaycaster>();
        if (configure) configure(*tool);
        Frames(1);  // started
        return tool;
    }

    // Takes an absolute position and restarts the running finger position from it, so earlier
    // drags do not carry over into the next press.
    void Press(Vector2 at) {
        finger = at;
        Driver().Press(at);
        Frames(1);
    }
    void MoveBy(Vector2 by) {
        finger += by;
        Driver().Move(finger);
        Frames(1);
    }
    // Releases where the finger already is, so the release adds no movement of its own.
    void Lift() {
        Driver().Release(finger);
        Frames(1);
    }

    Glimmora::HapticManager* haptics = nullptr;
    UI::Image* button = nullptr;
    Vector2 finger{0.0f};
};

// Bounds apply after the move: from x 1.45, 120 pixels add 0.2 to make 1.65, which is cut to 1.5.
TEST_F(MoveRaycasterTest, EachModeMovesTheToolByTheFingerWithinItsBounds) {
    struct Case {
        const char* name;
        Vector3 start;
        std::function<void(MoveRaycaster&)> configure;
        std::vector<Vector2> moves;  // one a frame, pixels
        Vector3 expected;
    };
    // The plain rows and the mapped rows differ when the finger rests. A plain tool at x -3 is
    // pulled to -1.25 by a zero move, while a mapped tool at x 5 stays put until something moves
    // it.
    const std::vector<Case> cases = {
        {"plain follows in world x and y", {0.0f, 1.0f, 2.0f}, {}, {{60.0f, 0.0f}, {0.0f, 120.0f}},
         {kStep, 1.0f + 2.0f * kStep, 2.0f}},
        {"plain is held inside its bounds", {1.45f, 1.8f, 2.0f}, {}, {{120.0f, 120.0f}}, {1.5f, 1.85f, 2.0f}},
        {"plain pulls a tool in without a move", {-3.0f, 0.0f, 2.0f}, {}, {{0.0f, 0.0f}}, {-1.25f, 0.75f, 2.0f}},
        {"limb bounds are narrower", {0.0f, 1.0f, 2.0f},
         [](MoveRaycaster& t) { t.forLimbs = true; }, {{600.0f, 600.0f}}, {0.7f, 1.35f, 2.0f}},
        {"limb lower bounds", {0.0f, 1.0f, 2.0f},
         [](MoveRaycaster& t) { t.forLimbs = true; }, {{-600.0f, -600.0f}}, {-0.45f, 0.25f, 2.0f}},
        {"speed scales the move", {0.0f, 1.0f, 2.0f},
         [](MoveRaycaster& t) { t.dragSpeed = 0.3f; }, {{60.0f, 0.0f}}, {3.0f * kStep, 1.0f, 2.0f}},
        {"axis-mapped: horizontal drives z, inverted", {0.0f, 1.0f, 2.0f},
         [](MoveRaycaster& t) {
             // Sixty pixels right take z from 2.0 to 1.9 and sixty up take y from 1.0 to 1.1. The
             // wide ranges keep clamping out of the result, so only the mapping and the sign are
             // tested.
             t.changeAxes = true;
             t.horizontalAffects = MoveRaycaster::Direction::Zaxis;
             t.invertHorizontal = true;
             t.clampZAxis = {-10.0f, 10.0f};
             t.clampYAxis = {-10.0f, 10.0f};
         },
         {{60.0f, 60.0f}}, {0.0f, 1.0f + kStep, 2.0f - kStep}},
        {"axis-mapped: inverted vertical, clamped", {0.0f, 1.0f, 2.0f},
         [](MoveRaycaster& t) {
             // Sixty pixels up, inverted, would bring y to 0.9; the lower bound of 0.95 stops it
             // first.
             t.changeAxes = true;
             t.invertVertical = true;
             t.clampYAxis = {0.95f, 2.0f};
         },
         {{0.0f, 60.0f}}, {0.0f, 0.95f, 2.0f}},
        {"axis-mapped: both movements on one axis add", {0.0f, 1.0f, 2.0f},
         [](MoveRaycaster& t) {
             // Both directions drive x, so 60 and 120 pixels give 0.1 + 0.2 = 0.3 in a single
             // frame, and y keeps its start value.
             t.changeAxes = true;
             t.horizontalAffects = MoveRaycaster::Direction::Xaxis;
             t.verticalAffects = MoveRaycaster::Direction::Xaxis;
             t.clampXAxis = {-10.0f, 10.0f};
         },
         {{60.0f, 120.0f}}, {3.0f * kStep, 1.0f, 2.0f}},
        {"axis-mapped: no clamp without a move", {5.0f, 1.0f, 2.0f},
         [](MoveRaycaster& t) { t.changeAxes = true; }, {{0.0f, 0.0f}}, {5.0f, 1.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveRaycaster* tool = MakeTool(c.start, c.configure);
        Press(kCentre);
        for (const Vector2& move : c.moves) MoveBy(move);
        ExpectNear(tool->GetTransform()->Position(), c.expected);
        Lift();
        // Checked again after the release, which must neither add a step nor send the tool back to
        // its start.
        ExpectNear(tool->GetTransform()->Position(), c.expected);
        // Removed before the next case, so that only one tool answers the finger.
        Destroy(tool->GetGameObject());
        Frames(1);
    }
}

TEST_F(MoveRaycasterTest, TheOrbitModeTurnsTowardItsTargetAndMovesOnlyOnAChosenVerticalAxis) {
    GameObject* doll = GameObject::Create("Doll");
    doll->GetTransform()->SetPosition({0.0f, 1.0f, 3.0f});
    // Small and far from the centre, so the press below does not land on it; the test writes its
    // delta directly.
    auto* drag = Add<Glimmora::DragInput_UI>("DragArea", canvasObject, {400.0f, 800.0f}, {10.0f, 10.0f});
    auto* orbit = GameObject::Create("Orbit")->AddComponent<RaycasterRotateAround>();
    orbit->input = drag;
    struct Case {
        const char* name;
        bool changeAxes;
        bool invertVertical;
        float expectedY;
    };
    // A vertical delta of 6 moves the tool by 6 x 1/60 x 0.1 = 0.01, so y ends at 1.01, or at 0.99
    // when inverted.
    const std::vector<Case> cases = {
        {"without mapped axes it only turns", false, false, 1.0f},
        {"a mapped vertical axis follows the drag area", true, false, 1.0f + 6.0f * kFrame * 0.1f},
        {"inverted", true, true, 1.0f - 6.0f * kFrame * 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveRaycaster* tool = MakeTool({1.0f, 1.0f, 1.0f}, [&](MoveRaycaster& t) {
            t.rotateAroundObj = true;
            t.changeAxes = c.changeAxes;
            t.invertVertical = c.invertVertical;
            t.lookAtObj = doll->GetTransform();
            t.rotateAroundScriptRef = orbit;
            t.clampYAxis = {0.0f, 5.0f};
        });
        Press(kCentre);
        // Set before the step that reads it and zeroed afterwards, so the drag counts for one
        // frame and the release adds nothing.
        drag->delta = {0.0f, 6.0f};
        MoveBy({300.0f, 300.0f});  // the finger itself moves nothing in this mode
        drag->delta = {0.0f, 0.0f};
        const Transform* transform = tool->GetTransform();
        ExpectNear(transform->Position(), {1.0f, c.expectedY, 1.0f});
        // Turning alone does not count as activity: with no mapped axis the tool reports false
        // although the finger is down and dragging.
        EXPECT_EQ(tool->Activated(), c.changeAxes);
        // Measured from the position after the move, since that is where the tool must be facing
        // from. A dot product above 0.999 allows about 2.6 degrees of error.
        const Vector3 toDoll = glm::normalize(doll->GetTransform()->Position() - transform->Position());
        EXPECT_GT(glm::dot(transform->Forward(), toDoll), 0.999f) << "faces what it circles";
        Lift();
        Destroy(tool->GetGameObject());
        Frames(1);
    }
}

// Two similar states are told apart here. The isActivated field follows a valid hold, while
// Activated() also needs movement, so it is false after the zero move and true after 30 pixels.
TEST_F(MoveRaycasterTest, HoldingSwitchesTheToolsEffectsOnAndTheEndOfEveryPressSwitchesThemOff) {
    auto* anim = GameObject::Create("Anim")->AddComponent<Animator>(
        Glimmora::Testing::TriggerController({"move", "stop"}));
    auto* particles = GameObject::Create("FX")->AddComponent<ParticleSystem>();
    // Stopped by hand, so that emission seen later must come from the press.
    particles->Stop();
    auto* box = GameObject::Create("Body")->AddComponent<BoxCollider>();
    auto* painter = GameObject::Create("Painter")->AddComponent<PaintHitBetween>();
    MoveRaycaster* tool = MakeTool({0.0f, 1.0f, 2.0f}, [&](MoveRaycaster& t) {
        t.objAnim = anim;
        t.particleFX = particles;
        t.collider = box;
        t.paintHitBetween = painter;
    });
    EXPECT_FALSE(painter->Enabled()) << "the painter is off until the tool is held";
    // Start-up is not expected to switch the collider off as it does the painter, so the test does
    // it to make the press's effect visible.
    box->SetEnabled(false);

    struct Case {
        const char* name;
        Vector2 pressAt;
        bool activates;
    };
    const std::vector<Case> cases = {
        {"a press on the scene", kCentre, true},
        {"a press on the interface", {150.0f, 150.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A trigger left set by the case before would still read as true, and the check after the
        // press would then say nothing about this press.
        anim->ResetTrigger("move");
        anim->ResetTrigger("stop");
        Press(c.pressAt);
        // Gives the tool a held frame without movement, which is enough for the effects to start.
        MoveBy({0.0f, 0.0f});
        EXPECT_EQ(tool->isActivated, c.activates);
        EXPECT_EQ(painter->Enabled(), c.activates);
        EXPECT_EQ(box->Enabled(), c.activates);
        EXPECT_EQ(particles->IsEmitting(), c.activates);
        EXPECT_EQ(anim->GetBool("move"), c.activates);
        EXPECT_EQ(haptics->isCallOnce, c.activates);
        EXPECT_FALSE(tool->Activated()) << "no movement yet";
        MoveBy({30.0f, 0.0f});
        EXPECT_EQ(tool->Activated(), c.activates);

        box->SetEnabled(true);  // something else switched it on: the release still switches it off
        Lift();
        EXPECT_FALSE(tool->isActivated);
        EXPECT_FALSE(tool->Activated());
        EXPECT_FALSE(painter->Enabled());
        EXPECT_FALSE(box->Enabled());
        EXPECT_FALSE(particles->IsEmitting());
        // Expected after the interface press too: the release runs the whole switch-off even when
        // the press started nothing.
        EXPECT_TRUE(anim->GetBool("stop"));
        EXPECT_FALSE(haptics->isCallOnce);
    }
}

TEST_F(MoveRaycasterTest, AToolSwitchedOffWhileHeldLetsGoOfEverything) {
    auto* painter = GameObject::Create("Painter")->AddComponent<PaintHitBetween>();
    auto* particles = GameObject::Create("FX")->AddComponent<ParticleSystem>();
    MoveRaycaster* tool = MakeTool({0.0f, 1.0f, 2.0f}, [&](MoveRaycaster& t) {
        t.paintHitBetween = painter;
        t.particleFX = particles;
    });
    Press(kCentre);
    MoveBy({30.0f, 0.0f});
    ASSERT_TRUE(painter->Enabled());
    // The checks follow with no frame in between, so the letting go has to happen during the
    // disabling itself and not in a later update.
    tool->SetEnabled(false);
    EXPECT_FALSE(painter->Enabled()) << "no painting without a finger on the tool";
    EXPECT_FALSE(particles->IsEmitting());
    EXPECT_FALSE(haptics->isCallOnce);
    EXPECT_FALSE(tool->isActivated);

    // The finger is still down here. If the old press still counted, the 60 pixels below would
    // shift the tool by 0.1; it takes a new press to drive it again.
    tool->SetEnabled(true);
    const Vector3 before = tool->GetTransform()->Position();
    MoveBy({60.0f, 0.0f});
    ExpectNear(tool->GetTransform()->Position(), before);  // the old press no longer drives it
    EXPECT_FALSE(painter->Enabled());
    Lift();
}

TEST_F(MoveRaycasterTest, TheForwardRayKeepsItsLastHit) {
    auto* wall = GameObject::Create("Wall")->AddComponent<BoxCollider>();
    // Centred at z 6 and one unit deep, the wall has its near face at 5.5, and its sides lie at x
    // -0.5 and 0.5.
    wall->GetTransform()->SetPosition({0.0f, 1.0f, 6.0f});
    wall->size = {1.0f, 1.0f, 1.0f};
    MoveRaycaster* tool = MakeTool({0.0f, 1.0f, 2.0f});
    Press(kCentre);
    MoveBy({0.0f, 0.0f});
    ASSERT_EQ(tool->HitInfo().GetCollider(), wall);
    EXPECT_NEAR(tool->HitInfo().point.z, 5.5f, 1e-4f);
    MoveBy({240.0f, 0.0f});  // x 0.4: still before the wall
    MoveBy({300.0f, 0.0f});  // x 0.9: past its edge
    EXPECT_EQ(tool->HitInfo().GetCollider(), wall) << "a miss keeps the previous hit";
    EXPECT_NEAR(tool->HitInfo().point.x, 0.4f, 1e-3f);
    Lift();

    // Moved by hand with no finger down. The stored hit stays at x 0.4 until alwaysRaycast lets
    // the idle tool cast, and then it becomes 0.2.
    tool->GetTransform()->SetPosition({0.2f, 1.0f, 2.0f});
    Frames(1);
    EXPECT_NEAR(tool->HitInfo().point.x, 0.4f, 1e-3f) << "not cast while idle";
    tool->alwaysRaycast = true;
    Frames(1);
    EXPECT_NEAR(tool->HitInfo().point.x, 0.2f, 1e-3f);
}

TEST_F(MoveRaycasterTest, NothingHappensWhileTheIntroStatePlays) {
    auto* controller = Glimmora::Testing::TriggerController({"move", "stop"});
    // The copied state gets a new name and the hash made from that name, since a state can be
    // looked up by either. It goes to the front so that the animator begins in it.
    AnimatorState intro = controller->layers[0].states[0];
    intro.name = "Intro";
    intro.hash = Animator::StringToHash("Intro");
    controller->layers[0].states.insert(controller->layers[0].states.begin(), intro);
    auto* anim = GameObject::Create("Anim")->AddComponent<Animator>(controller);
    MoveRaycaster* tool = MakeTool({0.0f, 1.0f, 2.0f}, [&](MoveRaycaster& t) {
        t.waitForIntroAnim = true;
        t.objAnim = anim;
        t.animStateToWaitFor = "Intro";
    });
    Press(kCentre);
    // Would move the tool to x 0.1 if the intro did not block it.
    MoveBy({60.0f, 0.0f});
    ExpectNear(tool->GetTransform()->Position(), {0.0f, 1.0f, 2.0f});
    EXPECT_TRUE(tool->WaitForIntro());
    Lift();
    // The frame after the change lets the tool notice that the intro is over before the next
    // press; no finger is needed for that.
    anim->Play("Idle");
    Frames(1);
    EXPECT_FALSE(tool->WaitForIntro());
    Press(kCentre);
    MoveBy({60.0f, 0.0f});
    ExpectNear(tool->GetTransform()->Position(), {kStep, 1.0f, 2.0f});
    Lift();
}

// The edges have a small margin: x 0.195 and 0.405 count as inside a zone from 0.2 to 0.4, while
// 0.42 does not. The zone's z range is 0 to 0 and the tool stays at z 2, so z does not decide the
// result in this set-up.
TEST_F(MoveRaycasterTest, TheActivationZoneIsTestedAfterEachMappedMoveAndClearedAtRelease) {
    MoveRaycaster* tool = MakeTool({0.0f, 1.0f, 2.0f}, [](MoveRaycaster& t) {
        t.changeAxes = true;
        t.useActivateZones = true;
        t.clampXAxis = {-5.0f, 5.0f};
        t.clampYAxis = {-5.0f, 5.0f};
    });
    tool->DefineActivationZone({0.2f, 0.0f, 0.0f}, {0.4f, 2.0f, 0.0f});
    struct Case {
        float moveX;
        bool inside;  // local x after the move: 0.1, 0.195 (within the margin), 0.3, 0.405 (within it), 0.42
    };
    const std::vector<Case> cases = {{60.0f, false}, {57.0f, true}, {63.0f, true}, {63.0f, true}, {9.0f, false}};
    Press(kCentre);
    for (const Case& c : cases) {
        SCOPED_TRACE(tool->GetTransform()->LocalPosition().x);
        MoveBy({c.moveX, 0.0f});
        EXPECT_EQ(tool->InActivateZone(), c.inside);
    }
    // Back to x 0.32, well inside. The release then clears the flag although the tool has not left
    // the zone.
    MoveBy({-60.0f, 0.0f});
    ASSERT_TRUE(tool->InActivateZone());
    Lift();
    EXPECT_FALSE(tool->InActivateZone());
}

TEST_F(MoveRaycasterTest, SnappingAndClampOverrides) {
    MoveRaycaster* tool = MakeTool({0.3f, 1.2f, 2.0f}, [](MoveRaycaster& t) { t.changeAxes = true; });
    // The ranges come in the order x, y, z. The tool's y of 1.2 is already above the new limit,
    // and the next mapped move brings it down to 0.5.
    tool->OverrideClamp({-1.0f, 1.0f}, {0.0f, 0.5f}, {2.0f, 3.0f});
    EXPECT_EQ(tool->ClampYAxis(), Vector2(0.0f, 0.5f));
    Press(kCentre);
    MoveBy({0.0f, 60.0f});
    EXPECT_NEAR(tool->GetTransform()->Position().y, 0.5f, 1e-5f);
    Lift();
    // Returns to the starting position even though its y of 1.2 lies outside the overridden range,
    // so snapping is not clamped.
    tool->SnapToOrigin();
    ExpectNear(tool->GetTransform()->Position(), {0.3f, 1.2f, 2.0f});
}

TEST_F(MoveRaycasterTest, FacingAwayFromTheCameraPointsForwardAlongTheViewLine) {
    MoveRaycaster* tool = MakeTool({1.0f, 1.0f, 0.0f}, [](MoveRaycaster& t) { t.faceAwayFromCamera = true; });
    Frames(1);
    // The direction from the camera to the tool; a dot product above 0.9999 allows less than one
    // degree of error. No press is made, so the facing does not depend on a hold.
    const Vector3 away = glm::normalize(Vector3(1.0f, 1.0f, 0.0f) - Vector3(0.0f, 1.0f, -5.0f));
    EXPECT_GT(glm::dot(tool->GetTransform()->Forward(), away), 0.9999f);
}

TEST_F(MoveRaycasterTest, ThePivotTurnsByHorizontalDragsWithinItsBounds) {
    auto* drag = Add<Glimmora::DragInput_UI>("DragArea", canvasObject, {400.0f, 800.0f}, {10.0f, 10.0f});
    struct Case {
        const char* name;
        bool disableClamp;
        float dragX;  // held for every frame
        int frames;
        float angle;  // the target angle reached
    };
    // Each frame turns the target by a quarter degree per unit of drag, with the sign reversed.
    // Ten frames at 4 give -10, and ten at 40 give -100, which the clamp cuts to -45.
    const std::vector<Case> cases = {
        {"a drag to the right turns it negatively", false, 4.0f, 10, -10.0f},
        {"bounded at -45", false, 40.0f, 10, -45.0f},
        {"bounded at 45", false, -40.0f, 10, 45.0f},
        {"unbounded when the clamp is off", true, 40.0f, 10, -100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* pivot = GameObject::Create("Pivot");
        auto* orbit = GameObject::Create("Orbit")->AddComponent<RaycasterRotateAround>();
        orbit->targetLook = pivot->GetTransform();
        orbit->input = drag;
        orbit->disableClamp = c.disableClamp;
        drag->delta = {c.dragX, 0.0f};
        Frames(c.frames);
        // Cleared before the settling frames, or the target would go on turning while the pivot
        // catches up.
        drag->delta = {0.0f, 0.0f};
        EXPECT_NEAR(orbit->angle, c.angle, 1e-4f);
        Frames(120);  // the smoothing settles
        const Vector3 forward = pivot->GetTransform()->Forward();
        // The yaw is read back from the forward vector, where straight along z is 0. This gives a
        // value from -180 to 180, so the expected angle is wrapped into the same range; -100 stays
        // as it is.
        const float reached = glm::degrees(std::atan2(forward.x, forward.z));
        const float expected = std::remainder(c.angle, 360.0f);
        EXPECT_NEAR(reached, expected, 0.5f);
        // Both go before the next case, since each orbit reads the same drag area.
        Destroy(pivot);
        Destroy(orbit->GetGameObject());
        Frames(1);
    }
}

}  // namespace
