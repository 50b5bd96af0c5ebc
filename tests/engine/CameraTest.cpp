/*
 * Checks how a Camera maps between world and screen points, which camera is the main one, and how
 * a CameraBrain drives a camera from VirtualCamera views. CameraTest places cameras by hand;
 * VirtualCameraTest puts a Camera and a CameraBrain on one object and adds views with a position
 * and a priority. When the runtime steps, the brain picks a view and brings the camera to it, at
 * once or as a blend over `defaultBlend` seconds. The tests therefore change the views first,
 * step, and only then read the camera.
 */
#include "engine/Camera.h"
#include "engine/CameraBrain.h"
#include "engine/GameObject.h"
#include "engine/RenderTexture.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/VirtualCamera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

// The tolerance holds for each axis by itself, not for the distance between the points. `what`
// names the case, since a failure is reported at a line in this helper.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraTest : public EngineTest {
protected:
    // Angles are in degrees: {0, 90, 0} turns the camera to face +x, which puts the point (10, 0,
    // 0) in the centre of the screen.
    Camera* MakeCamera(const char* name, const Vector3& position, const Vector3& euler = {}) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, WorldAndScreenPointsMapBothWays) {
    struct Case {
        const char* what;
        bool orthographic;
        Vector3 position;
        Vector3 euler;
        int targetWidth;  // 0: the screen
        Vector3 world;
        Vector3 screen;  // expected, when known (negative x: only the round trip is checked)
    };
    // Screen 1080x1920; a 60-degree vertical view at distance 10 shows 10 tan(30) = 5.7735 above the centre.
    const float halfHeight = 10.0f * std::tan(3.14159265f / 6.0f);
    // Screen y grows upwards from the bottom edge, and z is the distance along the view direction:
    // a point at z = 3 seen from z = -10 gives 13. Half the visible width is the half height times
    // 1080/1920, here about 3.25. The orthographic cases count on a default half height of 5, as
    // none of them sets it.
    const std::vector<Case> cases = {
        {"centre", false, {0, 0, -10}, {}, 0, {0, 0, 0}, {540, 960, 10}},
        {"top edge", false, {0, 0, -10}, {}, 0, {0, halfHeight, 0}, {540, 1920, 10}},
        {"right edge", false, {0, 0, -10}, {}, 0, {halfHeight * 1080.0f / 1920.0f, 0, 0}, {1080, 960, 10}},
        {"turned camera", false, {0, 0, 0}, {0, 90, 0}, 0, {10, 0, 0}, {540, 960, 10}},
        {"looking down", false, {0, 10, 0}, {90, 0, 0}, 0, {0, 0, 0}, {540, 960, 10}},
        {"off centre", false, {1, 2, -3}, {10, 20, 0}, 0, {0.5f, 1.5f, 4}, {-1, 0, 0}},
        {"orthographic", true, {0, 0, -10}, {}, 0, {0, 5, 3}, {540, 1920, 13}},
        {"orthographic side", true, {0, 0, -10}, {}, 0, {-5 * 1080.0f / 1920.0f, 0, 0}, {0, 960, 10}},
        {"square target", false, {0, 0, -10}, {}, 256, {halfHeight, -halfHeight, 0}, {256, 0, 10}},
    };
    for (const Case& c : cases) {
        Camera* camera = MakeCamera(c.what, c.position, c.euler);
        camera->orthographic = c.orthographic;
        // With a target texture, pixels follow its size and not the screen's. A square one is as
        // wide as it is high, so the point halfHeight to the right and below lands on the corner
        // (256, 0).
        if (c.targetWidth > 0) camera->SetTargetTexture(runtime->CreateOwned<RenderTexture>(c.targetWidth, c.targetWidth));
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        if (c.screen.x >= 0.0f) ExpectNear(screen, c.screen, 0.05f, c.what);
        // Starts from the computed screen point, so "off centre" is checked too. Its z must be
        // kept, because it says how far from the camera the world point lies.
        ExpectNear(camera->ScreenToWorldPoint(screen), c.world, 1e-3f, std::string(c.what) + " back");
        // The ray through that pixel passes the point.
        const Ray ray = camera->ScreenPointToRay(Vector2(screen));
        // Projects the point onto the ray, which needs a direction of length 1. GetPoint then
        // gives the ray's nearest place to the point, and the two agree only if the ray passes
        // through it.
        const float along = glm::dot(c.world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), c.world, 1e-3f, std::string(c.what) + " ray");
        // Measured along the view direction; the straight distance to the ray's origin is longer
        // for pixels away from the centre.
        EXPECT_NEAR(glm::dot(ray.origin - camera->GetTransform()->Position(), camera->GetTransform()->Forward()),
                    camera->nearClipPlane, 1e-4f)
            << c.what << ": rays start on the near plane";
        // No frame runs in this test, so the pending destruction is flushed by hand before the
        // next case.
        Destroy(camera->GetGameObject());
        runtime->FlushDestroyed();
    }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // Made first but without the tag, so it is never the main camera.
    Camera* other = MakeCamera("Other", {});
    Camera* first = MakeCamera("First", {});
    Camera* second = MakeCamera("Second", {});
    first->GetGameObject()->SetTag("MainCamera");
    second->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    // An inactive object rules its camera out just as disabling the camera does.
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    Destroy(first->GetGameObject());
    runtime->FlushDestroyed();
    EXPECT_EQ(Camera::Main(), nullptr);
    // `second` still exists but its object is inactive, so it is not listed, while the untagged
    // `other` is.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{other}));
}

class VirtualCameraTest : public EngineTest {
protected:
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    void SetUp() override {
        GameObject* main = GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        camera = main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
    }
    // The order of calls matters: among equal priorities the view enabled latest wins. Priority
    // and field of view can be set after the component is added because the brain acts on them
    // only in a later step.
    VirtualCamera* View(const char* name, const Vector3& position, int priority, float fov = 60.0f) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* view = object->AddComponent<VirtualCamera>();
        view->priority = priority;
        view->fieldOfView = fov;
        return view;
    }
    Vector3 CameraPosition() const { return camera->GetTransform()->Position(); }
};

TEST_F(VirtualCameraTest, TheHighestPriorityViewIsLiveAndChangesBlend) {
    brain->defaultBlend = 1.0f;
    VirtualCamera* room = View("Room", {0, 0, 0}, 10, 40.0f);
    VirtualCamera* client = View("Client", {10, 0, 0}, 10, 80.0f);
    runtime->Step(0.1);
    // Equal priorities: the one enabled latest; the first view is cut to, not blended.
    EXPECT_EQ(brain->ActiveVirtualCamera(), client);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(CameraPosition(), {10, 0, 0}, 1e-5f, "cut");
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);

    // Room now wins with 11 over 10, although Client was enabled later.
    room->priority = 11;
    struct Sample {
        double seconds;  // frame length
        bool blending;
        float x;         // expected camera x after the frame
    };
    // Ease in and out over 1 s from x = 10 to x = 0: halfway in time is halfway in space.
    const std::vector<Sample> samples = {
        {0.25, true, 10.0f - 10.0f * 0.15625f},  // t = 0.25: 3t^2 - 2t^3 = 0.15625
        {0.25, true, 5.0f},
        {0.25, true, 10.0f - 10.0f * 0.84375f},
        {0.25, false, 0.0f},
        {0.25, false, 0.0f},
    };
    // The frame that notices the change already counts towards the blend: after the first 0.25 s,
    // x is 8.4375. Room is reported as active from that frame on, not just when the blend is over,
    // and the frame that reaches 1 s is no longer blending.
    for (size_t i = 0; i < samples.size(); ++i) {
        runtime->Step(samples[i].seconds);
        EXPECT_EQ(brain->IsBlending(), samples[i].blending) << "frame " << i;
        EXPECT_NEAR(CameraPosition().x, samples[i].x, 1e-3f) << "frame " << i;
        EXPECT_EQ(brain->ActiveVirtualCamera(), room);
    }
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

TEST_F(VirtualCameraTest, AChangeHalfwayBlendsOnFromWhereTheCameraIs) {
    brain->defaultBlend = 2.0f;
    VirtualCamera* a = View("A", {0, 0, 0}, 10);
    // Makes the first view live by a cut. Without this step the next one would be the first seen
    // and would be cut to, not blended.
    runtime->Step(0.1);
    VirtualCamera* b = View("B", {10, 0, 0}, 12);
    runtime->StepFor(1.0, 0.05);  // halfway: x = 5
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);
    // The new blend takes the full 2 s again from x = 5, so after 1 s it is halfway, at 2.5.
    b->SetEnabled(false);  // back to A, from x = 5
    runtime->StepFor(1.0, 0.05);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 2.5f, 1e-3f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    // 2.1 s in all, slightly more than the blend, so rounding in the sum of 0.05 s frames cannot
    // leave it unfinished.
    runtime->StepFor(1.1, 0.05);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-4f);
}

TEST_F(VirtualCameraTest, PrioritiesSwitchedLikeTheGameDoes) {
    brain->defaultBlend = 0.0f;  // cuts
    // Children of one parent, priority 11 for the chosen one and 10 for the rest.
    std::vector<VirtualCamera*> views = {View("0", {0, 0, 0}, 10), View("1", {1, 0, 0}, 10), View("2", {2, 0, 0}, 10)};
    // Ends with 0, so that the view destroyed below is the live one.
    for (int chosen : {1, 2, 0}) {
        for (int i = 0; i < 3; ++i) views[static_cast<size_t>(i)]->priority = i == chosen ? 11 : 10;
        runtime->Step(0.1);
        EXPECT_EQ(brain->ActiveVirtualCamera(), views[static_cast<size_t>(chosen)]);
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_NEAR(CameraPosition().x, static_cast<float>(chosen), 1e-5f);
    }
    // A destroyed live view hands over to the next highest.
    Destroy(views[0]->GetGameObject());
    runtime->Step(0.1);
    // The last round left views 1 and 2 at priority 10, and 2 was made later.
    EXPECT_EQ(brain->ActiveVirtualCamera(), views[2]) << "the latest enabled among priority 10";
}

TEST_F(VirtualCameraTest, FollowAndLookAtTargets) {
    GameObject* player = GameObject::Create("Player");
    player->GetTransform()->SetPosition({3, 0, 5});
    VirtualCamera* idle = View("Idle", {}, 11);
    idle->follow = player->GetTransform();
    idle->followOffset = {0, 4, -6};
    idle->lookAt = player->GetTransform();
    runtime->Step(0.1);
    // Player plus offset: (3, 0, 5) + (0, 4, -6) = (3, 4, -1). The view's own position plays no
    // part.
    ExpectNear(CameraPosition(), {3, 4, -1}, 1e-5f, "follows");
    // From the camera to the player: (3, 0, 5) - (3, 4, -1) = (0, -4, 6).
    ExpectNear(camera->GetTransform()->Forward(), glm::normalize(Vector3(0, -4, 6)), 1e-4f, "looks at");
    player->GetTransform()->SetPosition({-3, 0, 5});
    runtime->Step(0.1);
    // A single step covers the whole move; the camera does not trail behind.
    ExpectNear(CameraPosition(), {-3, 4, -1}, 1e-5f, "follows the move");
}

}  // namespace
