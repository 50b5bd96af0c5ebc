// The limb repairs: dragging the guide sliders turns the broken bones back to their good pose, the grade follows
// the sliders, the step hands over once after the interstitial, and the broken angles the set-up records match the
// pose the doll arrives in (no jump at the first touch).
#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "doll/BodyPartsPoseProfile.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/RectTransform.h"
#include "minigames/FixingBodyPart_DragPoint.h"
#include "minigames/FixingBodyPart_Rotate.h"
#include "services/AdManager.h"
#include "tests/core/LevelFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

/// Degrees between two angles, the short way round.
float AngleGap(float a, float b) { return std::fabs(Engine::Mathf::DeltaAngle(a, b)); }

// Plain handles to objects that MakeSlider creates in the scene. Nothing here owns them, so they
// are good no longer than the runtime that holds the objects.
struct SliderObjects {
    GameObject* parts = nullptr;
    Engine::RectTransform* start = nullptr;
    Engine::RectTransform* end = nullptr;
    Engine::UI::Slider* slider = nullptr;
};

// Builds the tree Sliders > Parts > Start and End, with the slider itself under Start. Both
// positions are local to Parts, and because the slider is a child of Start, moving Start carries
// the slider along while End stays put.
SliderObjects MakeSlider(const Vector3& start, const Vector3& end) {
    SliderObjects s;
    GameObject* ui = GameObject::CreateWithTransform<Engine::RectTransform>("Sliders");
    s.parts = GameObject::CreateWithTransform<Engine::RectTransform>("Parts", ui);
    // The transform was created as a RectTransform, so the cast from the base pointer succeeds;
    // the calls below use the result without a null check.
    s.start = dynamic_cast<Engine::RectTransform*>(
        GameObject::CreateWithTransform<Engine::RectTransform>("Start", s.parts)->GetTransform());
    s.end = dynamic_cast<Engine::RectTransform*>(
        GameObject::CreateWithTransform<Engine::RectTransform>("End", s.parts)->GetTransform());
    s.start->SetLocalPosition(start);
    s.end->SetLocalPosition(end);
    s.slider = GameObject::CreateWithTransform<Engine::RectTransform>("Slider", s.start->GetGameObject())
                   ->AddComponent<Engine::UI::Slider>();
    return s;
}

class LimbRepairTest : public Testing::LevelTest {
protected:
    /// A level whose first repair step is made by `make` (inside the scene's build), between "Before" and "After".
    void BuildLevel(const std::function<void(DataContainer&)>& make) {
        // The container has its level data before `make` runs, so a set-up may fill in profiles
        // and call SetupRotation at once. "Before" is the step the level opens on, which is why
        // the tests call NextStep to reach the repair.
        auto* level = runtime->CreateOwned<LevelTemplate>();
        BuildMain(3, [&] {
            auto* container = GameObject::Create("DataContainer")->AddComponent<DataContainer>();
            container->_levelData = level;
            GameObject::Create("AdManager")->AddComponent<AdManager>();  // advertisements on, no SDK bridge
            AddStep("Before");
            make(*container);
            AddStep("After");
        });
        StartLevel();
    }
    // The angles given here are the good pose. A step is not told that pose in any other way, so a
    // bone must hold it while the step is being set up.
    Transform* Bone(const std::string& name, const Vector3& euler) {
        Transform* bone = GameObject::Create(name)->GetTransform();
        bone->SetLocalEulerAngles(euler);
        return bone;
    }
    // Queues a drag from a fixed screen point and runs frames until the driver has nothing left to
    // play. The limit of ten spare frames ends the wait even if the queue does not empty.
    void Drag(const Vector2& along, int frames) {
        auto& driver = runtime->Service<Engine::InputDriver>();
        const Vector2 from{540.0f, 900.0f};
        driver.Drag(from, from + along, frames, 0);
        runtime->StepUntil([&driver] { return !driver.HasPending(); }, frames + 10);
    }
    // The ASSERT leaves this helper alone, not the test that called it, so the checks after a
    // failed wait still run and may fail as well.
    void PlayUntil(const std::string& name) {
        runtime->StepUntil([&] { return CurrentName() == name; }, 900);
        ASSERT_EQ(CurrentName(), name);
    }
    float LastGrade() const {
        // With no grade recorded the result is -1, which cannot be mistaken for the full mark of
        // 1.
        const auto& grades = manager->gradingSystem.grades;
        return grades.empty() ? -1.0f : grades.back()->value;
    }
};

// Whole limbs: the right arm with its rest spread on z and a left arm whose good angle reads back as 350 degrees.
TEST_F(LimbRepairTest, DraggingEachSliderStraightensItsBoneAndTheStepMovesOnOnceWithFullMarks) {
    // The upper bone belongs to the first slider and the fore bone to the second. Angles are in
    // degrees and differ in z alone.
    struct Case {
        const char* limb;
        Vector3 goodUpper, brokenUpper, goodFore, brokenFore;
        Vector2 way;  // the screen direction of both sliders
    };
    // The rows mirror each other. In the right arm the upper bone has 64 - 10 = 54 degrees to turn
    // back; in the left arm it goes from -64 to -10, also 54, and AngleGap makes a reading of 350
    // equal to -10.
    const Case cases[] = {
        {"right arm", {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 64.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 43.2f}, {300.0f, 0.0f}},
        {"left arm", {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -64.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -43.2f},
         {-300.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limb);
        // A new runtime for each limb keeps the first arm's objects and grades out of the second
        // case. The Refs are declared after it, so they start empty.
        FreshRuntime();
        InstallSimulator();
        Ref<FixingBodyPart_DragPoint> step;
        Ref<Transform> upper, fore;
        BuildLevel([&](DataContainer& container) {
            auto* profile = runtime->CreateOwned<BodyPartsPoseProfile>();
            // The drag's sign picks the side: 300 gives an end at x = 2, -300 an end at x = -2.
            const float side = c.way.x > 0.0f ? 1.0f : -1.0f;
            // Start, end and finish value of one slider. From 0.85 on, the slider counts as
            // complete, as the snap to full in the next test shows with 0.9.
            const BodyPartsSliderPoseData slider{{0.0f, 0.0f, 0.0f}, {side * 2.0f, 0.2f, 0.0f}, 0.85f};
            // Two entries give the step two sliders, one for each bone. Both arms are filled in so
            // that the same profile serves whichever class the case creates.
            profile->rightArmSliderPoseData = {slider, slider};
            profile->leftArmSliderPoseData = {slider, slider};
            container.bodyPartsPoseProfiles = {profile};
            // The two branches yield pointers to different classes, which have no common type by
            // themselves. Casting one to the base lets the other convert to it.
            FixingBodyPart_DragPoint* limb = c.way.x > 0.0f ? static_cast<FixingBodyPart_DragPoint*>(AddStep<FixingRightArm>("FixRightArm"))
                                                            : AddStep<FixingLeftArm>("FixLeftArm");
            upper = Bone("UpperArm", c.goodUpper);
            fore = Bone("ForeArm", c.goodFore);
            limb->targetRig = upper;
            limb->secondRig = fore;
            // The scene's end point lies to the right for both arms. The left arm is still dragged
            // to the left, so the direction has to come from the profile's end and not from this
            // layout.
            const SliderObjects parts = MakeSlider({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
            limb->sliderComponents = parts.parts;
            limb->sliderParent = parts.start;
            limb->endPoint = parts.end;
            limb->slider = parts.slider;
            limb->startWaitTime = 0.5f;
            limb->finishWaitTime = 0.5f;
            // This overload takes the full broken angles of both bones, not an offset. It runs
            // while the bones still stand in the good pose.
            limb->SetupRotation(c.brokenUpper, c.brokenFore);
            step = limb;
        });
        // This must come after BuildLevel. Were the bones broken before the set-up, the good pose
        // would be lost and the sliders would have nothing to turn back to.
        upper->SetLocalEulerAngles(c.brokenUpper);  // the broken pose the doll arrives in
        fore->SetLocalEulerAngles(c.brokenFore);
        Manager()->NextStep();
        // Long enough to outlast the startWaitTime of 0.5 set above; before that the step does not
        // accept a drag.
        Frames(40);
        ASSERT_TRUE(step->IsWaitingForDrag());
        EXPECT_EQ(step->SliderCount(), 2);

        Drag(-c.way, 20);
        EXPECT_LT(AngleGap(upper->LocalEulerAngles().z, c.brokenUpper.z), 0.01f) << "dragging against it does nothing";
        // A tenth of the way is 30 pixels, enough to turn the bone by a visible amount but too
        // little to reach the finish value.
        Drag(c.way * 0.1f, 15);
        const float partway = AngleGap(upper->LocalEulerAngles().z, c.goodUpper.z);
        EXPECT_GT(partway, 1.0f);
        EXPECT_LT(partway, AngleGap(c.brokenUpper.z, c.goodUpper.z)) << "the bone turns the short way toward good";
        Drag(c.way, 60);
        EXPECT_LT(AngleGap(upper->LocalEulerAngles().z, c.goodUpper.z), 0.01f) << "the first slider mends the upper bone";
        EXPECT_LT(AngleGap(fore->LocalEulerAngles().z, c.brokenFore.z), 0.01f) << "and leaves the second as it is";
        // The hand-over to the second slider takes some time after the first is full. Afterwards
        // the index is 1 and the flag of the second slider is the one that is set.
        Frames(62);
        EXPECT_EQ(step->currentActiveSlider, 1);
        EXPECT_EQ(step->sliderStates, (std::vector<bool>{false, true}));
        Drag(c.way, 60);
        EXPECT_LT(AngleGap(fore->LocalEulerAngles().z, c.goodFore.z), 0.01f) << "the second slider mends the second bone";

        // Capturing starts after both sliders are done, so the advertisement's line has to come
        // from the step's finish.
        Engine::LogCapture log;
        PlayUntil("After");
        EXPECT_TRUE(log.ContainsFragment("ShowInterstitialAd -> location = PostPoseFix"));
        EXPECT_FLOAT_EQ(LastGrade(), 1.0f);
        EXPECT_LT(AngleGap(upper->LocalEulerAngles().z, c.goodUpper.z), 0.01f) << "left in the good pose";
    }
}

// Drives the slider by value instead of by finger, which makes the angles exact. The bone goes
// from 40 degrees at 0 to 2 degrees at 1, so 0.5 gives 40 - 19 = 21.
TEST_F(LimbRepairTest, ProgressBelowTheBestSnapsBackAndMovesNoBone) {
    Ref<FixingBodyPart_DragPoint> step;
    Ref<Transform> upper;
    BuildLevel([&](DataContainer& container) {
        auto* profile = runtime->CreateOwned<BodyPartsPoseProfile>();
        profile->rightLegSliderPoseData = {{{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 0.9f}};
        container.bodyPartsPoseProfiles = {profile};
        auto* limb = AddStep<FixingRightLeg>("FixRightLeg");
        upper = Bone("Thigh", {0.0f, 0.0f, 2.0f});
        limb->targetRig = upper;  // a single slider needs no second bone
        const SliderObjects parts = MakeSlider({0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f});
        limb->sliderComponents = parts.parts;
        limb->sliderParent = parts.start;
        limb->endPoint = parts.end;
        limb->slider = parts.slider;
        limb->SetupRotation({0.0f, 0.0f, 40.0f}, Vector3(0.0f));
        step = limb;
    });
    Manager()->NextStep();
    Frames(70);
    step->slider->SetValue(0.5f);
    const float halfway = upper->LocalEulerAngles().z;
    EXPECT_NEAR(halfway, 21.0f, 0.01f);
    // 0.2 lies below the best value so far, 0.5. The step has to write 0.5 back to the slider and
    // leave the bone at 21 degrees.
    step->slider->SetValue(0.2f);
    EXPECT_FLOAT_EQ(step->slider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(upper->LocalEulerAngles().z, halfway);
    step->slider->SetValue(0.9f);
    EXPECT_FLOAT_EQ(step->slider->Value(), 1.0f) << "the finish value jumps the slider full";
    EXPECT_NEAR(upper->LocalEulerAngles().z, 2.0f, 0.01f);
    PlayUntil("After");
    EXPECT_FLOAT_EQ(LastGrade(), 1.0f);
}

// The step gets no bones, slider or parts at all, so reaching "After" also shows that the empty
// path does not depend on them.
TEST_F(LimbRepairTest, ARepairWithoutSlidersOrProfileGoesStraightToItsFinish) {
    for (bool withProfile : {true, false}) {
        SCOPED_TRACE(withProfile ? "empty slider list" : "pose beyond the profiles");
        FreshRuntime();
        InstallSimulator();
        // Capturing starts before the level is built, so the warning is caught whether it comes
        // from the set-up or from the step's start.
        Engine::LogCapture log;
        BuildLevel([&](DataContainer& container) {
            // A new profile has an empty list for the left leg. Without one the container's list
            // is empty, and the step reports the missing profile but still finishes with full
            // marks.
            if (withProfile) container.bodyPartsPoseProfiles = {runtime->CreateOwned<BodyPartsPoseProfile>()};
            AddStep<FixingLeftLeg>("FixLeftLeg");
        });
        Manager()->NextStep();
        PlayUntil("After");
        EXPECT_EQ(log.ContainsFragment("no limb pose profile"), !withProfile);
        EXPECT_FLOAT_EQ(LastGrade(), 1.0f);
    }
}

// Checks SetupRotation alone on a bare object, with no level and no frames. What it records in
// targetRigRotation is read back directly.
TEST_F(LimbRepairTest, TheBrokenAnglesAreThoseThePoseSetsOnTheStepsAxis) {
    struct Case {
        const char* what;
        // The order matters, since the rows below fill these flags by position: head, z, y, x.
        bool head, z, y, x;
        Vector3 rest;
        Vector3 broken;  // after SetupRotation(30)
    };
    // A limb adds the offset of 30 to its rest on the chosen axis: 5 becomes 35 on z, 10 becomes
    // 40 on y, 0 becomes 30 on x. The head records 30 itself, not 20 + 30 = 50.
    const Case cases[] = {
        {"z wins over y", false, true, true, false, {0.0f, 10.0f, 5.0f}, {0.0f, 10.0f, 35.0f}},
        {"y", false, false, true, false, {0.0f, 10.0f, 5.0f}, {0.0f, 40.0f, 5.0f}},
        {"x", false, false, false, true, {0.0f, 10.0f, 5.0f}, {30.0f, 10.0f, 5.0f}},
        {"no axis: the bone stays", false, false, false, false, {0.0f, 10.0f, 5.0f}, {0.0f, 10.0f, 5.0f}},
        {"the head takes the offset itself", true, false, true, false, {0.0f, 20.0f, 0.0f}, {0.0f, 30.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = GameObject::Create("Step");
        FixingBodyPart_Rotate* step = c.head ? static_cast<FixingBodyPart_Rotate*>(object->AddComponent<HeadFixing>())
                                             : object->AddComponent<FixingRightForeArm>();
        step->rotateOnZAxis = c.z;
        step->rotateOnYAxis = c.y;
        step->rotateOnXAxis = c.x;
        step->targetRig = Bone("Bone", c.rest);
        step->SetupRotation(30.0f);
        // Compared as angles, so a recorded value that differs by a full turn still counts as
        // equal.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(AngleGap(step->targetRigRotation[i], c.broken[i]), 0.0f, 0.01f) << i;
    }
}

TEST_F(LimbRepairTest, AHeadAtRestOffZeroStartsFromItsBrokenYawAndTurnsBack) {
    Ref<HeadFixing> step;
    Ref<Transform> head;
    BuildLevel([&](DataContainer&) {
        step = AddStep<HeadFixing>("FixHead");
        head = Bone("Head", {0.0f, 20.0f, 0.0f});
        step->targetRig = head;
        // Start lies to the right of End here, so the finger has to move left, as the drag of -300
        // below does.
        const SliderObjects parts = MakeSlider({1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f});
        step->sliderComponents = parts.parts;
        step->endPoint = parts.end;
        step->slider = parts.slider;
        step->sliderStates = {false};
        // For the head this is the broken yaw itself. Added to the rest it would give 20 - 33 =
        // -13, and the head would jump 20 degrees at the first touch.
        step->SetupRotation(-33.0f);
    });
    head->SetLocalEulerAngles({0.0f, -33.0f, 0.0f});  // as the broken pose puts the head
    Manager()->NextStep();
    Frames(70);
    EXPECT_TRUE(step->left) << "a broken yaw below the good one keeps the scene's layout";
    // One hundredth of the 53 degrees from -33 to 20 is about half a degree, which stays inside
    // the tolerance of 1.
    step->slider->SetValue(0.01f);
    EXPECT_LT(AngleGap(head->LocalEulerAngles().y, -33.0f), 1.0f) << "no jump at the first touch";
    Drag({-300.0f, 0.0f}, 60);
    EXPECT_LT(AngleGap(head->LocalEulerAngles().y, 20.0f), 0.01f);
    PlayUntil("After");
    EXPECT_FLOAT_EQ(LastGrade(), 1.0f);
}

TEST_F(LimbRepairTest, AYawStepMirrorsItsSliderTowardTheSideTheBoneTurnsBackTo) {
    struct Case {
        float offset;
        bool inversed;
        bool mirrored;
    };
    // The slider is mirrored when exactly one of two things holds: the offset is positive, or the
    // rotation is inversed. So 20 and -20 swap their results once `inversed` is set.
    const Case cases[] = {{20.0f, false, true}, {-20.0f, false, false}, {-20.0f, true, true}, {20.0f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("offset {}, inversed {}", c.offset, c.inversed));
        FreshRuntime();
        InstallSimulator();
        Ref<FixingBodyPart_Rotate> step;
        BuildLevel([&](DataContainer&) {
            step = AddStep<FixingLeftUpperLeg>("FixLeftUpperLeg");
            step->targetRig = Bone("Thigh", {0.0f, 0.0f, 0.0f});
            const SliderObjects parts = MakeSlider({-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
            step->sliderComponents = parts.parts;
            step->tutorialParent = GameObject::Create("Hint");
            step->endPoint = parts.end;
            step->slider = parts.slider;
            step->isInversedRotation = c.inversed;
            step->SetupRotation(c.offset);
        });
        Manager()->NextStep();
        Frames(70);
        EXPECT_EQ(step->left, c.mirrored);
        EXPECT_EQ(step->right, !c.mirrored);
        // The hint is flipped by a negative x scale, so that it points the same way as the
        // mirrored slider.
        EXPECT_EQ(step->tutorialParent->GetTransform()->LocalScale().x < 0.0f, c.mirrored);
    }
}

}  // namespace
}  // namespace Glimmora
