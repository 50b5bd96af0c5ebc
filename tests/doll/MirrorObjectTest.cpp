/*
 * Checks that MirrorObject places its object at the source's position with x negated and y kept,
 * leaves the object's own z alone, and reverses a turn about the up axis.
 */
#include "doll/MirrorObject.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using Glimmora::MirrorObject;
using Glimmora::Testing::EngineTest;

namespace {

class MirrorObjectTest : public EngineTest {};

TEST_F(MirrorObjectTest, TheMirrorStandsAcrossTheMiddleAtItsOwnDepthAndTurnsTheOtherWay) {
    struct Case {
        Vector3 position;
        Vector3 euler;
    };
    for (const Case& c :
         {Case{{1.5f, 2.0f, 3.0f}, {0.0f, 30.0f, 0.0f}}, Case{{-0.5f, 0.0f, -2.0f}, {0.0f, -60.0f, 0.0f}}}) {
        SCOPED_TRACE(c.position.x);
        Ref<Transform> source, mirror;
        LoadScene("Main", [&] {
            source = GameObject::Create("Hand")->GetTransform();
            GameObject* object = GameObject::Create("Mirrored Hand");
            // The depth of 7 differs from both source depths, 3 and -2, so copying the source's z
            // would be noticed.
            object->GetTransform()->SetPosition({0.0f, 0.0f, 7.0f});
            object->AddComponent<MirrorObject>()->objectToMirror = source->GetGameObject();
            mirror = object->GetTransform();
        });
        source->SetPosition(c.position);
        source->SetEulerAngles(c.euler);
        Frames(1);
        const Vector3 at = mirror->Position();
        EXPECT_NEAR(at.x, -c.position.x, 1e-5f);
        EXPECT_NEAR(at.y, c.position.y, 1e-5f);
        EXPECT_NEAR(at.z, 7.0f, 1e-5f) << "its own depth";
        // A turn about the up axis comes out the other way round.
        const Vector3 forward = mirror->Rotation() * Vector3(0.0f, 0.0f, 1.0f);
        // Comparing forward vectors avoids comparing Euler angles. For a turn of 30 degrees the
        // source faces about (0.5, 0, 0.87), so the mirror must face (-0.5, 0, 0.87).
        const Vector3 theirs = source->Rotation() * Vector3(0.0f, 0.0f, 1.0f);
        EXPECT_NEAR(forward.x, -theirs.x, 1e-4f);
        EXPECT_NEAR(forward.z, theirs.z, 1e-4f);
    }
}

}  // namespace
