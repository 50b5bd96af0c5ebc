/*
 * Runs damped followers for floats, angles and quaternions, then a component that glides one
 * transform to another. Dampen takes only the target, so the tests step the runtime by 1/60 second
 * first to give it a frame time. SetCurrent fixes the start value and repeated Dampen calls carry
 * it towards the goal. The component test needs live objects and runs whole frames instead.
 */
#include "core/SetOrientation.h"
#include "core/Smoother1D.h"
#include "core/Smoother4D.h"
#include "core/SmootherAngle.h"
#include "engine/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <cmath>

using namespace Glimmora;
using Glimmora::Testing::EngineTest;

namespace {

class SmootherTest : public EngineTest {};

// The result must land in (9.999, 10]: 0.001 is a ten-thousandth of 10, and any overshoot fails.
TEST_F(SmootherTest, AZeroSmoothingTimeArrivesWithinATenThousandthOnTheNearSide) {
    runtime->Step(1.0 / 60.0);
    Smoother1D smoother;
    float result = smoother.Dampen(10.0f);
    EXPECT_LE(result, 10.0f);
    EXPECT_GT(result, 10.0f - 0.001f);
}

TEST_F(SmootherTest, AnAngleTakesTheShortWayThroughThreeSixty) {
    // The stored angle is not wrapped: from 350 the short way to 10 is +20, so it settles near
    // 370.
    runtime->Step(1.0 / 60.0);
    SmootherAngle smoother(0.1f);
    smoother.SetCurrent(350.0f);
    for (int i = 0; i < 120; ++i) {
        runtime->Step(1.0 / 60.0);
        smoother.Dampen(10.0f);
    }
    EXPECT_NEAR(smoother.current(), 370.0f, 0.5f) << "up through 360, not down through 180";
}

TEST_F(SmootherTest, ARotationResultIsNotNormalized) {
    runtime->Step(1.0 / 60.0);
    Smoother4D smoother(0.5f);
    smoother.SetCurrent(Engine::Rotations::Identity());
    Engine::Quaternion result = smoother.Dampen(Engine::Rotations::Euler(0.0f, 170.0f, 0.0f));
    // Blending quaternions component by component cuts across the unit sphere, so the length drops
    // below 1 on the way.
    float length = std::sqrt(result.x * result.x + result.y * result.y + result.z * result.z + result.w * result.w);
    EXPECT_LT(length, 0.999f);
}

TEST_F(SmootherTest, ARotationTurnsTheShortWayWhicheverSignTheTargetHas) {
    // -q is the same orientation as q; a target given with the far sign must not send it round the long way.
    const Engine::Quaternion near = Engine::Rotations::AngleAxis(20.0f, Engine::Vectors::Up);
    for (const Engine::Quaternion& target : {near, -near}) {
        SCOPED_TRACE(target.w);
        Smoother4D smoother(0.2f);
        smoother.SetCurrent(Engine::Rotations::Identity());
        // Keeps the largest angle seen, because a check of the end pose alone would miss a detour
        // the long way round.
        float widest = 0.0f;
        for (int i = 0; i < 120; ++i) {
            runtime->Step(1.0 / 60.0);
            widest = std::max(widest, Engine::Rotations::Angle(Engine::Rotations::Identity(), smoother.Dampen(target)));
        }
        EXPECT_LE(widest, 20.01f);
        EXPECT_LT(Engine::Rotations::Angle(smoother.current(), near), 0.1f);
    }
}

TEST_F(SmootherTest, SetOrientationDisablesItselfAndPutsTheTargetBack) {
    Engine::GameObject* mover = Engine::GameObject::Create("Camera");
    Engine::GameObject* goal = Engine::GameObject::Create("Goal");
    goal->GetTransform()->SetPosition({0.0f, 0.0f, 5.0f});
    Engine::GameObject* owner = Engine::GameObject::Create("Orientation");
    // Kept inactive while the fields are filled, so obj and target are set when the component
    // first becomes active with z at 5.
    owner->SetActive(false);
    auto* orientation = owner->AddComponent<SetOrientation>();
    orientation->obj = mover->GetTransform();
    orientation->target = goal->GetTransform();
    orientation->autoDisable = true;
    owner->SetActive(true);
    goal->GetTransform()->SetPosition({0.0f, 0.0f, 8.0f});  // moved after creation
    Frames(60);
    EXPECT_TRUE(orientation->Enabled());
    EXPECT_GT(mover->GetTransform()->Position().z, 4.0f) << "glides towards the target";
    // Makes 125 frames in all, just past the 120 that two seconds take at sixty a second.
    Frames(65);
    EXPECT_FALSE(orientation->Enabled()) << "off after two seconds";
    EXPECT_FLOAT_EQ(goal->GetTransform()->Position().z, 5.0f) << "the target is back at its start pose";
}

}  // namespace
