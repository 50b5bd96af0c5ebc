/*
 * Runs a camera rig towards a goal, and puts a target into a preset pose in local or world space.
 * The camera tests share one scene in which the mover, the rig and the goal are separate objects;
 * they move the rig or the goal, run frames and read the rig's transform. The pose test loads a
 * scene for each case and checks the target in both spaces.
 */
#include "core/MoveCamera.h"

#include "core/ResetOrientation.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class MoveCameraTest : public Testing::EngineTest {
protected:
    MoveCameraTest() {
        LoadScene("Main", [this] {
            rig = GameObject::Create("Camera rig");
            goal = GameObject::Create("Goal")->GetTransform();
            mover = GameObject::Create("Mover")->AddComponent<MoveCamera>();
            mover->cameraStepRef = rig;
            mover->camPosition = goal;
            mover->cameraSpeed = 2.0f;
            mover->rotateSpeed = 90.0f;
        });
    }
    GameObject* rig = nullptr;
    Engine::Transform* goal = nullptr;
    MoveCamera* mover = nullptr;
};

TEST_F(MoveCameraTest, GlidesAtItsSpeedsAndLandsOnTheGoal) {
    goal->SetPosition({4.0f, 0.0f, 0.0f});
    goal->SetEulerAngles({0.0f, 90.0f, 0.0f});
    Frames(30, 1.0 / 60.0);  // half a second
    // At 2 units per second, half a second covers 1 of the 4 units.
    EXPECT_NEAR(rig->GetTransform()->Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Engine::Rotations::Angle(rig->GetTransform()->Rotation(), goal->Rotation()), 45.0f, 1e-2f);
    // Two more seconds outlast the 3 units (1.5 s) and 45 degrees (0.5 s) still to go, so
    // overshooting would show here.
    Frames(120, 1.0 / 60.0);
    EXPECT_NEAR(glm::distance(rig->GetTransform()->Position(), goal->Position()), 0.0f, 1e-5f);
    EXPECT_NEAR(Engine::Rotations::Angle(rig->GetTransform()->Rotation(), goal->Rotation()), 0.0f, 1e-2f);
}

TEST_F(MoveCameraTest, StopsWithinTheArrivalDistance) {
    // The goal is still at the origin, and one frame at speed 2 could easily cover 0.0005, so an
    // unchanged position means no step was taken.
    const Vector3 start{0.0f, 0.0005f, 0.0f};
    rig->GetTransform()->SetPosition(start);
    Frames(10);
    EXPECT_EQ(rig->GetTransform()->Position(), start) << "closer than 0.001 it does not move";
}

class ResetOrientationTest : public Testing::EngineTest {};

TEST_F(ResetOrientationTest, PutsTheTargetIntoItsPoseInTheChosenSpace) {
    struct Case {
        Engine::Space space;
        Vector3 worldPosition;
        Vector3 localPosition;
    };
    // With the parent at (1, 1, 0), the pose (0, 2, 0) taken as local gives world (1, 3, 0); taken
    // as world it gives local (-1, 1, 0).
    const Case cases[] = {
        {Engine::Space::Self, {1.0f, 3.0f, 0.0f}, {0.0f, 2.0f, 0.0f}},
        {Engine::Space::World, {0.0f, 2.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Engine::Transform* target = nullptr;
        LoadScene("Poses", [&] {
            GameObject* parent = GameObject::Create("Parent");
            parent->GetTransform()->SetPosition({1.0f, 1.0f, 0.0f});
            target = GameObject::Create("Target", parent)->GetTransform();
            auto* reset = GameObject::Create("Reset")->AddComponent<ResetOrientation>();
            reset->target = target;
            reset->space = c.space;
            reset->defaultPosition = {0.0f, 2.0f, 0.0f};
            reset->defaultRotation = {0.0f, 30.0f, 0.0f};
        });
        Frames(1);
        EXPECT_NEAR(glm::distance(target->Position(), c.worldPosition), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(target->LocalPosition(), c.localPosition), 0.0f, 1e-5f);
        EXPECT_NEAR(target->EulerAngles().y, 30.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace Glimmora
