/*
 * Feeds scripted presses and releases to the room input and checks that a piece is picked up, let
 * go, and also released by a tap elsewhere. The fixture projects world positions through the
 * camera to get screen points over the chair, over a wall and over nothing. Events are queued for
 * given frame numbers, and the runtime is then stepped through that frame before the state is
 * read.
 */
#include "doll/DollRoomInput.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Physics.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "minigames/Moveable.h"
#include "tests/doll/StageCamera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Glimmora::DollRoomInput;
using Glimmora::Moveable;
using Glimmora::Testing::EngineTest;

namespace {

class DollRoomInputTest : public EngineTest {
protected:
    Ref<DollRoomInput> input;
    Ref<Moveable> chair;
    Ref<Camera> camera;
    Vector2 chairPoint, wallPoint, emptyPoint;

    void SetUp() override {
        // Set before the camera projects anything, since screen points depend on the resolution.
        Screen::SetResolution(1080, 1920);
        LoadScene("DollRooms", [&] {
            camera = Glimmora::Testing::MainCameraAt({0.0f, 0.0f, -10.0f});
            GameObject* piece = GameObject::Create("Chair");
            piece->AddComponent<BoxCollider>();
            chair = piece->AddComponent<Moveable>();
            GameObject* wall = GameObject::Create("Wall");
            // The wall has a collider but no Moveable, so a tap there hits something that cannot
            // be picked up.
            wall->AddComponent<BoxCollider>();
            wall->GetTransform()->SetPosition({3.0f, 0.0f, 0.0f});
            input = GameObject::Create("RoomInput")->AddComponent<DollRoomInput>();
        });
        Frames(1);
        chairPoint = Vector2(camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}));
        wallPoint = Vector2(camera->WorldToScreenPoint({3.0f, 0.0f, 0.0f}));
        emptyPoint = Vector2(camera->WorldToScreenPoint({-3.0f, 3.0f, 0.0f}));
    }
    InputDriver& Driver() { return runtime->Service<InputDriver>(); }
    // Steps at 60 frames a second until frame `last` has run. It does nothing if that frame is
    // already past, so events must be queued before calling it.
    void RunThrough(int64_t last) {
        while (runtime->frameCount < last) runtime->Step(1.0 / 60.0);
    }
};

TEST_F(DollRoomInputTest, APressPicksThePieceUpAndTheReleaseLetsItGo) {
    const int64_t start = Driver().NextFrame();
    Driver().Press(chairPoint, 0, start);
    RunThrough(start);
    EXPECT_TRUE(input->DragObject());
    EXPECT_TRUE(chair->isActivated);
    // While carried, the piece sits on the layer that raycasts skip, so rays reach what lies
    // behind it. The release has to put the default layer back, or the piece could not be picked
    // up again.
    EXPECT_EQ(chair->GetGameObject()->Layer(), Physics::kIgnoreRaycastLayer);
    Driver().Release(chairPoint, 0, start + 3);
    RunThrough(start + 3);
    EXPECT_FALSE(input->DragObject());
    EXPECT_FALSE(chair->isActivated);
    EXPECT_FALSE(input->tapped);
    EXPECT_EQ(chair->GetGameObject()->Layer(), Physics::kDefaultLayer);
}

TEST_F(DollRoomInputTest, ATapAwayFromThePieceReleasesIt) {
    for (const Vector2* point : {&emptyPoint, &wallPoint}) {
        SCOPED_TRACE(point == &emptyPoint ? "empty space" : "a wall");
        // Puts the chair straight into the activated state and hands it to the input, as if an
        // earlier press had left it active, without a drag.
        chair->SetStateOfObject(true);
        input->moveable = chair;
        const int64_t start = Driver().NextFrame();
        Driver().Press(*point, 0, start);
        RunThrough(start);
        EXPECT_FALSE(chair->isActivated);
        EXPECT_FALSE(input->DragObject());
        // Ends the press so that the second point starts with a new one.
        Driver().Release(*point, 0, start + 1);
        RunThrough(start + 1);
    }
}

}  // namespace
