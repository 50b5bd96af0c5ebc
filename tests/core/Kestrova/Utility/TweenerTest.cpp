/*
 * Drives a Tweener on one object towards the transform of another and reads back the position, the
 * scale and the two finished flags. The fixture builds both objects in a scene, and a test then
 * sets the public switches, calls UpdateTarget and runs frames of a fixed length. Movement depends
 * on frame time multiplied by speed, so the fixed length is what makes the expected distances
 * exact.
 */
#include "core/Kestrova/Utility/Tweener.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using Glimmora::Kestrova::Utility::Tweener;
using Glimmora::Testing::EngineTest;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class TweenerTest : public EngineTest {
protected:
    // The scene is loaded in the constructor, so a test starts with both objects in place and no
    // target set.
    TweenerTest() {
        LoadScene("Walk", [this] {
            mover = Engine::GameObject::Create("Mover")->AddComponent<Tweener>();
            place = Engine::GameObject::Create("Place")->GetTransform();
        });
    }
    Engine::Transform* MoverTransform() const { return mover->GetTransform(); }

    Tweener* mover = nullptr;
    Engine::Transform* place = nullptr;
};

TEST_F(TweenerTest, WithoutATargetNothingMovesAndNothingArrives) {
    MoverTransform()->SetPosition({1.0f, 2.0f, 3.0f});
    // Half a second of frames; the position is then compared exactly, since nothing should have
    // written to it.
    Frames(30, kFrame);
    EXPECT_EQ(MoverTransform()->Position(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(mover->finishedTweening);
    EXPECT_FALSE(mover->finishedRotating);
}

TEST_F(TweenerTest, EachFrameCoversTheFrameTimesSpeedShareOfTheWay) {
    place->SetPosition({12.0f, 0.0f, 0.0f});
    mover->speed = 30.0f;  // half the way at 60 frames per second
    // With a share of 30 / 60 = 0.5, the first frame goes from 0 to 6 and the second covers half
    // of the remaining 6, to 9. The share applies to what is left, not to the original distance.
    mover->UpdateTarget(place);
    Frames(1, kFrame);
    EXPECT_NEAR(MoverTransform()->Position().x, 6.0f, 1e-4f);
    Frames(1, kFrame);
    EXPECT_NEAR(MoverTransform()->Position().x, 9.0f, 1e-4f);

    mover->speed = 1000.0f;  // the share is capped at the whole way
    // 1000 / 60 is about 16.7 times the remaining way; without the cap the mover would shoot far
    // past 12.
    Frames(1, kFrame);
    EXPECT_NEAR(MoverTransform()->Position().x, 12.0f, 1e-4f);
    EXPECT_TRUE(mover->finishedTweening);
}

TEST_F(TweenerTest, ArrivalDistanceIsTheDefaultUnlessOverridden) {
    struct Case {
        const char* name;
        bool overrideSensitivity;
        float sensitivity;
        float remaining;  // distance left after the frame
        bool arrived;
    };
    // The first two cases lie just either side of the default distance. Their sensitivity of 5
    // would accept both, so the second one fails if the value is read while the override is off.
    const Case cases[] = {
        {"default, just inside", false, 5.0f, 0.009f, true},
        {"default, just outside; sensitivity ignored", false, 5.0f, 0.011f, false},
        {"overridden, inside the wide distance", true, 0.5f, 0.4f, true},
        {"overridden, outside the wide distance", true, 0.5f, 0.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Speed 30 at 60 frames per second halves the distance: start at twice what should remain.
        MoverTransform()->SetPosition({0.0f, 0.0f, 0.0f});
        // For 0.4 remaining the place stands at 0.8, and one halving frame leaves the mover at
        // 0.4.
        place->SetPosition({2.0f * c.remaining, 0.0f, 0.0f});
        mover->speed = 30.0f;
        mover->overrideSensitivity = c.overrideSensitivity;
        mover->sensitivity = c.sensitivity;
        // The mover is shared by the cases, and setting the target again clears the flag that an
        // earlier arrival left behind.
        mover->UpdateTarget(place);
        Frames(1, kFrame);
        EXPECT_NEAR(glm::distance(MoverTransform()->Position(), place->Position()), c.remaining, 1e-5f);
        EXPECT_EQ(mover->finishedTweening, c.arrived);
    }
}

TEST_F(TweenerTest, RotationAndScaleFollowAndRetargetingClearsTheArrival) {
    place->SetEulerAngles({0.0f, 90.0f, 0.0f});
    place->SetLocalScale({3.0f, 3.0f, 3.0f});
    mover->UpdateTarget(place);
    // One frame has to leave the scale strictly between its start of 1 and the target's 3, which
    // rules out both a jump and no movement.
    Frames(1, kFrame);
    EXPECT_FALSE(mover->finishedRotating);
    EXPECT_GT(MoverTransform()->LocalScale().x, 1.0f);
    EXPECT_LT(MoverTransform()->LocalScale().x, 3.0f);

    // Four seconds of frames, enough for the shrinking steps to come within the arrival distances.
    Frames(240, kFrame);
    EXPECT_TRUE(mover->finishedTweening);
    EXPECT_TRUE(mover->finishedRotating);
    EXPECT_NEAR(MoverTransform()->LocalScale().x, 3.0f, 1e-3f);

    Engine::Transform* other = Engine::GameObject::Create("Other")->GetTransform();
    other->SetPosition({5.0f, 0.0f, 0.0f});
    // No frame runs before the flags are read, so UpdateTarget itself has to clear them.
    mover->UpdateTarget(other);
    EXPECT_FALSE(mover->finishedTweening);
    EXPECT_FALSE(mover->finishedRotating);
}

TEST_F(TweenerTest, SwitchedOffChannelsStayPutAndKeepTheirFlag) {
    // The place differs from the mover in position, rotation and scale, so a channel that ignored
    // its switch would have something to do.
    place->SetPosition({4.0f, 0.0f, 0.0f});
    place->SetEulerAngles({0.0f, 90.0f, 0.0f});
    place->SetLocalScale({2.0f, 2.0f, 2.0f});
    mover->position = false;
    mover->rotation = false;
    mover->scaling = false;
    mover->UpdateTarget(place);
    Frames(60, kFrame);
    EXPECT_EQ(MoverTransform()->Position(), Engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(MoverTransform()->LocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
    // A flag reports an arrival, so a channel that is switched off leaves it false even after a
    // second of frames.
    EXPECT_FALSE(mover->finishedTweening);
    EXPECT_FALSE(mover->finishedRotating);
}

TEST_F(TweenerTest, ADestroyedTargetStopsTheFollowing) {
    place->SetPosition({10.0f, 0.0f, 0.0f});
    mover->UpdateTarget(place);
    Engine::Destroy(place->GetGameObject());
    Frames(1, kFrame);  // freed at the end of this frame
    // The mover may still have moved during the frame that frees the target, so the reference is
    // read after that frame instead of being assumed to be 0.
    const float reached = MoverTransform()->Position().x;
    Frames(10, kFrame);
    EXPECT_EQ(MoverTransform()->Position().x, reached);
}

}  // namespace
