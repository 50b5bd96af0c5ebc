/*
 * Drives a Grabber through the input layer with one ball in front of the camera and checks when it
 * is picked up, followed and let go. Screen positions come from projecting the ball through the
 * same camera, so the gestures hit or miss it by a known number of pixels. Each gesture is
 * followed by one frame, which lets the grabber act on it before the next arrives.
 */
#include "minigames/Grabber.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/SphereCollider.h"
#include "engine/Transform.h"
#include "tests/doll/StageCamera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Glimmora::Grabber;

namespace {

class GrabberTest : public Glimmora::Testing::EngineTest {
protected:
    GrabberTest() {
        camera = Glimmora::Testing::MainCameraAt({0.0f, 2.0f, -5.0f});
        grabber = GameObject::Create("Grabber")->AddComponent<Grabber>();
        toy = MakeBall("Toy", {0.0f, 2.0f, 0.0f}, Grabber::kDragTag);
    }

    GameObject* MakeBall(const char* name, const Vector3& at, const char* tag) {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        object->GetTransform()->SetPosition(at);
        object->AddComponent<SphereCollider>()->radius = 0.3f;
        return object;
    }
    // Drops the depth that WorldToScreenPoint returns as its third value.
    Vector2 ScreenOf(const GameObject* object) const {
        return Vector2(camera->WorldToScreenPoint(object->GetTransform()->Position()));
    }
    InputDriver& Driver() { return runtime->Service<InputDriver>(); }
    // Takes the gesture as a member pointer; the finger index and the time are always 0, so all
    // gestures belong to one finger.
    void Do(void (InputDriver::*gesture)(const Vector2&, int, int64_t), Vector2 at) {
        (Driver().*gesture)(at, 0, 0);
        Frames(1);
    }

    Camera* camera = nullptr;
    Grabber* grabber = nullptr;
    GameObject* toy = nullptr;
};

TEST_F(GrabberTest, SlidingOntoADragObjectPicksItUpAndItFollowsOnTheFloorPlaneUntilRelease) {
    const Vector2 onToy = ScreenOf(toy);
    // Begins 300 pixels beside the toy, so only the later move can pick it up.
    Do(&InputDriver::Press, onToy + Vector2(300.0f, 0.0f));
    EXPECT_FALSE(grabber->selectedObject.Get());
    Do(&InputDriver::Move, onToy);
    ASSERT_EQ(grabber->selectedObject.Get(), toy) << "cast again while held";
    Do(&InputDriver::Move, onToy + Vector2(150.0f, 0.0f));
    const Vector3 at = toy->GetTransform()->Position();
    EXPECT_NEAR(ScreenOf(toy).x, onToy.x + 150.0f, 0.5f);
    EXPECT_FLOAT_EQ(at.y, Grabber::kHeight);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f) << "kept at its depth";
    Do(&InputDriver::Release, onToy + Vector2(150.0f, 0.0f));
    EXPECT_FALSE(grabber->selectedObject.Get());
    Do(&InputDriver::Press, onToy + Vector2(400.0f, 400.0f));
    Do(&InputDriver::Move, onToy + Vector2(450.0f, 400.0f));
    EXPECT_EQ(toy->GetTransform()->Position(), at) << "a new press elsewhere leaves it";
    Do(&InputDriver::Release, onToy + Vector2(450.0f, 400.0f));
}

TEST_F(GrabberTest, AnotherColliderInFrontHidesTheDragObject) {
    // Lies on the line from the camera at z = -5 to the toy at z = 0, so a ray aimed at the toy
    // meets the shelf first.
    MakeBall("Shelf", {0.0f, 2.0f, -1.0f}, "Untagged");
    const Vector2 onToy = ScreenOf(toy);
    Do(&InputDriver::Press, onToy);
    Do(&InputDriver::Move, onToy + Vector2(100.0f, 0.0f));
    EXPECT_FALSE(grabber->selectedObject.Get());
    EXPECT_EQ(toy->GetTransform()->Position(), Vector3(0.0f, 2.0f, 0.0f));
    Do(&InputDriver::Release, onToy);
}

}  // namespace
