// A frame carried along by a bone's motion since its capture keeps its place and facing relative to the bone.
#include "doll/FollowBoneMotion.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Glimmora::FollowBoneMotion;
using Glimmora::Testing::EngineTest;

namespace {

// Each test places a frame and a bone, moves the bone, steps one frame and checks where the frame
// ended up.
class FollowBoneMotionTest : public EngineTest {};

// Compares component by component with a small tolerance, as turning a vector into the bone's
// space and back leaves float rounding.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Place and facing are measured in the bone's own space before and after the motion, so equal
// values mean the frame was carried along rigidly.
TEST_F(FollowBoneMotionTest, TheFrameKeepsItsPlaceAndFacingAroundTheBoneAsTheBoneMovesAndTurns) {
    struct Case {
        const char* what;
        Vector3 boneMove;
        Vector3 boneTurn;  // degrees, added to the bone's own
    };
    const Case cases[] = {
        {"the bone stays", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {"the bone turns about its own upright", {0.0f, 0.0f, 0.0f}, {0.0f, 39.0f, 0.0f}},
        {"the bone moves and tilts", {0.2f, -0.1f, 0.5f}, {15.0f, -30.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<Transform> bone, frame, tool;
        Ref<FollowBoneMotion> follow;
        LoadScene("Main", [&] {
            // A scaled parent, as a doll's rig: its scale must not leak into the frame.
            GameObject* rig = GameObject::Create("Rig");
            rig->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
            bone = GameObject::Create("Head", rig)->GetTransform();
            // Under the rig's scale of 2 this puts the bone at a world height of 2.4, just below
            // the frame at 2.6.
            bone->SetLocalPosition({0.0f, 1.2f, 0.0f});
            bone->SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
            GameObject* object = GameObject::Create("Frame");
            object->GetTransform()->SetPosition({0.3f, 2.6f, -0.4f});
            object->GetTransform()->SetEulerAngles({0.0f, -20.0f, 0.0f});
            tool = GameObject::Create("Tool", object)->GetTransform();
            // The tool sits off the frame's centre, so a frame that moved but did not turn would
            // leave it in the wrong place.
            tool->SetLocalPosition({0.1f, 0.0f, -0.3f});
            follow = object->AddComponent<FollowBoneMotion>();
            follow->bone = bone;
            // Captured after both are placed, because later motion is counted from the poses at
            // this moment.
            follow->Capture();
            frame = object->GetTransform();
        });
        const Vector3 toolFromBone = bone->InverseTransformPoint(tool->Position());
        const Vector3 facingFromBone = bone->InverseTransformDirection(tool->Forward());
        bone->SetPosition(bone->Position() + c.boneMove);
        // In the second case the bone goes from 10 to 49 degrees, so the frame must go from -20 to
        // 19.
        bone->SetLocalEulerAngles(bone->LocalEulerAngles() + c.boneTurn);
        Frames(1);
        ExpectNear(bone->InverseTransformPoint(tool->Position()), toolFromBone);
        ExpectNear(bone->InverseTransformDirection(tool->Forward()), facingFromBone);
        ExpectNear(frame->LossyScale(), {1.0f, 1.0f, 1.0f});
    }
}

// Covers both halves of the precondition: a bone set without Capture, and Capture called with no
// bone set.
TEST_F(FollowBoneMotionTest, WithoutACaptureOrABoneTheFrameStaysWhereItWasPut) {
    for (bool withBone : {true, false}) {
        SCOPED_TRACE(withBone ? "never captured" : "no bone");
        Ref<Transform> bone, frame;
        LoadScene("Main", [&] {
            bone = GameObject::Create("Head")->GetTransform();
            GameObject* object = GameObject::Create("Frame");
            object->GetTransform()->SetPosition({0.5f, 1.0f, -1.0f});
            auto* follow = object->AddComponent<FollowBoneMotion>();
            if (withBone) follow->bone = bone;
            else follow->Capture();
            frame = object->GetTransform();
        });
        // The bone is moved far and turned in both cases, so a frame that followed it even partly
        // would miss its old position.
        bone->SetPosition({3.0f, 0.0f, 0.0f});
        bone->SetEulerAngles({0.0f, 90.0f, 0.0f});
        Frames(1);
        ExpectNear(frame->Position(), {0.5f, 1.0f, -1.0f});
    }
}

}  // namespace
