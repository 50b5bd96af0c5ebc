/*
 * Exercises small components that move, fade, toggle or detach objects, each in a short scene of
 * its own. Several act at the moment they are enabled, so those tests deactivate the object, add
 * and configure the component, and only then activate it; otherwise it would run with unset
 * fields. The checks either follow at once or after enough frames for the motion to finish.
 */
#include "core/DOFadeCanvasTransition.h"
#include "core/DOPunchScaleOnEnable.h"
#include "core/DOYoyoMovementOnEnable.h"
#include "core/LookAtCam.h"
#include "core/Monostable.h"
#include "core/MoveToAnchor.h"
#include "core/NegativeToggle.h"
#include "core/ScrollingScript.h"
#include "core/SpinObject.h"
#include "core/Unparent.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Tweens.h"
#include "engine/UIScrollRect.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

using namespace Engine;
using namespace Glimmora;
using Glimmora::Testing::UITest;

namespace {

class SmallMotionComponentsTest : public UITest {};

TEST_F(SmallMotionComponentsTest, ASpinTurnsItsTargetSteadilyAboutItsOwnAxes) {
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->GetTransform()->SetEulerAngles({0.0f, 0.0f, 90.0f});  // its own y axis is the world's -x
    auto* spin = GameObject::Create("Spinner")->AddComponent<SpinObject>();
    spin->targetObject = wheel;
    spin->rotationPerSecond = {0.0f, 90.0f, 0.0f};
    Frames(1, 0.02);  // start
    EXPECT_NEAR(spin->originalRotation.z, 90.0f, 1e-3f);
    // Taken after the starting frame, so only the following second of turning is measured.
    const Quaternion start = wheel->GetTransform()->Rotation();
    Frames(50, 0.02);  // one second of physics steps
    // Multiplying on the right turns about the wheel's own axis. The reverse order would turn
    // about the world's y axis and end in a different pose.
    const Quaternion expected = start * Rotations::AngleAxis(90.0f, Vectors::Up);
    EXPECT_LT(Rotations::Angle(wheel->GetTransform()->Rotation(), expected), 0.05f);
}

TEST_F(SmallMotionComponentsTest, ABillboardFacesTheMainCamera) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    // The sign is given no camera, so the tag is what marks this one as the main camera.
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    cameraObject->GetTransform()->SetPosition({3.0f, 0.0f, -4.0f});
    auto* sign = GameObject::Create("Sign")->AddComponent<LookAtCam>();
    Frames(2, 0.02);
    // The camera is 5 units away at (3, 0, -4), so the unit vector towards it is (0.6, 0, -0.8).
    EXPECT_LT(glm::distance(sign->GetTransform()->Forward(), Vector3(0.6f, 0.0f, -0.8f)), 1e-4f);
}

TEST_F(SmallMotionComponentsTest, TheAnchorSnapCopiesTheAnchoredPositionWhenEnabled) {
    RectTransform* marker = Place("Marker", canvasObject, {120.0f, -40.0f}, {10.0f, 10.0f});
    RectTransform* badge = Place("Badge", canvasObject, {0.0f, 0.0f}, {10.0f, 10.0f});
    badge->GetGameObject()->SetActive(false);
    badge->GetGameObject()->AddComponent<MoveToAnchor>()->anchor = marker;
    badge->GetGameObject()->SetActive(true);
    // No frame has run since the activation, so the copy has to happen while enabling.
    EXPECT_EQ(badge->AnchoredPosition(), Vector2(120.0f, -40.0f));
}

TEST_F(SmallMotionComponentsTest, TheYoyoBobsOneAxisAndEnablingAgainStartsNoSecondLoop) {
    GameObject* arrow = GameObject::Create("Arrow");
    arrow->SetActive(false);
    auto* yoyo = arrow->AddComponent<DOYoyoMovementOnEnable>();
    yoyo->xAxis = true;
    yoyo->yAxis = true;  // x wins
    yoyo->endValue = 1.0f;
    yoyo->moveDuration = 0.5f;
    arrow->SetActive(true);
    // Ten frames leave the arrow a third of the way through a swing of 0.5 seconds, so enabling
    // again happens away from its starting point.
    Frames(10);
    arrow->SetActive(false);
    Frames(3);
    arrow->SetActive(true);
    // Both extremes start at the opposite end, so the checks pass only if the arrow really reaches
    // each side.
    float lowest = 1.0f;
    float highest = 0.0f;
    // A swing out and back takes 60 frames, so this covers two full rounds.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        const Vector3 p = arrow->GetTransform()->LocalPosition();
        EXPECT_EQ(p.y, 0.0f);
        lowest = std::min(lowest, p.x);
        highest = std::max(highest, p.x);
    }
    EXPECT_LT(lowest, 0.01f) << "the loop still swings all the way back to where it began";
    EXPECT_GT(highest, 0.99f);
    // A second loop would leave two tweens fighting over the same position.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(SmallMotionComponentsTest, APunchRestartedMidwayStillEndsAtTheObjectsOwnScale) {
    GameObject* button = GameObject::Create("Button");
    button->SetActive(false);
    button->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* punch = button->AddComponent<DOPunchScaleOnEnable>();
    punch->scaleDuration = 0.5f;
    punch->scaleMultiplier = 0.5f;
    button->SetActive(true);
    float widest = 0.0f;
    // Seven frames are about 0.12 of the 0.5 seconds, so the punch is still running when it is
    // interrupted.
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        widest = std::max(widest, std::abs(button->GetTransform()->LocalScale().x - 2.0f));
    }
    EXPECT_GT(widest, 0.1f) << "it punches";
    button->SetActive(false);
    button->SetActive(true);  // again, mid-punch
    Frames(60);
    // A restart that took the scale of that moment as the resting one would end away from 2.
    EXPECT_EQ(button->GetTransform()->LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(SmallMotionComponentsTest, TheCanvasTransitionFadesInWhenEnabledAndOutWhenDisabled) {
    GameObject* panel = Place("Panel", canvasObject, {0.0f, 0.0f}, {100.0f, 100.0f})->GetGameObject();
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    panel->SetActive(false);
    auto* fade = panel->AddComponent<DOFadeCanvasTransition>();
    fade->canvasGroup = group;
    panel->SetActive(true);
    // 0.15 seconds is mid-fade; after the 15 frames below, 0.4 seconds in all, the fade is
    // complete.
    Frames(9);
    EXPECT_GT(group->Alpha(), 0.1f);
    EXPECT_LT(group->Alpha(), 0.9f);
    Frames(15);
    EXPECT_EQ(group->Alpha(), 1.0f);
    panel->SetActive(false);
    // The panel is inactive during these frames, so the fade out must not depend on the panel
    // being updated.
    Frames(25);
    EXPECT_EQ(group->Alpha(), 0.0f);
}

TEST_F(SmallMotionComponentsTest, TheEdgeDetectorReportsOnlyChanges) {
    Monostable edge;
    std::vector<bool> edges;
    edge.onEdgeUpdate.Add([&](bool value) { edges.push_back(value); });
    // The first true counts as a change, so the detector starts out as false. Repeats are dropped,
    // and setting true once more below adds nothing.
    for (bool value : {true, true, false, false, true}) edge.Update(value);
    edge.SetMonostable(true);
    EXPECT_EQ(edges, (std::vector<bool>{true, false, true}));
}

TEST_F(SmallMotionComponentsTest, TheNegativeToggleShowsTheOppositeOfItself) {
    GameObject* hint = GameObject::Create("Hint");
    GameObject* owner = GameObject::Create("Toggle");
    owner->SetActive(false);
    // The empty reference checks that missing entries in the list are skipped.
    owner->AddComponent<NegativeToggle>()->negativeObjects = {hint, Ref<GameObject>()};
    owner->SetActive(true);
    EXPECT_FALSE(hint->ActiveSelf());
    owner->SetActive(false);
    EXPECT_TRUE(hint->ActiveSelf());
}

TEST_F(SmallMotionComponentsTest, TheScrollPinHoldsTheViewAtTheBottom) {
    auto* scroll = AddOnImage<UI::ScrollRect>("Chat", canvasObject, {0.0f, 0.0f}, {400.0f, 400.0f});
    // The content is 600 taller than the view; without that excess there would be nothing to
    // scroll.
    RectTransform* content = Place("Content", scroll->GetGameObject(), {0.0f, 0.0f}, {400.0f, 1000.0f});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->GetGameObject()->AddComponent<ScrollingScript>();
    // 1 is the top and 0 the bottom, so the view starts as far as possible from where it has to be
    // held.
    scroll->SetVerticalNormalizedPosition(1.0f);
    Frames(1);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(SmallMotionComponentsTest, UnparentingKeepsTheWorldPlacement) {
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
    holder->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    GameObject* piece = GameObject::Create("Piece", holder);
    piece->GetTransform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    piece->SetActive(false);
    piece->AddComponent<Unparent>();
    piece->SetActive(true);
    EXPECT_EQ(piece->GetTransform()->Parent(), nullptr);
    // The holder's scale doubles the local offset: (1, 2, 3) + 2 * (1, 0, 0) = (3, 2, 3). Keeping
    // the local position instead would put the piece at (1, 0, 0).
    EXPECT_EQ(piece->GetTransform()->Position(), Vector3(3.0f, 2.0f, 3.0f));
}

}  // namespace
