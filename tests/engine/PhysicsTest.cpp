/*
 * Checks raycasts, trigger contacts, rigid bodies and pointer events against small scenes whose
 * answers can be worked out by hand. Ray tests place colliders, cast and compare point, normal,
 * distance and texture coordinate. Trigger and pointer tests attach a journal component that
 * writes each callback as a line of text into a list held by the fixture, so both what is heard
 * and its order can be compared. Contacts and bodies advance only on physics steps, so those tests
 * move objects first and then step the runtime. Destruction is deferred, so tests flush or step
 * before relying on an object being gone.
 */
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/CapsuleCollider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshCollider.h"
#include "engine/Physics.h"
#include "engine/Primitives.h"
#include "engine/Rigidbody.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/SphereCollider.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

constexpr float kPi = 3.14159265358979f;

// The tolerance applies to each axis separately, so a point may be off by up to about 1.7 times
// that in a straight line.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

/// Writes what its object hears from physics and the pointer into a shared journal.
class ContactJournal : public Component {
public:
    // Borrowed from the fixture, which must outlive the component's callbacks. While null, nothing
    // is recorded.
    std::vector<std::string>* journal = nullptr;
    // Builds "listener event other", such as "Bubble enter Hand". Pointer events pass no other
    // collider and give just "Left down".
    void Note(const std::string& what, Collider* other) {
        if (!journal) return;
        // Appended piece by piece: GCC 12's optimiser reports a false overlap for `" " + name` (-Wrestrict).
        std::string line = GetName();
        line.append(" ").append(what);
        if (other) line.append(" ").append(other->GetName());
        journal->push_back(std::move(line));
    }
    void OnTriggerEnter(Collider* other) override { Note("enter", other); }
    void OnTriggerStay(Collider* other) override { Note("stay", other); }
    void OnTriggerExit(Collider* other) override { Note("exit", other); }
    void OnMouseDown() override { Note("down", nullptr); }
    void OnMouseDrag() override { Note("drag", nullptr); }
    void OnMouseUp() override { Note("up", nullptr); }
};

// ScaledBox is a unit box stretched to twice its width along X; the Mesh shapes go through
// MeshCollider and so also report texture coordinates and a triangle.
enum class Shape { Sphere, Box, ScaledBox, Capsule, MeshQuad, MeshBox, MeshSphere };

// Places the shape at the origin with the collider's default size. The expected points in the ray
// table depend on those defaults: radius 0.5 for the sphere, sides of 1 for the box, and a capsule
// along Y reaching from -1 to 1.
GameObject* MakeShape(Shape shape) {
    GameObject* object = GameObject::Create("shape");
    switch (shape) {
        case Shape::Sphere: object->AddComponent<SphereCollider>(); break;
        case Shape::Box: object->AddComponent<BoxCollider>(); break;
        case Shape::ScaledBox:
            object->AddComponent<BoxCollider>();
            object->GetTransform()->SetLocalScale({2.0f, 1.0f, 1.0f});
            break;
        case Shape::Capsule: object->AddComponent<CapsuleCollider>(); break;
        case Shape::MeshQuad: object->AddComponent<MeshCollider>()->SetSharedMesh(Primitives::SharedMesh(PrimitiveType::Quad)); break;
        case Shape::MeshBox: object->AddComponent<MeshCollider>()->SetSharedMesh(Primitives::SharedMesh(PrimitiveType::Box)); break;
        case Shape::MeshSphere:
            object->AddComponent<MeshCollider>()->SetSharedMesh(Primitives::SharedMesh(PrimitiveType::Sphere));
            break;
    }
    return object;
}

/// A point on the unit-diameter sphere at texture coordinate (u, v) of the sphere primitive.
Vector3 SpherePoint(float u, float v) {
    // v runs from the bottom pole (0) to the top (1), and u goes round from -Z towards +X. For
    // example, u = 0 and v = 0.5 give (0, 0, -0.5), the middle of the front.
    const float theta = v * kPi;
    const float angle = u * 2.0f * kPi;
    return {std::sin(angle) * std::sin(theta) * 0.5f, -std::cos(theta) * 0.5f, -std::cos(angle) * std::sin(theta) * 0.5f};
}

// One ray against one shape. When hits is false, the point, normal, uv and tolerance are not
// looked at.
struct RayCase {
    const char* name;
    Shape shape;
    Vector3 origin;
    // Need not have unit length: the slanted box case uses (1, -1, 0).
    Vector3 direction;
    bool hits;
    Vector3 point;
    // Normalised before it is compared, so only its direction matters.
    Vector3 normal;
    Vector2 uv;  // checked for mesh colliders
    float tolerance;
};

class PhysicsTest : public EngineTest {};

TEST_F(PhysicsTest, RaysHitEachShapeAtTheRightPointNormalAndTextureCoordinate) {
    // Comes to about (0.452, 0.155, 0.147), away from poles and axes, so a swapped or flipped
    // coordinate would show.
    const Vector3 onSphere = SpherePoint(0.3f, 0.6f);
    // Expected values come from the geometry. Off centre at x = 0.3, the sphere of radius 0.5 is
    // met at z = -sqrt(0.25 - 0.09) = -0.4, with normal (0.6, 0, -0.8). The capsule's upper cap is
    // centred at y = 0.5, so y = 0.8 is 0.3 above it and again gives x = -0.4. Quad texture
    // coordinates are position plus 0.5: (0.25, -0.25) reads (0.75, 0.25). Rays starting inside a
    // sphere, or reaching a quad from behind, count as misses.
    const std::vector<RayCase> cases = {
        {"sphere front", Shape::Sphere, {0, 0, -5}, {0, 0, 1}, true, {0, 0, -0.5f}, {0, 0, -1}, {}, 1e-4f},
        {"sphere from above", Shape::Sphere, {0, 5, 0}, {0, -1, 0}, true, {0, 0.5f, 0}, {0, 1, 0}, {}, 1e-4f},
        {"sphere off centre", Shape::Sphere, {0.3f, 0, -5}, {0, 0, 1}, true, {0.3f, 0, -0.4f}, {0.6f, 0, -0.8f}, {}, 1e-4f},
        {"sphere missed", Shape::Sphere, {0.6f, 0, -5}, {0, 0, 1}, false, {}, {}, {}, 0},
        {"sphere from inside", Shape::Sphere, {0, 0, 0}, {0, 0, 1}, false, {}, {}, {}, 0},
        {"sphere behind the ray", Shape::Sphere, {0, 0, 5}, {0, 0, 1}, false, {}, {}, {}, 0},
        {"box front", Shape::Box, {0.2f, 0.1f, -5}, {0, 0, 1}, true, {0.2f, 0.1f, -0.5f}, {0, 0, -1}, {}, 1e-4f},
        {"box right side", Shape::Box, {5, 0.2f, 0.1f}, {-1, 0, 0}, true, {0.5f, 0.2f, 0.1f}, {1, 0, 0}, {}, 1e-4f},
        {"box slanted", Shape::Box, {-2, 2.5f, 0}, {1, -1, 0}, true, {0, 0.5f, 0}, {0, 1, 0}, {}, 1e-4f},
        {"box scaled", Shape::ScaledBox, {-5, 0, 0}, {1, 0, 0}, true, {-1, 0, 0}, {-1, 0, 0}, {}, 1e-4f},
        {"box missed", Shape::Box, {0.6f, 0, -5}, {0, 0, 1}, false, {}, {}, {}, 0},
        {"capsule top", Shape::Capsule, {0, 5, 0}, {0, -1, 0}, true, {0, 1, 0}, {0, 1, 0}, {}, 1e-4f},
        {"capsule side", Shape::Capsule, {-5, 0.25f, 0}, {1, 0, 0}, true, {-0.5f, 0.25f, 0}, {-1, 0, 0}, {}, 1e-4f},
        {"capsule cap", Shape::Capsule, {-5, 0.8f, 0}, {1, 0, 0}, true, {-0.4f, 0.8f, 0}, {-0.8f, 0.6f, 0}, {}, 1e-4f},
        {"capsule along its axis from below", Shape::Capsule, {0, -5, 0}, {0, 1, 0}, true, {0, -1, 0}, {0, -1, 0}, {}, 1e-4f},
        {"capsule missed", Shape::Capsule, {0.6f, 0, -5}, {0, 0, 1}, false, {}, {}, {}, 0},
        {"quad front", Shape::MeshQuad, {0.25f, -0.25f, -5}, {0, 0, 1}, true, {0.25f, -0.25f, 0}, {0, 0, -1}, {0.75f, 0.25f}, 1e-4f},
        {"quad corner region", Shape::MeshQuad, {-0.4f, 0.45f, -2}, {0, 0, 1}, true, {-0.4f, 0.45f, 0}, {0, 0, -1}, {0.1f, 0.95f}, 1e-4f},
        {"quad from behind", Shape::MeshQuad, {0, 0, 5}, {0, 0, -1}, false, {}, {}, {}, 0},
        {"quad missed", Shape::MeshQuad, {0.6f, 0, -5}, {0, 0, 1}, false, {}, {}, {}, 0},
        {"mesh box front", Shape::MeshBox, {0.2f, 0.1f, -5}, {0, 0, 1}, true, {0.2f, 0.1f, -0.5f}, {0, 0, -1}, {0.7f, 0.6f}, 1e-4f},
        {"mesh box top", Shape::MeshBox, {0.1f, 5, 0.3f}, {0, -1, 0}, true, {0.1f, 0.5f, 0.3f}, {0, 1, 0}, {0.6f, 0.8f}, 1e-4f},
        {"mesh box right", Shape::MeshBox, {5, -0.3f, 0.2f}, {-1, 0, 0}, true, {0.5f, -0.3f, 0.2f}, {1, 0, 0}, {0.7f, 0.2f}, 1e-4f},
        {"mesh sphere", Shape::MeshSphere, onSphere * 10.0f, -onSphere, true, onSphere, onSphere * 2.0f, {0.3f, 0.6f}, 0.02f},
        {"mesh sphere from inside", Shape::MeshSphere, {0, 0, 0}, {0, 0, 1}, false, {}, {}, {}, 0},
    };
    for (const RayCase& c : cases) {
        GameObject* object = MakeShape(c.shape);
        RaycastHit hit;
        const bool hits = Physics::Raycast(Ray(c.origin, c.direction), hit);
        // Stops the test here on a mismatch, since the checks below read a hit that would not have
        // been filled as expected.
        ASSERT_EQ(hits, c.hits) << c.name;
        if (c.hits) {
            // The sphere mesh only approximates a round surface with triangles, so its normals may
            // stray further from the ideal than its points do.
            const float normalTolerance = c.shape == Shape::MeshSphere ? 0.15f : c.tolerance;
            ExpectNear(hit.point, c.point, c.tolerance, c.name);
            ExpectNear(hit.normal, glm::normalize(c.normal), normalTolerance, std::string(c.name) + " normal");
            // Measured from the reported point, which also shows that distance is in world units
            // when the direction is not of unit length. The mesh sphere's direction has length
            // 0.5, yet the distance must come to about 4.5.
            EXPECT_NEAR(hit.distance, glm::length(hit.point - c.origin), 1e-3f) << c.name;
            EXPECT_EQ(hit.GetGameObject(), object) << c.name;
            const bool mesh = c.shape == Shape::MeshQuad || c.shape == Shape::MeshBox || c.shape == Shape::MeshSphere;
            if (mesh) {
                EXPECT_NEAR(hit.textureCoord.x, c.uv.x, c.tolerance) << c.name << " u";
                EXPECT_NEAR(hit.textureCoord.y, c.uv.y, c.tolerance) << c.name << " v";
                EXPECT_GE(hit.triangleIndex, 0) << c.name;
            } else {
                // Colliders without a mesh have no triangle to name and report -1.
                EXPECT_EQ(hit.triangleIndex, -1) << c.name;
            }
        }
        Destroy(object);
        // Every shape stands at the origin, so the old one must be really gone before the next
        // case casts its ray.
        runtime->FlushDestroyed();
    }
}

TEST_F(PhysicsTest, RaysFollowTheObjectsTransform) {
    GameObject* object = MakeShape(Shape::MeshQuad);
    object->GetTransform()->SetPosition({0, 0, 3});
    object->GetTransform()->SetLocalScale({4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({1, 1, -5}, {0, 0, 1}), hit));
    ExpectNear(hit.point, {1, 1, 3}, 1e-4f, "moved quad");
    // Scaled by 4, the quad spans -2 to 2, so x = 1 is a quarter of its width from the centre: 1 /
    // 4 + 0.5 = 0.75.
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);

    // Turned half a turn, the quad shows its back to the ray.
    object->GetTransform()->SetEulerAngles({0, 180, 0});
    EXPECT_FALSE(Physics::Raycast(Ray({1, 1, -5}, {0, 0, 1}), hit));
    // The same world position is now approached from +Z, the side the front faces after the turn.
    ASSERT_TRUE(Physics::Raycast(Ray({1, 1, 10}, {0, 0, -1}), hit));
    ExpectNear(hit.normal, {0, 0, 1}, 1e-4f, "turned quad normal");

    // A mirrored scale keeps the front side facing the way the mirrored mesh shows it.
    object->GetTransform()->SetEulerAngles({0, 0, 0});
    object->GetTransform()->SetLocalScale({-4, 4, 1});
    // Mirroring one axis reverses the winding of the triangles, so the unrotated quad is now met
    // from +Z instead of -Z.
    ASSERT_TRUE(Physics::Raycast(Ray({1, 1, 10}, {0, 0, -1}), hit));
    ExpectNear(hit.normal, {0, 0, 1}, 1e-4f, "mirrored quad normal");
    // World x = 1 is local x = 1 / -4 = -0.25, and adding 0.5 gives u = 0.25.
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-4f);
}

// Several colliders share one mesh that changes between queries. Each must answer from the current
// vertices, whichever of them is queried first after the change.
TEST_F(PhysicsTest, CollidersOfOneMeshHitItAsItIsNowWhicheverAskedFirst) {
    auto* mesh = runtime->CreateOwned<Mesh>();
    Primitives::BuildQuad(*mesh);
    // Panels stand 10 units apart while each is 1 wide, so a ray at one x can meet only that
    // panel.
    const auto colliderAt = [&](float x) {
        GameObject* object = GameObject::Create("Panel");
        object->GetTransform()->SetPosition({x, 0, 0});
        object->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
        return object;
    };
    // Answers -1 for a miss, which no real distance can be.
    const auto distanceAt = [](float x) {
        RaycastHit hit;
        return Physics::Raycast(Ray({x, 0, -5}, {0, 0, 1}), hit) ? hit.distance : -1.0f;
    };
    GameObject* first = colliderAt(0.0f);
    // This query comes before the mesh changes, so anything the collider derives from the vertices
    // has been derived from the old ones.
    EXPECT_NEAR(distanceAt(0.0f), 5.0f, 1e-4f);

    // Moved back a unit after the first collider was asked; the second is asked first after the change.
    std::vector<Vector3> moved = mesh->Vertices();
    for (Vector3& v : moved) v.z += 1.0f;
    // The panels now lie at z = 1, and a ray from z = -5 has to travel 6 instead of 5.
    mesh->SetVertices(moved);
    colliderAt(10.0f);
    EXPECT_NEAR(distanceAt(10.0f), 6.0f, 1e-4f);
    EXPECT_NEAR(distanceAt(0.0f), 6.0f, 1e-4f);

    // A collider made after the others are gone still sees the mesh as it is.
    Destroy(first);
    runtime->FlushDestroyed();
    colliderAt(20.0f);
    EXPECT_NEAR(distanceAt(20.0f), 6.0f, 1e-4f);
    // The first panel was the only one at x = 0, so the ray there now finds nothing.
    EXPECT_NEAR(distanceAt(0.0f), -1.0f, 1e-4f);
}

// The weight is set on the renderer, while the ray meets the MeshCollider on the same object. The
// collider has to follow the deformed shape, not the mesh at rest.
TEST_F(PhysicsTest, BlendShapesMoveTheMeshColliderHit) {
    auto* mesh = runtime->CreateOwned<Mesh>();
    Primitives::BuildQuad(*mesh);
    // The shape pushes the right edge back by one unit.
    std::vector<Vector3> delta(static_cast<size_t>(mesh->VertexCount()), Vector3(0.0f));
    for (size_t i = 0; i < delta.size(); ++i)
        if (mesh->Vertices()[i].x > 0.0f) delta[i] = {0, 0, 1};
    // The delta applies in full at weight 100, so weight 50 moves the edge by half a unit.
    mesh->AddBlendShapeFrame("Cut", 100.0f, delta);

    GameObject* dress = GameObject::Create("Dress");
    auto* skin = dress->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    dress->AddComponent<MeshCollider>()->SetSharedMesh(mesh);

    // Runs exactly along the right edge at x = 0.5, where the vertices that move are. Nearer the
    // middle, the hit would shift by only part of the delta.
    const Ray ray({0.5f, 0, -5}, {0, 0, 1});
    struct Step {
        float weight;
        float distance;
    };
    // Weight 250 must give no more than the full shape, and the final 0 shows that the collider
    // returns to rest instead of keeping its last deformation.
    for (const Step& step : std::vector<Step>{{0.0f, 5.0f}, {50.0f, 5.5f}, {100.0f, 6.0f}, {250.0f, 6.0f}, {0.0f, 5.0f}}) {
        skin->SetBlendShapeWeight(0, step.weight);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ray, hit)) << step.weight;
        EXPECT_NEAR(hit.distance, step.distance, 1e-3f) << "weight " << step.weight;
    }
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 0.0f);
}

TEST_F(PhysicsTest, LayerMasksIgnoreRaycastTriggersAndDisabledColliders) {
    // Along +Z: a box on "Ignore Raycast", a trigger on layer 0, a box on "IdlePlayer", a box on layer 0.
    auto make = [](const char* name, float z, int layer) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<BoxCollider>();
        object->GetTransform()->SetPosition({0, 0, z});
        object->SetLayer(layer);
        return object;
    };
    // Unit boxes are centred on the ray, so each front face lies half a unit before its z. This
    // one is nearest and hides the others unless the mask leaves it out.
    make("ignored", 1, Physics::kIgnoreRaycastLayer);
    GameObject* trigger = make("trigger", 3, 0);
    trigger->GetComponent<BoxCollider>()->isTrigger = true;
    make("player", 5, 8);
    GameObject* back = make("back", 7, 0);
    const Ray ray({0, 0, -5}, {0, 0, 1});

    struct Case {
        const char* what;
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected;  // null: no hit
    };
    // Each case expects the nearest object that passes both the layer mask and the trigger
    // setting. UseGlobal falls back on queriesHitTriggers, which still has its default here and
    // lets the trigger at z = 3 be hit.
    const std::vector<Case> cases = {
        {"default layers skip Ignore Raycast", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "trigger"},
        {"triggers ignored", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, "player"},
        {"a mask naming Ignore Raycast", 1 << Physics::kIgnoreRaycastLayer, QueryTriggerInteraction::UseGlobal, "ignored"},
        {"all layers", Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, "ignored"},
        {"only IdlePlayer", 1 << 8, QueryTriggerInteraction::UseGlobal, "player"},
        {"only UI", 1 << 5, QueryTriggerInteraction::UseGlobal, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool hits = Physics::Raycast(ray, hit, Physics::kInfinity, c.mask, c.triggers);
        // A null name stands for an expected miss, so both outcomes share this check before the
        // name is read.
        ASSERT_EQ(hits, c.expected != nullptr) << c.what;
        if (c.expected) {
            EXPECT_EQ(hit.GetGameObject()->GetName(), c.expected) << c.what;
        }
    }

    RaycastHit hit;
    // The mask alone would let this hit, as in the table above; the reach of 3 is what rules it
    // out.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 3.0f, 1 << 8)) << "the player box starts 9.5 units away";

    std::vector<std::string> order;
    for (const RaycastHit& h : Physics::RaycastAll(ray, Physics::kInfinity, Physics::kAllLayers))
        order.push_back(h.GetGameObject()->GetName());
    // All four are expected, from nearest to farthest, including the trigger.
    EXPECT_EQ(order, (std::vector<std::string>{"ignored", "trigger", "player", "back"}));

    // Disabled colliders and inactive objects are not there; enabled again, they are.
    Physics::Current().queriesHitTriggers = false;
    trigger->GetComponent<BoxCollider>()->SetEnabled(false);
    runtime->Find("player")->SetActive(false);
    // The box on Ignore Raycast is outside the default mask, the trigger is disabled and the
    // player is inactive, which leaves only the farthest box.
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.GetGameObject(), back);
    runtime->Find("back")->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    back->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(ray, hit));
}

// A RaycastHit may be kept longer than the object it names. Its accessors must then answer null
// instead of a dangling pointer.
TEST_F(PhysicsTest, AKeptHitReadsNullOnceItsColliderIsGone) {
    GameObject* box = MakeShape(Shape::Box);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit));
    Destroy(box);
    runtime->FlushDestroyed();
    EXPECT_EQ(hit.GetCollider(), nullptr);
    EXPECT_EQ(hit.GetGameObject(), nullptr);
    EXPECT_EQ(hit.GetTransform(), nullptr);
    // The same hit variable can be used again, and the destroyed box no longer stops a ray.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit));
}

TEST_F(PhysicsTest, ARayAlongTheEdgeTwoTrianglesShareHitsOneOfThem) {
    // A plane of triangles standing up and turned round, as a face seen from the stage camera: every ray in the
    // plane of its middle column of edges runs along edges and must still hit.
    GameObject* wall = GameObject::Create("Wall");
    // The plane lies flat by default, so the turn about X below stands it up to face the ray.
    wall->AddComponent<MeshCollider>()->SetSharedMesh(Primitives::SharedMesh(PrimitiveType::Plane));
    wall->GetTransform()->SetPosition({0.0f, 2.3f, 0.0f});
    wall->GetTransform()->SetEulerAngles({90.0f, 180.0f, 0.0f});
    wall->GetTransform()->SetLocalScale({0.037f, 0.037f, 0.037f});
    const Vector3 from{0.0f, 1.2f, -3.0f};
    int misses = 0;
    // All 201 rays start at x = 0 and aim at x = 0, so they stay in the plane of the middle edges.
    // Rounding could place such a ray just outside both neighbouring triangles, which would show
    // as a miss.
    for (int i = 0; i <= 200; ++i) {
        // The target height sweeps from 2.12 to 2.48, centred on the wall's position.
        const Vector3 target{0.0f, 2.3f + 0.36f * (static_cast<float>(i) / 200.0f - 0.5f), 0.0f};
        RaycastHit hit;
        // Misses are counted rather than asserted one by one, so a failure tells how many rays
        // slipped through.
        if (!Physics::Raycast(Ray(from, glm::normalize(target - from)), hit)) ++misses;
    }
    EXPECT_EQ(misses, 0);
}

// A trigger sphere of radius 0.5 rests at the origin while a small box of side 0.2 is moved around
// it. Along X they touch while the box's centre is closer than 0.5 + 0.1 = 0.6.
class TriggerTest : public EngineTest {
protected:
    std::vector<std::string> events;
    GameObject* bubble = nullptr;
    // Points at an object the engine may destroy; a test that lets this happen must set it to null
    // before moving the hand again.
    GameObject* hand = nullptr;

    void SetUp() override {
        // Created before the hand, so its collider is enabled first and its callbacks come first
        // in the expected lists.
        bubble = GameObject::Create("Bubble");
        bubble->AddComponent<SphereCollider>()->isTrigger = true;
        bubble->AddComponent<ContactJournal>()->journal = &events;
        hand = GameObject::Create("Hand");
        hand->SetTag("Hand");
        hand->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
        hand->AddComponent<ContactJournal>()->journal = &events;
        // Out of reach, so no contact exists before a test makes one.
        hand->GetTransform()->SetPosition({5, 0, 0});
    }
    /// Moves the hand, runs one frame with exactly one physics step, and answers what was heard.
    std::vector<std::string> MoveAndStep(const Vector3& position) {
        // Cleared first, so the answer holds only what this one step raised.
        events.clear();
        // The hand is null once a test has had it destroyed; the step still runs.
        if (hand) hand->GetTransform()->SetPosition(position);
        runtime->Step(0.02);
        return events;
    }
};

TEST_F(TriggerTest, ContactsBeginContinueAndEndAcrossMoves) {
    struct Move {
        Vector3 position;
        std::vector<std::string> heard;
    };
    // Each contact goes through enter once, stay on every later step while touching, then exit
    // once. At x = 0.55 the box's near side is at 0.45, inside the sphere; at 0.65 it is at 0.55,
    // outside. The last move jumps straight to the centre and must count as a fresh enter.
    const std::vector<Move> moves = {
        {{5, 0, 0}, {}},
        {{0.55f, 0, 0}, {"Bubble enter Hand", "Hand enter Bubble"}},  // the box's edge reaches into the sphere
        {{0.3f, 0, 0}, {"Bubble stay Hand", "Hand stay Bubble"}},
        {{0.3f, 0.1f, 0}, {"Bubble stay Hand", "Hand stay Bubble"}},
        {{0.65f, 0, 0}, {"Bubble exit Hand", "Hand exit Bubble"}},  // 0.05 apart
        {{0.65f, 0, 0}, {}},
        {{0, 0, 0}, {"Bubble enter Hand", "Hand enter Bubble"}},
    };
    for (size_t i = 0; i < moves.size(); ++i) EXPECT_EQ(MoveAndStep(moves[i].position), moves[i].heard) << "move " << i;
}

TEST_F(TriggerTest, ContactsAreHeardInTheOrderTheirCollidersWereEnabledWhereverTheyStand) {
    // The boxes are created from right to left, so an order taken from ascending x would come out
    // as C, B, A and fail.
    for (const auto& [name, x] : {std::pair{"A", 0.3f}, std::pair{"B", 0.0f}, std::pair{"C", -0.3f}}) {
        GameObject* box = GameObject::Create(name);
        box->AddComponent<BoxCollider>()->size = {0.1f, 0.1f, 0.1f};
        box->AddComponent<ContactJournal>()->journal = &events;
        box->GetTransform()->SetPosition({x, 0.0f, 0.0f});
    }
    // The hand stays far away, leaving only the three boxes in contact with the bubble.
    EXPECT_EQ(MoveAndStep({5, 0, 0}), (std::vector<std::string>{"Bubble enter A", "A enter Bubble", "Bubble enter B",
                                                               "B enter Bubble", "Bubble enter C", "C enter Bubble"}));
}

TEST_F(TriggerTest, ContactsNeedATriggerAndHappenOnThePhysicsStep) {
    // No physics step in a short frame: the move is seen at the next one.
    events.clear();
    // Set directly, because MoveAndStep would run a whole physics step.
    hand->GetTransform()->SetPosition({0, 0, 0});
    runtime->Step(0.005);
    EXPECT_TRUE(events.empty());
    // Physics steps are 0.02 s apart: 0.005 + 0.016 = 0.021 crosses that mark once.
    runtime->Step(0.016);
    EXPECT_EQ(events, (std::vector<std::string>{"Bubble enter Hand", "Hand enter Bubble"}));

    // Two solid colliders are no contact: the one there was ends, and no new one begins.
    bubble->GetComponent<SphereCollider>()->isTrigger = false;
    std::vector<std::string> heard = MoveAndStep({0.1f, 0, 0});
    // Sorted because this check is only about which exits are heard, not which side hears first.
    // The shapes still overlap at x = 0.1, so losing the trigger alone ends the contact.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"Bubble exit Hand", "Hand exit Bubble"}));
    EXPECT_TRUE(MoveAndStep({0.1f, 0, 0}).empty());
    EXPECT_EQ(Physics::Current().ContactCount(), 0);
}

TEST_F(TriggerTest, DisabledOrInactiveCollidersRaiseNothing) {
    ASSERT_EQ(MoveAndStep({0, 0, 0}).size(), 2u);
    hand->GetComponent<BoxCollider>()->SetEnabled(false);
    // Disabling a collider in mid-contact drops the contact silently: no exit is raised, unlike
    // when the shapes move apart.
    EXPECT_TRUE(MoveAndStep({0, 0, 0}).empty());
    EXPECT_TRUE(MoveAndStep({5, 0, 0}).empty());
    EXPECT_TRUE(MoveAndStep({0, 0, 0}).empty());
    hand->GetComponent<BoxCollider>()->SetEnabled(true);
    // Enabled again in place, the pair starts over with enter, not stay.
    EXPECT_EQ(MoveAndStep({0, 0, 0}), (std::vector<std::string>{"Bubble enter Hand", "Hand enter Bubble"}));
    bubble->SetActive(false);
    // Deactivating the whole object behaves like disabling its collider: no exit now, and a new
    // enter when it returns.
    EXPECT_TRUE(MoveAndStep({0, 0, 0}).empty());
    bubble->SetActive(true);
    EXPECT_EQ(MoveAndStep({0, 0, 0}), (std::vector<std::string>{"Bubble enter Hand", "Hand enter Bubble"}));
    // A disabled listener hears nothing; its collider still counts for the other side.
    bubble->GetComponent<ContactJournal>()->SetEnabled(false);
    EXPECT_EQ(MoveAndStep({0, 0, 0}), (std::vector<std::string>{"Hand stay Bubble"}));
}

// Destroys the other object from inside the callback, while the physics step is still handing out
// events for that same pair.
class DestroyOnEnter : public Component {
public:
    void OnTriggerEnter(Collider* other) override { Destroy(other->GetGameObject()); }
};

TEST_F(TriggerTest, AnObjectDestroyedByAContactHearsNoMore) {
    bubble->AddComponent<DestroyOnEnter>();
    // The hand's own enter would have come next, but it is already marked for destruction and must
    // not hear it, even though its memory is freed only later.
    EXPECT_EQ(MoveAndStep({0, 0, 0}), (std::vector<std::string>{"Bubble enter Hand"}));
    // Without this, the next MoveAndStep would move a freed object.
    hand = nullptr;  // freed at the end of that frame
    EXPECT_TRUE(MoveAndStep({}).empty());
    // The contact must go with the destroyed collider, without waiting for an exit.
    EXPECT_EQ(Physics::Current().ContactCount(), 0);
}

TEST_F(TriggerTest, ShapesOfEveryKindTouch) {
    struct Case {
        const char* what;
        Vector3 handPosition;
        bool touching;
    };
    // A capsule lying along X, and a quad mesh facing -Z, against the bubble at the origin.
    hand->GetComponent<BoxCollider>()->SetEnabled(false);
    auto* capsule = hand->AddComponent<CapsuleCollider>();
    // Direction 0 lays the capsule along X. Its height of 1 includes the rounded ends, so it
    // reaches 0.5 either way from its centre, and its sides touch the bubble at heights below 0.5
    // + 0.1 = 0.6.
    capsule->direction = 0;
    capsule->radius = 0.1f;
    capsule->height = 1.0f;
    const std::vector<Case> cases = {
        {"capsule end inside", {0.9f, 0, 0}, true},   // its end reaches x = 0.4
        {"capsule end outside", {1.05f, 0, 0}, false},
        {"capsule side touching", {0, 0.55f, 0}, true},
        {"capsule side apart", {0, 0.65f, 0}, false},
    };
    for (const Case& c : cases) {
        MoveAndStep(c.handPosition);
        // Only one of the hand's colliders is enabled at a time, so the count is either 0 or 1.
        EXPECT_EQ(Physics::Current().ContactCount(), c.touching ? 1 : 0) << c.what;
    }
    // Left enabled, it would add contacts of its own to the counts for the mesh below.
    capsule->SetEnabled(false);
    hand->AddComponent<MeshCollider>()->SetSharedMesh(Primitives::SharedMesh(PrimitiveType::Quad));
    MoveAndStep({0, 0, 0.45f});
    EXPECT_EQ(Physics::Current().ContactCount(), 1);
    MoveAndStep({0, 0, 0.55f});
    EXPECT_EQ(Physics::Current().ContactCount(), 0);
    MoveAndStep({0.9f, 0.9f, 0.0f});  // the boxes around them overlap, the shapes do not (corner 0.57 away)
    EXPECT_EQ(Physics::Current().ContactCount(), 0);
    MoveAndStep({0.8f, 0.0f, 0.0f});  // its left edge at x = 0.3
    EXPECT_EQ(Physics::Current().ContactCount(), 1);
    // The query lies wholly inside the bubble, which still counts as overlap. The quad's edge is
    // 0.3 away, beyond the radius of 0.1, and the hand's other colliders are disabled.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 1u) << "only the bubble";
    // Centred at x = 0.35, the query reaches past the quad's edge at 0.3 and finds both.
    EXPECT_EQ(Physics::OverlapSphere({0.35f, 0, 0}, 0.1f).size(), 2u);
}

TEST_F(PhysicsTest, BodiesFallUnderGravityUnlessKinematic) {
    GameObject* strand = GameObject::Create("Strand");
    strand->GetTransform()->SetPosition({0, 10, 0});
    auto* body = strand->AddComponent<Rigidbody>();
    GameObject* held = GameObject::Create("Held");
    held->GetTransform()->SetPosition({1, 10, 0});
    held->AddComponent<Rigidbody>()->isKinematic = true;

    runtime->StepFor(1.0, 0.02);  // 50 physics steps
    // The exact fall in 1 s is 4.905. Stepping makes it slightly different: updating velocity
    // before position, for example, gives 9.81 × 0.0004 × 1275 = 5.003, within the tolerance.
    EXPECT_NEAR(strand->GetTransform()->Position().y, 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(body->velocity.y, -9.81f, 0.05f);
    EXPECT_FLOAT_EQ(held->GetTransform()->Position().y, 10.0f);

    // A kinematic body goes where it is put, at the next physics step.
    held->GetComponent<Rigidbody>()->MovePosition({1, 2, 3});
    // MovePosition only records the target; the transform must not change before the next step.
    EXPECT_FLOAT_EQ(held->GetTransform()->Position().y, 10.0f);
    runtime->Step(0.02);
    ExpectNear(held->GetTransform()->Position(), {1, 2, 3}, 1e-5f, "moved kinematic body");

    // Removed at run time, a body stops moving; a new one starts.
    Destroy(body);
    // Removal is deferred, so this frame lets it take effect before the resting height is read.
    runtime->Step(0.02);
    const float stopped = strand->GetTransform()->Position().y;
    runtime->StepFor(0.2, 0.02);
    EXPECT_FLOAT_EQ(strand->GetTransform()->Position().y, stopped);
    auto* again = strand->AddComponent<Rigidbody>();
    // Without gravity, the force below is the only thing that moves the body.
    again->useGravity = false;
    again->AddForce({0, 1, 0}, ForceMode::VelocityChange);
    runtime->StepFor(0.2, 0.02);
    // VelocityChange adds 1 unit per second whatever the mass, and 0.2 s of that gives 0.2. The
    // new body must start at rest, without the fall speed of the one it replaces.
    EXPECT_NEAR(strand->GetTransform()->Position().y, stopped + 0.2f, 1e-3f);
}

// A camera at z = -10 looks along +Z at boxes near the origin. Tests name world points and project
// them to the screen, so they need not know the screen's size.
class PointerTest : public EngineTest {
protected:
    std::vector<std::string> events;
    Camera* camera = nullptr;
    void SetUp() override {
        GameObject* eye = GameObject::Create("Main Camera");
        // Presses find their camera by this tag; a test below removes it to show that a press then
        // does nothing.
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
    }
    GameObject* Button(const char* name, const Vector3& position) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<BoxCollider>();
        object->AddComponent<ContactJournal>()->journal = &events;
        object->GetTransform()->SetPosition(position);
        return object;
    }
    // Drops the depth that WorldToScreenPoint gives in z, since the pointer calls take only a
    // screen position.
    Vector2 ScreenOf(const Vector3& world) const { return Vector2(camera->WorldToScreenPoint(world)); }
};

TEST_F(PointerTest, PressDragAndReleaseGoToThePressedObject) {
    Button("Left", {-2, 0, 0});
    Button("Right", {2, 0, 0});
    Physics::PointerPressed(ScreenOf({-2, 0.3f, 0}));
    Physics::PointerDragged(ScreenOf({0, 0, 0}));
    Physics::PointerDragged(ScreenOf({2, 0, 0}));  // over the other object: still the pressed one
    // The pointer is over Right now, yet the release belongs to Left, where the press began.
    Physics::PointerReleased(ScreenOf({2, 0, 0}));
    Physics::PointerDragged(ScreenOf({2, 0, 0}));  // nothing pressed any more
    EXPECT_EQ(events, (std::vector<std::string>{"Left down", "Left drag", "Left drag", "Left up"}));

    events.clear();
    Physics::PointerPressed(ScreenOf({0, 3, 0}));  // empty space
    // Passing over Right after pressing on empty space must not make it the pressed object.
    Physics::PointerDragged(ScreenOf({2, 0, 0}));
    Physics::PointerReleased(ScreenOf({2, 0, 0}));
    EXPECT_TRUE(events.empty());
}

TEST_F(PointerTest, PressesSkipIgnoreRaycastAndLayersTheCameraDoesNotDraw) {
    GameObject* front = Button("Front", {0, 0, -2});
    Button("Back", {0, 0, 2});
    // Front still covers Back on screen, so the press has to go through it.
    front->SetLayer(Physics::kIgnoreRaycastLayer);
    Physics::PointerPressed(ScreenOf({0, 0, 0}));
    Physics::PointerReleased(ScreenOf({0, 0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"Back down", "Back up"}));

    events.clear();
    // Clears layer 0, where Back is. Front is on a layer the camera still draws but is left out of
    // presses, so nothing remains to be hit.
    camera->cullingMask = ~(1 << 0);
    Physics::PointerPressed(ScreenOf({0, 0, 0}));
    EXPECT_TRUE(events.empty());

    // Without a main camera a press does nothing.
    camera->cullingMask = ~0;
    // The mask has just been restored, so only the missing tag can explain the silence that
    // follows.
    camera->GetGameObject()->SetTag("Untagged");
    Physics::PointerPressed(ScreenOf({0, 0, 0}));
    EXPECT_TRUE(events.empty());
}

// The pressed object is remembered between calls, so the drag and release must notice that it is
// gone instead of calling into freed memory.
TEST_F(PointerTest, APressedObjectDestroyedBeforeTheReleaseGetsNothing) {
    GameObject* button = Button("Button", {0, 0, 0});
    Physics::PointerPressed(ScreenOf({0, 0, 0}));
    Destroy(button);
    runtime->FlushDestroyed();
    Physics::PointerDragged(ScreenOf({0, 0, 0}));
    Physics::PointerReleased(ScreenOf({0, 0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"Button down"}));
}

}  // namespace
