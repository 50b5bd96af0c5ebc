/*
 * Poses a three-joint arm, lets the solver turn its shoulder and elbow, and checks where hand and
 * elbow end up. Targets, hints and results are written in the body's space and converted through
 * World and Local, so a solver that mixed up world and local space would fail. The shoulder sits
 * at the body's origin, which lets the checks treat a point in body space as its offset from the
 * shoulder. With bones of 1 and 0.8 the hand can be between 0.2 and 1.8 away.
 */
#include "engine/GameObject.h"
#include "engine/TwoBoneIK.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <optional>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

// One distance for the whole vector, compared strictly, so the tolerance has to be above zero.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_LT(glm::distance(actual, expected), tolerance) << ToString(actual) << " vs " << ToString(expected);
}

/// An arm along +x with bones 1 and 0.8 long, under a body turned and moved so that world and local differ.
class TwoBoneIKTest : public EngineTest {
protected:
    // Each joint is a child of the one before, so turning the shoulder carries the elbow and the
    // hand along.
    TwoBoneIKTest() {
        body = GameObject::Create("Body")->GetTransform();
        body->SetPosition({2.0f, 1.0f, -3.0f});
        body->SetRotation(Rotations::Euler(0.0f, 90.0f, 0.0f));
        shoulder = GameObject::Create("UpperArm", body->GetGameObject())->GetTransform();
        elbow = GameObject::Create("Forearm", shoulder->GetGameObject())->GetTransform();
        elbow->SetLocalPosition({1.0f, 0.0f, 0.0f});
        hand = GameObject::Create("Hand", elbow->GetGameObject())->GetTransform();
        hand->SetLocalPosition({0.8f, 0.0f, 0.0f});
    }
    /// A point given in the body's space.
    Vector3 World(const Vector3& local) const { return body->TransformPoint(local); }
    Vector3 Local(const Vector3& world) const { return body->InverseTransformPoint(world); }
    // Resetting the two local rotations is enough for a straight arm, because the solver is
    // expected to leave the joints' local positions alone.
    void Rest() {
        shoulder->SetLocalRotation(Rotations::Identity());
        elbow->SetLocalRotation(Rotations::Identity());
    }
    // Fails if a target was reached by moving or stretching a joint instead of turning it.
    void ExpectBonesKept() const {
        EXPECT_NEAR(glm::distance(shoulder->Position(), elbow->Position()), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(elbow->Position(), hand->Position()), 0.8f, 1e-4f);
    }

    Transform* body = nullptr;
    Transform* shoulder = nullptr;
    Transform* elbow = nullptr;
    Transform* hand = nullptr;
};

TEST_F(TwoBoneIKTest, TheHandReachesOrStretchesTowardsTheTargetAndTheElbowBendsToTheHint) {
    struct Case {
        const char* name;
        Vector3 target;               // in the body's space
        std::optional<Vector3> hint;  // in the body's space
        Vector3 hand;                 // where the hand ends
        // Zero skips the side check, for rows where the arm is straight or folded flat or the hint
        // names no side.
        Vector3 bendSide;             // the elbow lies on this side of the shoulder-target line
    };
    // The target (3, 4, 0) is 5 away, so the hand stops at 1.8 along the direction (0.6, 0.8):
    // (1.08, 1.44). At 0.05 the target is nearer than the bones can fold, so the hand stays at 1 -
    // 0.8 = 0.2.
    const std::vector<Case> cases = {
        {"within reach, hint up", {1.2f, 0.0f, 0.0f}, Vector3(0.6f, 1.0f, 0.0f), {1.2f, 0.0f, 0.0f}, Vectors::Up},
        {"within reach, hint forward", {1.2f, 0.0f, 0.0f}, Vector3(0.6f, 0.0f, 2.0f), {1.2f, 0.0f, 0.0f}, Vectors::Forward},
        {"within reach, hint behind", {1.2f, 0.0f, 0.0f}, Vector3(0.0f, 0.0f, -1.0f), {1.2f, 0.0f, 0.0f}, Vectors::Back},
        {"above the shoulder", {0.0f, 1.5f, 0.0f}, Vector3(1.0f, 1.0f, 0.0f), {0.0f, 1.5f, 0.0f}, Vectors::Right},
        {"out of reach: straight towards it", {3.0f, 4.0f, 0.0f}, Vector3(0.0f, 0.0f, 1.0f), {1.08f, 1.44f, 0.0f}, Vectors::Zero},
        {"too near: folded as far as it goes", {0.05f, 0.0f, 0.0f}, Vector3(0.0f, 1.0f, 0.0f), {0.2f, 0.0f, 0.0f}, Vectors::Zero},
        {"a hint on the line keeps no side and still reaches", {1.2f, 0.0f, 0.0f}, Vector3(3.0f, 0.0f, 0.0f), {1.2f, 0.0f, 0.0f}, Vectors::Zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from the straight arm and not from the result of the row before.
        Rest();
        std::optional<Vector3> hint;
        if (c.hint) hint = World(*c.hint);
        TwoBoneIK::Solve(*shoulder, *elbow, *hand, World(c.target), hint);
        ExpectNear(Local(hand->Position()), c.hand);
        ExpectBonesKept();
        if (c.bendSide != Vectors::Zero) {
            const Vector3 line = glm::normalize(c.target);
            const Vector3 elbowLocal = Local(elbow->Position());
            // Removes the part of the elbow's position that runs along the line, leaving its
            // offset to the side. For a target 1.2 away the elbow is 0.75 along the line and about
            // 0.66 off it, well over the 0.1 asked for.
            const Vector3 off = elbowLocal - glm::dot(elbowLocal, line) * line;
            EXPECT_GT(glm::dot(off, c.bendSide), 0.1f) << ToString(elbowLocal);
        }
    }
}

TEST_F(TwoBoneIKTest, WithoutAHintTheArmKeepsTheSideItBendsTo) {
    // Which side of the line from the shoulder to `lineEnd` the elbow is on (in the arm's x-y plane).
    auto side = [this](const Vector3& lineEnd) {
        const Vector3 e = Local(elbow->Position());
        // The cross product in two dimensions: its sign tells the side. With the elbow bent by 40
        // the hand is near (1.61, 0.51) and the elbow at (1, 0), which gives about -0.51; bent by
        // -40 it gives +0.51.
        return lineEnd.x * e.y - lineEnd.y * e.x;
    };
    const Vector3 goal(1.0f, 0.5f, 0.0f);
    for (float bent : {40.0f, -40.0f}) {
        SCOPED_TRACE(bent);
        Rest();
        elbow->SetLocalRotation(Rotations::AngleAxis(bent, Vectors::Forward));
        const float before = side(Local(hand->Position()));
        TwoBoneIK::Solve(*shoulder, *elbow, *hand, World(goal), std::nullopt);
        ExpectNear(Local(hand->Position()), goal);
        // Positive only if both signs agree, so the elbow has not flipped over.
        EXPECT_GT(side(goal) * before, 0.0f);
        // Without a hint the arm must also stay in the plane it was bent in.
        EXPECT_NEAR(Local(elbow->Position()).z, 0.0f, 1e-4f);
    }
}

TEST_F(TwoBoneIKTest, TheWeightBlendsTheSolvedTurnsWithThePose) {
    const Vector3 goal = World({0.3f, 1.2f, 0.4f});
    const Vector3 pole = World({0.0f, 0.0f, 1.0f});
    TwoBoneIK::Solve(*shoulder, *elbow, *hand, goal, pole, 1.0f);
    const Quaternion fullShoulder = shoulder->LocalRotation();
    const Quaternion fullElbow = elbow->LocalRotation();

    // The full solution was kept above; the blends have to start from the rest pose again.
    Rest();
    TwoBoneIK::Solve(*shoulder, *elbow, *hand, goal, pole, 0.0f);
    EXPECT_EQ(shoulder->LocalRotation(), Rotations::Identity());
    EXPECT_EQ(elbow->LocalRotation(), Rotations::Identity());

    // No Rest is needed here, since weight 0 has just been shown to leave the pose untouched.
    TwoBoneIK::Solve(*shoulder, *elbow, *hand, goal, pole, 0.5f);
    EXPECT_NEAR(Rotations::Angle(Rotations::Identity(), shoulder->LocalRotation()),
                Rotations::Angle(Rotations::Identity(), fullShoulder) * 0.5f, 1e-2f);
    // Half the angle from the rest pose and half from the full solution: together they place the
    // shoulder midway on the direct way between the two.
    EXPECT_NEAR(Rotations::Angle(shoulder->LocalRotation(), fullShoulder),
                Rotations::Angle(Rotations::Identity(), fullShoulder) * 0.5f, 1e-2f);
    EXPECT_NEAR(Rotations::Angle(Rotations::Identity(), elbow->LocalRotation()),
                Rotations::Angle(Rotations::Identity(), fullElbow) * 0.5f, 1e-2f);
    ExpectBonesKept();
}

TEST_F(TwoBoneIKTest, TheComponentFollowsItsTargetEveryFrame) {
    auto* ik = GameObject::Create("ArmIK")->AddComponent<TwoBoneIK>();
    ik->root = shoulder;
    ik->middle = elbow;
    ik->end = hand;
    Transform* handle = GameObject::Create("Handle")->GetTransform();
    Transform* pole = GameObject::Create("Pole")->GetTransform();
    pole->SetPosition(World({0.5f, 0.0f, 1.0f}));
    ik->hint = pole;
    Frames(1);
    // The straight arm reaches 1 + 0.8.
    ExpectNear(Local(hand->Position()), {1.8f, 0.0f, 0.0f});  // no target: nothing solved
    ik->target = handle;
    for (const Vector3& place : {Vector3(1.0f, 0.4f, 0.0f), Vector3(-0.5f, 0.9f, 0.3f)}) {
        handle->SetPosition(World(place));
        Frames(1);
        // The second place is solved from the pose the first one left, and a single frame is
        // enough to follow.
        ExpectNear(Local(hand->Position()), place);
        // The pole is on the +z side, so the elbow has to bend there for both places.
        EXPECT_GT(Local(elbow->Position()).z, 0.0f);
    }
}

}  // namespace
