/*
 * Checks the limb solver by itself and then the posing that drives it from dragged handles. The
 * solver tests build a two-bone arm, ask for a target and measure where the joints end up. The
 * posing tests give the hand and the elbow a handle each, queue pointer input for numbered frames
 * and step the runtime to chosen frames to look at the state in the middle of a drag. Input
 * therefore has to be queued before the run passes its frame.
 */
#include "doll/InverseKinematics.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Screen.h"
#include "engine/SphereCollider.h"
#include "engine/Transform.h"
#include "engine/TwoBoneIK.h"
#include "tests/doll/StageCamera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Engine;
using Glimmora::InverseKinematics;
using Glimmora::Testing::EngineTest;

namespace {

/// An arm hanging from (0, 1, 0): upper arm and fore arm 1 long each, slightly bent forward at the elbow.
struct Arm {
    Ref<Transform> shoulder, elbow, hand;

    static Arm Make() {
        Arm arm;
        GameObject* shoulder = GameObject::Create("Shoulder");
        shoulder->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
        GameObject* elbow = GameObject::Create("Elbow", shoulder);
        elbow->GetTransform()->SetLocalPosition({0.0f, -1.0f, 0.0f});
        // Tips the fore arm so that the hand starts at about (0, -0.98, 0.17) instead of straight
        // below the elbow. The bend gives the solver a plane to fold the arm in.
        elbow->GetTransform()->SetLocalEulerAngles({-10.0f, 0.0f, 0.0f});
        GameObject* hand = GameObject::Create("Hand", elbow);
        hand->GetTransform()->SetLocalPosition({0.0f, -1.0f, 0.0f});
        arm.shoulder = shoulder->GetTransform();
        arm.elbow = elbow->GetTransform();
        arm.hand = hand->GetTransform();
        return arm;
    }
    // The target fixes the hand but leaves the elbow free to swing around the line from shoulder
    // to hand; the hint settles which side it goes to.
    void Reach(const Vector3& target, const std::optional<Vector3>& hint = std::nullopt) const {
        TwoBoneIK::Solve(*shoulder.Get(), *elbow.Get(), *hand.Get(), target, hint);
    }
};

class LimbSolveTest : public EngineTest {};

TEST_F(LimbSolveTest, TheHandReachesWhatItCanAndKeepsItsBones) {
    struct Case {
        const char* what;
        Vector3 target;
        std::optional<Vector3> hint;
        Vector3 expectedHand;
    };
    // Reach is measured from the shoulder at (0, 1, 0), and the two bones span 2. The target to
    // the side is 1.3 away and can be met. The far one is 5 away along z, so the straight arm ends
    // at z = 2.
    const Case cases[] = {
        {"within reach, in front", {0.0f, 0.0f, 1.0f}, std::nullopt, {0.0f, 0.0f, 1.0f}},
        {"within reach, to the side", {1.2f, 0.5f, 0.0f}, std::nullopt, {1.2f, 0.5f, 0.0f}},
        {"close to the shoulder", {0.0f, 0.8f, 0.3f}, std::nullopt, {0.0f, 0.8f, 0.3f}},
        {"out of reach: stretched towards it", {0.0f, 1.0f, 5.0f}, std::nullopt, {0.0f, 1.0f, 2.0f}},
        {"with a hint", {0.0f, -0.2f, 0.5f}, Vector3(0.0f, 0.0f, -2.0f), {0.0f, -0.2f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Arm arm = Arm::Make();
        arm.Reach(c.target, c.hint);
        EXPECT_LT(glm::length(arm.hand->Position() - c.expectedHand), 2e-3f);
        // Solving may turn the joints but not stretch the bones, so both lengths have to stay 1.
        EXPECT_NEAR(glm::length(arm.elbow->Position() - arm.shoulder->Position()), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::length(arm.hand->Position() - arm.elbow->Position()), 1.0f, 1e-4f);
        if (c.hint) {
            EXPECT_LT(arm.elbow->Position().z, 0.0f) << "the elbow bends towards the hint";
        }
    }
    // A straight arm still bends, and the same target twice gives the same pose.
    const Arm straight = Arm::Make();
    straight.elbow->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // The target lies 1.5 below the shoulder, on the line of the straight arm, so neither the pose
    // nor the target suggests a direction to bend in.
    straight.Reach({0.0f, -0.5f, 0.0f});
    EXPECT_LT(glm::length(straight.hand->Position() - Vector3(0.0f, -0.5f, 0.0f)), 2e-3f);
    const Vector3 elbow = straight.elbow->Position();
    straight.Reach({0.0f, -0.5f, 0.0f});
    // The elbow is compared because the hand could be in the right place while the elbow had swung
    // round to another side.
    EXPECT_LT(glm::length(straight.elbow->Position() - elbow), 1e-4f);
}

class InverseKinematicsTest : public EngineTest {
protected:
    Arm arm;
    Ref<InverseKinematics> posing;
    Ref<Transform> handHandle, elbowHandle, stranger;
    Ref<Camera> camera;

    void SetUp() override {
        Screen::SetResolution(1080, 1920);
        LoadScene("Posing", [&] {
            camera = Glimmora::Testing::MainCameraAt({0.0f, 0.0f, -5.0f});
            arm = Arm::Make();
            auto handleAt = [](const char* name, const Transform& bone) {
                GameObject* handle = GameObject::Create(name);
                handle->AddComponent<SphereCollider>()->radius = 0.15f;
                handle->GetTransform()->SetPosition(bone.Position());
                return handle->GetTransform();
            };
            handHandle = handleAt("Hand Handle", *arm.hand.Get());
            elbowHandle = handleAt("Elbow Handle", *arm.elbow.Get());
            stranger = handleAt("Not A Handle", *arm.hand.Get());
            // Has the same collider as the real handles but is not listed in iks. It is moved off
            // the hand so that a press on it cannot meet the hand's handle.
            stranger->SetPosition({1.5f, 0.5f, 0.0f});
            posing = GameObject::Create("Posing")->AddComponent<InverseKinematics>();
            // The flag at the end is true for the elbow, whose handle is the pole that steers the
            // bend, and false for the hand, whose handle is the target.
            posing->iks = {{"Hand", arm.hand, handHandle->GetGameObject()->GetComponent<SphereCollider>(), false},
                           {"Elbow", arm.elbow, elbowHandle->GetGameObject()->GetComponent<SphereCollider>(), true}};
        });
        Frames(1);
    }
    // Drops the depth, so turning a screen point back into a world point needs a distance supplied
    // again.
    Vector2 OnScreen(const Vector3& world) const { return Vector2(camera->WorldToScreenPoint(world)); }
    InputDriver& Driver() { return runtime->Service<InputDriver>(); }
    // Steps until the given frame number is reached and does nothing if it already has been, so
    // checks can be tied to the frames the input was queued for.
    void RunThrough(int64_t last) {
        while (runtime->frameCount < last) runtime->Step(1.0 / 60.0);
    }
};

TEST_F(InverseKinematicsTest, APressOnSomethingElseStartsNoDrag) {
    const Vector3 before = arm.hand->Position();
    RunThrough(Driver().Drag(OnScreen(stranger->Position()), OnScreen({1.5f, 1.5f, 0.0f}), 10));
    EXPECT_FALSE(InverseKinematics::IsCurrentryControlling());
    // The run goes through to the end of the drag, when control would have ended anyway, so the
    // unmoved hand and stranger are the proof that no drag took place on the way.
    EXPECT_EQ(arm.hand->Position(), before);
    EXPECT_EQ(stranger->Position(), Vector3(1.5f, 0.5f, 0.0f));
}

TEST_F(InverseKinematicsTest, TheDraggedHandleLeadsTheArmAndGoesBackOnRelease) {
    const Vector3 goal{0.8f, -0.3f, arm.hand->Position().z};
    const int64_t start = Driver().NextFrame();
    Driver().Press(OnScreen(handHandle->Position()), 0, start);
    for (int i = 1; i <= 10; ++i) {
        const float k = static_cast<float>(i) / 10.0f;
        // All ten moves are queued before any frame runs, so the handle's position is still its
        // starting one each time and the steps are even: i = 5 is halfway, i = 10 is the goal.
        Driver().Move(OnScreen(glm::mix(handHandle->Position(), goal, k)), 0, start + i);
    }
    RunThrough(start + 1);
    EXPECT_TRUE(InverseKinematics::IsCurrentryControlling());
    elbowHandle->SetPosition({3.0f, 3.0f, 3.0f});  // a pole handle left astray snaps back during the drag
    // Two frames past the last move at start + 10, with the finger still down, so the arm has
    // settled but the drag has not ended.
    RunThrough(start + 12);
    // The handle keeps the distance at which it was grabbed, so the expected point is worked out
    // from that distance and not taken to be the goal itself.
    const Vector3 underFinger = camera->ScreenToWorldPoint(Vector3(OnScreen(goal), posing->distance));
    EXPECT_LT(glm::length(handHandle->Position() - underFinger), 1e-3f) << "under the finger at the grab distance";
    EXPECT_LT(glm::length(arm.hand->Position() - underFinger), 2e-3f) << "the hand follows its handle";
    EXPECT_LT(glm::length(elbowHandle->Position() - arm.elbow->Position()), 1e-4f);

    Driver().Release(OnScreen(goal), 0, start + 13);
    RunThrough(start + 13);
    EXPECT_FALSE(InverseKinematics::IsCurrentryControlling());
    EXPECT_LT(glm::length(handHandle->Position() - arm.hand->Position()), 1e-4f) << "back on its bone";
}

TEST_F(InverseKinematicsTest, SwitchingThePosingOffMidDragEndsTheControl) {
    const int64_t start = Driver().NextFrame();
    Driver().Press(OnScreen(handHandle->Position()), 0, start);
    RunThrough(start + 2);
    ASSERT_TRUE(InverseKinematics::IsCurrentryControlling());
    posing->GetGameObject()->SetActive(false);
    // Checked without stepping a frame and with the finger still down: control has to end in the
    // switching off itself, because no release has arrived to end it.
    EXPECT_FALSE(InverseKinematics::IsCurrentryControlling());
}

}  // namespace
