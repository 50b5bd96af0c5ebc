/*
 * Checks how a finger drag becomes a turn of the doll: touches go through the UI to a drag
 * surface, and a rotator reads the surface's delta on each physics step and turns its target and a
 * list of followers. The first two tests play scripted touches, while the clamp, axis and swerve
 * tests write the delta directly and so depend only on the code that reads it. Frames run at
 * kFixedStep hold one physics step each, so an expected angle can be worked out per frame. The
 * last test feeds the same surface to a progress counter instead.
 */
#include "core/DragInput_UI.h"
#include "core/RotateObject.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "core/SwerveToProgress.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "shop/ShopBrain.h"
#include "tests/core/AnimatorStandIn.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Glimmora::DragInput_UI;
using Glimmora::RotateObject;
using Glimmora::Testing::UITest;

namespace {

constexpr double kFixedStep = 0.02;  // one physics step per frame

class DragRotationTest : public UITest {
protected:
    // The rotator knows the surface only through its input reference, so a test can write
    // surface->delta and see the doll turn without any touch.
    DragRotationTest() {
        surface = AddOnImage<DragInput_UI>("DragArea", canvasObject, {0.0f, 0.0f}, {1080.0f, 1920.0f});
        rotate = GameObject::Create("Turner")->AddComponent<RotateObject>();
        doll = GameObject::Create("Doll")->GetTransform();
        rotate->target = doll;
        rotate->input = surface;
        Frames(1);  // started: physics steps reach it from now on
    }
    DragInput_UI* surface = nullptr;
    RotateObject* rotate = nullptr;
    Transform* doll = nullptr;
};

TEST_F(DragRotationTest, TheDragVectorFollowsTheFingerRestsWithItAndClearsAtTheEnd) {
    // 200 pixels right in four frames, then two frames at rest before the release.
    const int64_t last = Driver().Drag({440.0f, 960.0f}, {640.0f, 960.0f}, 4, 2);
    // One sample per frame, taken after the step: index 0 is the press, 1 to 4 the moves, 5 and 6
    // the rests and 7 the release.
    std::vector<Vector2> seen;
    std::vector<bool> held;
    while (runtime->frameCount < last) {
        runtime->Step();
        seen.push_back(surface->delta);
        held.push_back(surface->dragging);
    }
    ASSERT_EQ(seen.size(), 8u);  // press, four moves, two rests, release
    EXPECT_EQ(seen[0], Vector2(0.0f, 0.0f)) << "a press is no drag";
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(seen[i], Vector2(5.0f, 0.0f)) << "50 pixels x 0.1, frame " << i;
        EXPECT_TRUE(held[i]);
    }
    // Index 6 is the second frame without movement, so the last delta is held and not cleared by a
    // still finger. Only the release brings it back to zero.
    EXPECT_EQ(seen[6], Vector2(5.0f, 0.0f)) << "kept while the finger rests";
    EXPECT_EQ(surface->x(), 0.0f);
    EXPECT_EQ(seen.back(), Vector2(0.0f, 0.0f));
    EXPECT_FALSE(held.back());
}

TEST_F(DragRotationTest, ASurfaceSwitchedOffMidDragLeavesNoDragBehind) {
    const int64_t press = Driver().NextFrame();
    Driver().Press({440.0f, 960.0f}, 0, press);
    // The 100 pixel move leaves a delta that is not zero, which gives the switch-off below
    // something to clear.
    Driver().Move({540.0f, 960.0f}, 0, press + 1);
    RunThrough(press + 1);
    ASSERT_TRUE(surface->dragging);
    surface->GetGameObject()->SetActive(false);  // no end of drag reaches it now
    // Plays a whole motionless touch, release included, while the surface is inactive and cannot
    // receive it.
    RunThrough(Driver().Drag({540.0f, 960.0f}, {540.0f, 960.0f}, 1));
    surface->GetGameObject()->SetActive(true);
    EXPECT_FALSE(surface->dragging);
    EXPECT_EQ(surface->delta, Vector2(0.0f, 0.0f));
    const Quaternion before = doll->Rotation();
    // Five physics steps, since the rotator applies the delta on every one: a leftover value would
    // add up to a clear turn.
    Frames(5, kFixedStep);
    EXPECT_EQ(doll->Rotation(), before) << "the doll does not keep turning by itself";
}

TEST_F(DragRotationTest, EachPhysicsStepTurnsByTheDragAboutTheAxesChosen) {
    // A row fills every setting the loop writes, so no row depends on what the one before it left
    // behind. The angle is the turn after exactly one physics step.
    struct Case {
        const char* name;
        Vector2 delta;
        bool x, y, invertX, invertY, normalized;
        float sensitivity;
        float degrees;  // expected turn, about `axis`
        Vector3 axis;
    };
    // With both axes on, a drag of (0, 2) gives 2 degrees about x. With y off the length of the
    // drag counts, so (3, 4) gives 5 degrees. With normalized input the sensitivity row gives 2 x
    // 2.5 = 5. In the last row the axis has no effect, because a turn of 0 degrees is the identity
    // about any axis.
    const std::vector<Case> cases = {
        {"up turns about x", {0.0f, 2.0f}, true, true, false, false, false, 1.0f, 2.0f, Vectors::Right},
        {"right turns about -y", {3.0f, 0.0f}, true, true, false, false, false, 1.0f, 3.0f, Vectors::Down},
        {"inverted y", {3.0f, 0.0f}, true, true, false, true, false, 1.0f, 3.0f, Vectors::Up},
        {"inverted x", {0.0f, 2.0f}, true, true, true, false, false, 1.0f, 2.0f, Vectors::Left},
        {"without y the whole drag turns about x", {3.0f, 4.0f}, true, false, false, false, false, 1.0f, 5.0f, Vectors::Right},
        {"sensitivity scales the angle", {0.0f, 2.0f}, true, true, false, false, true, 2.5f, 5.0f, Vectors::Right},
        {"no axis chosen: no turn", {3.0f, 4.0f}, false, false, false, false, false, 1.0f, 0.0f, Vectors::Up},
    };
    Transform* follower = GameObject::Create("Shadow")->GetTransform();
    // The empty second entry makes sure that a step copes with a list slot that points to nothing.
    rotate->targetList = {follower, Ref<Transform>()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Turns add up from step to step, so both objects go back to identity before the next row
        // is measured.
        doll->SetRotation(Rotations::Identity());
        follower->SetRotation(Rotations::Identity());
        rotate->x = c.x;
        rotate->y = c.y;
        rotate->_x = c.invertX;
        rotate->_y = c.invertY;
        rotate->normalizedInput = c.normalized;
        rotate->sensitivity = c.sensitivity;
        surface->delta = c.delta;
        Frames(1, kFixedStep);
        const Quaternion expected = Rotations::AngleAxis(c.degrees, c.axis);
        // The angle between the two rotations is compared, not their components, which leaves room
        // for float rounding.
        EXPECT_LT(Rotations::Angle(doll->Rotation(), expected), 1e-3f);
        EXPECT_LT(Rotations::Angle(follower->Rotation(), expected), 1e-3f);
    }
}

TEST_F(DragRotationTest, AClampedTurnStaysStrictlyInsideItsBoundsAndCountsFromTheFirstStep) {
    rotate->clampRotation = true;
    rotate->clampY = {-10.0f, 10.0f};
    struct Case {
        float dragX;
        float angleAfter;  // rotationAngle, and the doll's turn about y
    };
    // A drag to the left turns about +y; the third step would reach 12, the fourth back to 0 is allowed.
    const std::vector<Case> cases = {{-3.0f, 3.0f}, {-3.0f, 6.0f}, {-6.0f, 6.0f}, {6.0f, 0.0f}, {-4.0f, 4.0f},
                                     {-6.0f, 4.0f} /* exactly 10 is outside */};
    // The rows build on each other, so their order matters. The angle goes 3, 6, then 6 + 6 = 12
    // is refused as a whole and it stays at 6 instead of stopping at 10. After 6 - 6 = 0 and 0 + 4
    // = 4, the step to 4 + 6 = 10 is refused too.
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        surface->delta = {cases[i].dragX, 0.0f};
        Frames(1, kFixedStep);
        EXPECT_NEAR(rotate->rotationAngle, cases[i].angleAfter, 1e-4f);
        EXPECT_LT(Rotations::Angle(doll->Rotation(), Rotations::AngleAxis(cases[i].angleAfter, Vectors::Up)), 1e-3f);
    }
    // The test never sets this flag itself, but it has to be on after clamped steps.
    EXPECT_TRUE(rotate->normalizedInput);
}

TEST_F(DragRotationTest, TheShopOrTheEndOfTheCustomizationTurnsTheTargetBack) {
    doll->SetRotation(Rotations::AngleAxis(40.0f, Vectors::Up));
    GameObject* managerObject = GameObject::Create("StepsManager");
    // The object is inactive before the component is added, and the instance is set by hand: the
    // test needs the manager only for its flag.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<Glimmora::StepsManager>();
    Glimmora::StepsManager::instance = manager;

    auto* shop = GameObject::Create("Shop")->AddComponent<Glimmora::ShopBrain>();
    rotate->ShopBrain = shop;
    // Both sources are present here. The manager's flag must be neither acted on nor cleared while
    // a shop is assigned.
    manager->endSecondPart = true;
    Frames(1, kFixedStep);
    EXPECT_TRUE(manager->endSecondPart) << "with a shop, only the shop's request counts";
    EXPECT_GT(Rotations::Angle(doll->Rotation(), Rotations::Identity()), 39.0f);
    // The request works once: the rotator clears it in the step that turns the target back, and
    // the turn is complete in that one step.
    shop->rotateBack = true;
    Frames(1, kFixedStep);
    EXPECT_FALSE(shop->rotateBack);
    EXPECT_EQ(Rotations::Angle(doll->Rotation(), Rotations::Identity()), 0.0f);

    doll->SetRotation(Rotations::AngleAxis(40.0f, Vectors::Up));
    // Without a shop the manager's flag counts. It is still true from above, so this one frame
    // must both use it up and reset the doll.
    rotate->ShopBrain = Ref<Glimmora::ShopBrain>();
    Frames(1, kFixedStep);
    EXPECT_FALSE(manager->endSecondPart);
    EXPECT_EQ(Rotations::Angle(doll->Rotation(), Rotations::Identity()), 0.0f);
}

TEST_F(DragRotationTest, SwerveProgressGrowsWithTheDragAndEndsTheTutorialFromFiveHundredths) {
    auto* hand = GameObject::Create("Hand")->AddComponent<Animator>(Glimmora::Testing::TriggerController({"EndTutorial"}));
    auto* swerve = GameObject::Create("Swerve")->AddComponent<Glimmora::SwerveToProgress>();
    swerve->input = surface;
    swerve->TutorialAnim = hand;
    std::vector<float> reported;
    // The callback writes to a local vector by reference, so frames may run only while that vector
    // exists.
    swerve->step.Add([&](float value) { reported.push_back(value); });

    surface->delta = {3.0f, 4.0f};
    Frames(1, 0.02);
    // The drag (3, 4) has length 5, and 0.5 x 5 x 0.02 seconds gives 0.05.
    EXPECT_NEAR(swerve->progress, 0.5f * 5.0f * 0.02f, 1e-6f);

    // A zero drag adds nothing, so progress stays at the values written by hand on either side of
    // the limit.
    surface->delta = {0.0f, 0.0f};
    swerve->progress = 0.049f;
    Frames(2);
    EXPECT_FALSE(hand->GetBool("EndTutorial"));
    swerve->progress = 0.05f;
    Frames(1);
    EXPECT_TRUE(hand->GetBool("EndTutorial"));
    hand->ResetTrigger("EndTutorial");
    Frames(1);
    EXPECT_TRUE(hand->GetBool("EndTutorial")) << "set again every frame";
    // The frames add up to 1 + 2 + 1 + 1 = 5: the value is reported once per frame, even when the
    // drag is zero.
    EXPECT_EQ(reported.size(), 5u);
    EXPECT_FLOAT_EQ(reported.back(), 0.05f);
}

}  // namespace
