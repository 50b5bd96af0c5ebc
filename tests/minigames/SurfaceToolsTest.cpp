/*
 * Checks the tools that act on a surface under a pointer or in front of another object: followers
 * that move to the hit point, a painter that marks a mask texture, and two small click and event
 * components. The fixture builds one camera, one wall and one interface panel, and drives a single
 * finger through press, hold and lift. Input takes effect only when a frame runs, so each helper
 * sends its event first and then steps the runtime. Followers that need a source object are built
 * inactive, given that source, and only then switched on.
 */
#include "core/Utility.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshCollider.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/Primitives.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "minigames/FollowRaycast.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/PaintRaycaster.h"
#include "minigames/PhotoClick.h"
#include "minigames/RaycastFromObject.h"
#include "minigames/RaycastFromObjectSPRAY.h"
#include "minigames/ShootLaserOnEyeSquidDoll.h"
#include "minigames/SprayControl.h"
#include "minigames/SprayHitSource.h"
#include "tests/doll/StageCamera.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Glimmora;
using Glimmora::Testing::UITest;

namespace {

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A spray can as its followers see it.
class TestCan : public Component, public SprayHitSource {
public:
    // The test sets these fields directly and the three overrides pass them on. The hit is
    // returned by reference, so a change made between frames is what the follower reads next.
    bool moved = false;
    bool aimed = false;
    RaycastHit hit;
    bool Activated() const override { return moved; }
    const RaycastHit& HitInfo() const override { return hit; }
    bool HitPos() const override { return aimed; }
};

class SurfaceToolsTest : public UITest {
protected:
    SurfaceToolsTest() {
        GameObject::Create("Utility")->AddComponent<Utility>();
        camera = Testing::MainCameraAt({0.0f, 1.0f, -5.0f});
        // The doll: a wall whose front face is at z = 2.5, facing the camera.
        wall = GameObject::Create("Wall")->AddComponent<BoxCollider>();
        // The wall covers x from -2 to 2 and y from 0 to 2. Points aimed at it must stay inside
        // that range, and y = 3.5 misses it.
        wall->GetTransform()->SetPosition({0.0f, 1.0f, 3.0f});
        wall->size = {4.0f, 2.0f, 1.0f};
        // A panel in the bottom-left corner: presses there are on the interface.
        Add<UI::Image>("Panel", canvasObject, {-390.0f, -810.0f}, {200.0f, 200.0f});
    }

    // Projects a world point to pixels and drops the depth, so a test can aim the finger by naming
    // a place in the scene.
    Vector2 ScreenOf(const Vector3& point) const { return Vector2(camera->WorldToScreenPoint(point)); }
    // Remembers the position, because Hold and Lift send it again. A test drags by changing
    // `finger` between the calls.
    void Press(Vector2 at) {
        finger = at;
        Driver().Press(at);
        Frames(1);
    }
    void Hold(int frames = 1) {
        Driver().Move(finger);
        Frames(frames);
    }
    void Lift() {
        Driver().Release(finger);
        Frames(1);
    }

    Camera* camera = nullptr;
    BoxCollider* wall = nullptr;
    Vector2 finger{0.0f};
};

// The share of the way covered in one frame is speed / 60, held between 0 and 1. Speed 30 gives
// 0.5, so the way from (1, 1, 0) to (0, 1, 2.5) stops at (0.5, 1, 1.25). Speed 600 would give 10
// and is held at 1, so the goal is not overshot; a negative speed gives 0 rather than a move
// backwards.
TEST_F(SurfaceToolsTest, AFollowerCoversItsShareOfTheWayEachFrame) {
    const Vector3 start{1.0f, 1.0f, 0.0f};
    const Vector3 onWall{0.0f, 1.0f, 2.5f};
    struct Case {
        float speed;
        Vector3 offset;
        float share;  // of the way after the press frame
    };
    const std::vector<Case> cases = {
        {1.0f, {0.0f, 0.0f, 0.0f}, 1.0f / 60.0f},
        {30.0f, {0.0f, 0.0f, 0.0f}, 0.5f},
        {60.0f, {0.0f, 0.0f, -0.2f}, 1.0f},
        {600.0f, {0.0f, 0.0f, 0.0f}, 1.0f},
        {-5.0f, {0.0f, 0.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        GameObject* object = GameObject::Create("Wiper");
        object->GetTransform()->SetPosition(start);
        auto* follower = object->AddComponent<FollowRaycast>();
        follower->speed = c.speed;
        follower->offset = c.offset;
        Frames(1);
        // Press runs exactly one frame, so the position checked below is the result of a single
        // step.
        Press(ScreenOf(onWall));
        // The offset belongs to the goal, not to the step, so it is scaled by the share along with
        // the rest of the way.
        const Vector3 goal = onWall + c.offset;
        ExpectNear(object->GetTransform()->Position(), start + (goal - start) * c.share, 1e-3f);
        Lift();
        Destroy(object);
        Frames(1);
    }
}

TEST_F(SurfaceToolsTest, TheCameraFollowerTurnsIntoTheSurfaceSkipsTheInterfaceAndKeepsItsTargetOnAMiss) {
    GameObject* object = GameObject::Create("Wiper");
    auto* follower = object->AddComponent<FollowRaycast>();
    // At 60 the whole way is covered in one frame, so the position can be compared with the hit
    // point straight away.
    follower->speed = 60.0f;
    follower->faceTowardsHitReflection = true;
    int started = 0;
    int done = 0;
    follower->OnStartDragging.Add([&] { ++started; });
    follower->OnDoneDragging.Add([&] { ++done; });
    Frames(1);

    Press(ScreenOf({0.5f, 1.2f, 2.5f}));
    ExpectNear(object->GetTransform()->Position(), {0.5f, 1.2f, 2.5f}, 1e-3f);
    ExpectNear(object->GetTransform()->Up(), {0.0f, 0.0f, 1.0f}, 1e-3f);  // against the wall's normal
    EXPECT_EQ(started, 1);
    // A ray that misses leaves the last target in place; the follower neither stops the drag nor
    // jumps to a default point.
    finger = ScreenOf({0.5f, 3.5f, 2.5f});  // above the wall: nothing there
    Hold();
    ExpectNear(follower->targetPos, {0.5f, 1.2f, 2.5f}, 1e-4f);
    Lift();
    EXPECT_EQ(done, 1);

    Press({150.0f, 150.0f});  // on the panel
    Hold();
    ExpectNear(follower->targetPos, {0.5f, 1.2f, 2.5f}, 1e-4f);
    EXPECT_EQ(started, 1) << "a press on the interface is no drag";
    Lift();
    // Starts and releases do not pair up: one drag has started by now, yet two releases are
    // reported. A listener must cope with a release that had no start.
    EXPECT_EQ(done, 2) << "every release is reported";

    // While deactivated, the follower ignores a press that would otherwise move its target to
    // (-0.5, 0.5, 2.5).
    follower->Activate(false);
    Press(ScreenOf({-0.5f, 0.5f, 2.5f}));
    ExpectNear(follower->targetPos, {0.5f, 1.2f, 2.5f}, 1e-4f);
    Lift();
    // For this follower the reset target is wherever the object stands now, not where it began.
    follower->ResetTarget();
    EXPECT_EQ(follower->targetPos, object->GetTransform()->Position());
}

TEST_F(SurfaceToolsTest, AToolFollowerWaitsUntilItsSourceHasMovedSinceThePress) {
    GameObject* pencil = GameObject::Create("Pencil");
    pencil->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
    pencil->AddComponent<MoveRaycaster>();
    GameObject* object = GameObject::Create("Tip");
    // The source is looked up on activation, so it has to be assigned while the object is still
    // inactive. The assertion on `raycasterRef` comes before any frame has run.
    object->SetActive(false);
    object->GetTransform()->SetPosition({1.0f, 1.0f, 0.0f});
    auto* follower = object->AddComponent<RaycastFromObject>();
    follower->rayCasterObj = pencil;
    follower->speed = 60.0f;
    object->SetActive(true);
    ASSERT_TRUE(follower->raycasterRef.Get());
    Frames(1);

    Press(Testing::UITest::kCentre);
    // The finger is down but still, so the pencil has not moved and the tip must not follow,
    // however many frames pass.
    Hold(3);
    ExpectNear(object->GetTransform()->Position(), {1.0f, 1.0f, 0.0f});
    finger += Vector2(60.0f, 0.0f);  // the pencil moves 0.1 to the right and its ray meets the wall
    Hold();
    ExpectNear(object->GetTransform()->Position(), {0.1f, 1.0f, 2.5f}, 1e-3f);
    Lift();
    // Unlike the camera follower, this one resets its target to its starting position, although it
    // now stands at the wall.
    follower->ResetTarget();
    EXPECT_EQ(follower->targetPos, Vector3(1.0f, 1.0f, 0.0f));
    // The object is turned on purpose, so that ResetPosition has a rotation to undo as well as a
    // position.
    object->GetTransform()->SetRotation(Rotations::AngleAxis(30.0f, Vectors::Up));
    follower->ResetPosition();
    ExpectNear(object->GetTransform()->Position(), {1.0f, 1.0f, 0.0f});
    EXPECT_LT(Rotations::Angle(object->GetTransform()->Rotation(), Rotations::Identity()), 1e-3f);
}

// The two flags do separate jobs: `moved` together with a hit lets the nozzle travel, and `aimed`
// only shows or hides the mark. The cases run in order on one nozzle, so each starts where the one
// before left it.
TEST_F(SurfaceToolsTest, ASprayFollowerRidesTheCansHitAndShowsItsMarkWhileTheCanAims) {
    GameObject* canObject = GameObject::Create("Can");
    auto* can = canObject->AddComponent<TestCan>();
    GameObject* mark = GameObject::Create("XMark");
    GameObject* object = GameObject::Create("Nozzle");
    object->SetActive(false);
    auto* follower = object->AddComponent<RaycastFromObjectSPRAY>();
    follower->rayCasterObj = canObject;
    follower->xMark = mark;
    follower->speed = 60.0f;
    follower->faceTowardsHitReflection = true;
    follower->invertHitReflection = true;
    object->SetActive(true);
    Frames(1);

    struct Case {
        bool moved, aimed, hasHit;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {false, true, true, {0.0f, 0.0f, 0.0f}},
        {true, false, false, {0.0f, 0.0f, 0.0f}},  // no hit yet: nowhere to go
        {true, true, true, {0.3f, 1.0f, 2.5f}},
        {true, false, true, {0.3f, 1.0f, 2.5f}},
    };
    Press(Testing::UITest::kCentre);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.moved) + std::to_string(c.aimed) + std::to_string(c.hasHit));
        can->moved = c.moved;
        can->aimed = c.aimed;
        // The hit starts empty in each case, so a case without a hit carries no collider over from
        // an earlier one.
        can->hit = RaycastHit{};
        if (c.hasHit) {
            can->hit.point = {0.3f, 1.0f, 2.5f};
            can->hit.normal = {0.0f, 0.0f, -1.0f};
            can->hit.collider = wall;
        }
        Hold();
        ExpectNear(object->GetTransform()->Position(), c.expected, 1e-3f);
        EXPECT_EQ(mark->ActiveSelf(), c.aimed);
    }
    ExpectNear(object->GetTransform()->Up(), {0.0f, 0.0f, -1.0f}, 1e-3f);  // along the normal when inverted
    Lift();
}

TEST_F(SurfaceToolsTest, ASprayFollowerFindsTheBodyPaintCan) {
    GameObject* canObject = GameObject::Create("Can");
    auto* can = canObject->AddComponent<SprayControl>();
    GameObject* object = GameObject::Create("Nozzle");
    object->SetActive(false);
    auto* follower = object->AddComponent<RaycastFromObjectSPRAY>();
    follower->rayCasterObj = canObject;
    object->SetActive(true);
    EXPECT_EQ(follower->sprayRef.Get(), can);
}

// The painter turns the hit's texture coordinate into a texel by multiplying by the mask size and
// holding the result within the mask. The pointer only moves here and is never pressed, so
// hovering is enough to paint.
TEST_F(SurfaceToolsTest, ThePaintRaycasterMarksTheTexelUnderThePointerInItsOwnMaskOnly) {
    // A quad at z = 0 whose texture coordinates tile twice, so its top-right corner reads (2, 2).
    const Mesh* quad = Primitives::SharedMesh(PrimitiveType::Quad);
    auto* mesh = runtime->CreateOwned<Mesh>();
    mesh->SetVertices(quad->Vertices());
    mesh->SetNormals(quad->Normals());
    std::vector<Vector2> tiled = quad->Uv();
    for (Vector2& uv : tiled) uv *= 2.0f;
    mesh->SetUVs(tiled);
    mesh->SetAllTriangles(quad->Triangles());
    GameObject* surface = GameObject::Create("Dirty");
    surface->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
    // Scaled by two and centred on (0, 1), the quad covers x from -1 to 1 and y from 0 to 2, which
    // the cases below rely on.
    surface->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    surface->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = surface->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(runtime->CreateOwned<Material>("Unlit"));
    surface->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    auto* mask = runtime->CreateOwned<Texture2D>(8, 8);
    renderer->GetMaterial()->SetTexture("dirt", mask);
    // With the wall gone, the quad is the one collider the pointer can meet until the box is added
    // further down.
    Destroy(wall->GetGameObject());

    auto* marker = GameObject::Create("Marker")->AddComponent<PaintRaycaster>();
    marker->rend = renderer;
    Frames(1);
    const Color green{0.0f, 1.0f, 0.0f, 1.0f};
    struct Case {
        const char* name;
        Vector3 at;        // world point under the pointer
        Vector2Int texel;  // expected mark
    };
    const std::vector<Case> cases = {
        {"inside", {-0.4375f, 0.5625f, 0.0f}, {4, 4}},  // coordinate 0.5625 of the twice-tiled quad
        {"past the mask's edge is held at it", {0.75f, 1.75f, 0.0f}, {7, 7}},
        {"the lower corner", {-0.99f, 0.01f, 0.0f}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver().Move(ScreenOf(c.at));
        Frames(1);
        EXPECT_EQ(marker->paintPixelPosition, c.texel);
        EXPECT_EQ(mask->GetPixel(c.texel.x, c.texel.y), green);
    }

    // Another object in front: its coordinates are not this mask's.
    auto* other = GameObject::Create("Other")->AddComponent<BoxCollider>();
    // The box lies on the straight line from the camera to the quad's centre, so the ray meets it
    // first.
    other->GetTransform()->SetPosition({0.0f, 1.0f, -1.0f});
    other->size = {0.2f, 0.2f, 0.2f};
    const std::vector<Color> before = mask->GetPixels();
    Driver().Move(ScreenOf({0.0f, 1.0f, 0.0f}));
    Frames(1);
    EXPECT_EQ(mask->GetPixels(), before);

    // Without a mask on the material nothing is marked and nothing fails.
    Destroy(other->GetGameObject());
    // The painter keeps running with no texture to write to, and must leave the old mask as it
    // was.
    renderer->GetMaterial()->SetTexture("dirt", nullptr);
    Frames(2);
    EXPECT_EQ(mask->GetPixels(), before);
}

TEST_F(SurfaceToolsTest, AnyPressHidesThePhotoHintAndTheAnimationCallIsPassedOn) {
    GameObject* hint = GameObject::Create("Hint");
    GameObject::Create("Photo")->AddComponent<PhotoClick>()->parent = hint;
    Frames(2);
    EXPECT_TRUE(hint->ActiveSelf());
    // This point is on the panel, so a press on the interface counts here, although the camera
    // follower ignores one.
    Press({150.0f, 150.0f});
    EXPECT_FALSE(hint->ActiveSelf());
    Lift();

    auto* laser = GameObject::Create("Squid")->AddComponent<ShootLaserOnEyeSquidDoll>();
    int shots = 0;
    laser->onEventTrigger.Add([&] { ++shots; });
    // The call is found by its name as text, so renaming the method would break callers without a
    // compile error.
    laser->GetGameObject()->SendMessage("OnEventTrigger");
    EXPECT_EQ(shots, 1);
}

}  // namespace
