/*
 * Checks how meshes, renderers, materials and cloth work together. Primitive shapes are tested by
 * geometry, and bad mesh data must be refused with a log line while the earlier data stays.
 * Renderer tests follow the difference between shared materials and the copies a renderer makes on
 * request, including who keeps them alive. Blend shapes and cloth coefficients depend on the
 * vertices of the mesh set on the skinned renderer. Destroyed objects are checked after the
 * runtime has stepped or flushed.
 */
#include "engine/Cloth.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/Primitives.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Texture2D.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

class MeshTest : public EngineTest {};

TEST_F(MeshTest, PrimitivesAreClosedWellFormedAndFaceOutwards) {
    struct Case {
        PrimitiveType type;
        const char* name;
        Vector3 size;
        bool closed;
    };
    // Quad is flat in z and Plane is flat in y. Both are open surfaces, so the checks on volume
    // and summed normals do not apply to them.
    const std::vector<Case> cases = {
        {PrimitiveType::Quad, "Quad", {1, 1, 0}, false},        {PrimitiveType::Plane, "Plane", {10, 0, 10}, false},
        {PrimitiveType::Box, "Box", {1, 1, 1}, true},           {PrimitiveType::Sphere, "Sphere", {1, 1, 1}, true},
        {PrimitiveType::Capsule, "Capsule", {1, 2, 1}, true},   {PrimitiveType::Cylinder, "Cylinder", {1, 2, 1}, true},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        Primitives::Build(c.type, mesh);
        EXPECT_EQ(mesh.GetName(), c.name);
        // These three stop the test on failure, because the loops below use the triangle indices
        // to read vertices and normals without checking them.
        ASSERT_TRUE(mesh.IndicesValid()) << c.name;
        ASSERT_EQ(mesh.Normals().size(), mesh.Vertices().size()) << c.name;
        ASSERT_EQ(mesh.Uv().size(), mesh.Vertices().size()) << c.name;
        const Vector3 size = mesh.GetBounds().Size();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], c.size[axis], 1e-4f) << c.name << " axis " << axis;
        for (const Vector2& uv : mesh.Uv()) {
            EXPECT_GE(uv.x, -1e-5f) << c.name;
            EXPECT_LE(uv.x, 1.0f + 1e-5f) << c.name;
            EXPECT_GE(uv.y, -1e-5f) << c.name;
            EXPECT_LE(uv.y, 1.0f + 1e-5f) << c.name;
        }
        // Each triangle's winding agrees with its vertices' normals; a closed shape's signed volume is positive
        // (its front faces look outwards) and its area-weighted normals cancel.
        const std::vector<int> tris = mesh.Triangles();
        float volume = 0.0f;
        Vector3 normalSum{0.0f};
        for (size_t t = 0; t < tris.size(); t += 3) {
            const Vector3& a = mesh.Vertices()[static_cast<size_t>(tris[t])];
            const Vector3& b = mesh.Vertices()[static_cast<size_t>(tris[t + 1])];
            const Vector3& d = mesh.Vertices()[static_cast<size_t>(tris[t + 2])];
            // The length of this vector is twice the triangle's area, and its direction follows
            // the winding. A triangle without area gives a zero vector and so fails the strict
            // comparison below, which also rules out collapsed triangles at the poles of round
            // shapes.
            const Vector3 face = glm::cross(b - a, d - a);
            EXPECT_GT(glm::dot(face, mesh.Normals()[static_cast<size_t>(tris[t])]), 0.0f) << c.name << " triangle " << t / 3;
            // Adds the signed volume of the tetrahedron between the triangle and the origin. For a
            // unit box each side is a pyramid of 1 * 0.5 / 3 = 1/6, so the six sides add up to 1;
            // reversed winding would give -1.
            volume += glm::dot(a, glm::cross(b, d)) / 6.0f;
            normalSum += face;
        }
        if (c.closed) {
            EXPECT_GT(volume, 0.0f) << c.name;
            EXPECT_NEAR(glm::length(normalSum), 0.0f, 1e-3f) << c.name;
        }
    }
}

TEST_F(MeshTest, BadIndicesAndMismatchedArraysAreRefused) {
    Mesh mesh;
    mesh.SetName("Broken");
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    // Starts after the valid setup, so that the log holds lines from the four refused calls alone.
    LogCapture log;
    // In order: an index one past the last vertex, a count that is not a multiple of three, one
    // texture coordinate for three vertices, and one blend shape offset for three vertices. Each
    // must log one line.
    mesh.SetTriangles({0, 1, 3});
    mesh.SetTriangles({0, 1});
    mesh.SetUVs({{0, 0}});
    mesh.AddBlendShapeFrame("Short", 100.0f, {{0, 0, 1}});
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("Mesh 'Broken': triangle index 3 is outside the 3 vertices"));
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2})) << "the good triangles stay";
    EXPECT_EQ(mesh.BlendShapeCount(), 0);
    // Fewer vertices later make the old triangles invalid; renderers and colliders skip such a mesh.
    mesh.SetVertices({{0, 0, 0}});
    EXPECT_FALSE(mesh.IndicesValid());
}

TEST_F(MeshTest, BlendShapeWeightsPoseTheVertices) {
    auto* mesh = runtime->CreateOwned<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}});
    mesh->AddBlendShapeFrame("Up", 100.0f, {{0, 1, 0}, {0, 2, 0}});
    mesh->AddBlendShapeFrame("Out", 50.0f, {{1, 0, 0}, {0, 0, 0}});  // reaches its offset at weight 50
    EXPECT_EQ(mesh->GetBlendShapeIndex("Out"), 1);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Missing"), -1);
    GameObject* object = GameObject::Create("Hair");
    auto* skin = object->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    EXPECT_EQ(skin->BlendShapeCount(), 2);
    skin->SetBlendShapeWeight(0, 50.0f);
    skin->SetBlendShapeWeight(1, 50.0f);
    // Weight 50 is half of Up's frame weight of 100, so its offsets count half: 0.5 and 1 in y.
    // For Out, 50 is the full frame weight, so vertex 0 moves by a whole 1 in x. The offsets of
    // both shapes add up: (0, 0, 0) becomes (1, 0.5, 0) and (1, 0, 0) becomes (1, 1, 0).
    EXPECT_EQ(skin->PosedVertices(), (std::vector<Vector3>{{1, 0.5f, 0}, {1, 1, 0}}));
    skin->SetBlendShapeWeight(0, -20.0f);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 0.0f);
    // A negative weight is held at 0, so Up no longer counts, and Out has no offset for vertex 1,
    // which is back at its place in the mesh.
    EXPECT_EQ(skin->PosedVertices()[1], Vector3(1, 0, 0));
    {
        LogCapture log;
        // Two shapes have the indices 0 and 1, so 2 is the first one out of range; it is logged
        // and not applied.
        skin->SetBlendShapeWeight(2, 100.0f);
        EXPECT_TRUE(log.ContainsFragment("no blend shape 2"));
    }
    Mesh baked;
    skin->BakeMesh(baked);
    EXPECT_EQ(baked.Vertices(), skin->PosedVertices());
    EXPECT_EQ(mesh->Vertices()[0], Vector3(0, 0, 0)) << "the shared mesh itself is untouched";
}

TEST_F(MeshTest, RenderersShareMaterialsUntilAskedForTheirOwn) {
    auto* skin = runtime->CreateOwned<Material>("Lit");
    skin->SetName("Skin_Light");
    auto* eyes = runtime->CreateOwned<Material>("Lit");
    eyes->SetName("Eyes");
    GameObject* a = Primitives::CreateObject(PrimitiveType::Sphere, "A");
    GameObject* b = Primitives::CreateObject(PrimitiveType::Sphere, "B");
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    std::vector<Material*> slots = {skin, eyes};
    ra->SetSharedMaterials(slots);
    rb->SetSharedMaterials(slots);
    EXPECT_EQ(ra->MaterialCount(), 2);

    // The own copy is made once, named after the original, and changes only this renderer.
    Material* own = ra->GetMaterial();
    ASSERT_NE(own, skin);
    EXPECT_EQ(own->GetName(), "Skin_Light (Instance)");
    EXPECT_EQ(ra->GetMaterial(), own);
    own->SetMainColor(Color::Red());
    EXPECT_EQ(skin->GetMainColor(), Color::White());
    EXPECT_EQ(rb->SharedMaterial(), skin);
    EXPECT_EQ(ra->SharedMaterial(), own);
    // Asks for own copies of every slot: slot 0 keeps the copy it already has, and slot 1 gets its
    // first.
    std::vector<Material*> all = ra->Materials();
    EXPECT_EQ(all[0], own);
    EXPECT_EQ(all[1]->GetName(), "Eyes (Instance)");

    // Giving the materials back keeps them as they are.
    all[1]->SetMainColor(Color::Blue());
    // These are already the renderer's own instances, so setting them must not lead to another
    // round of copies; the comparison by pointer would show it.
    ra->SetMaterials(all);
    EXPECT_EQ(ra->Materials(), all);

    // A copy of the object shares the instances; its own ask makes new ones.
    GameObject* copy = Instantiate(a);
    auto* rc = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(rc->SharedMaterial(), own);
    // The copied renderer starts from the instance and not from the original material, hence the
    // doubled suffix. The request also matters for the end of the test: from here on this renderer
    // has a material that does not depend on the first object.
    EXPECT_EQ(rc->GetMaterial()->GetName(), "Skin_Light (Instance) (Instance)");

    // The instances die with their renderer; shared materials stay.
    Ref<Material> ownRef = own;
    Destroy(a);
    // The step carries out the destruction asked for above, so the checks have to come after it.
    runtime->Step();
    EXPECT_FALSE(ownRef);
    EXPECT_EQ(rb->SharedMaterial(), skin);
    EXPECT_NE(rc->GetMaterial(), nullptr);
}

TEST_F(MeshTest, MaterialPropertiesByNameAndShader) {
    struct Case {
        const char* shader;
        std::vector<const char*> has;
        std::vector<const char*> lacks;
        const char* mainColor;
        const char* mainTexture;
        int queue;
    };
    // The last row is a shader without known properties: none are reported, the main colour and
    // texture fall back to _Color and _MainTex, and the queue is 2000. Transparent is the one row
    // with a later queue.
    const std::vector<Case> cases = {
        {"Lit", {"_BaseColor", "_BaseMap", "_BumpMap", "_DetailAlbedoMap"}, {"_Color", "_MainTex"}, "_BaseColor", "_BaseMap", 2000},
        {"Classic", {"_Color", "_MainTex", "_BumpMap", "_DetailAlbedoMap"}, {"_BaseColor", "_BaseMap"}, "_Color", "_MainTex", 2000},
        {"Unlit", {"_BaseColor", "_BaseMap"}, {"_DetailAlbedoMap", "_Color"}, "_BaseColor", "_BaseMap", 2000},
        {"Transparent", {"_BaseColor"}, {"_Color"}, "_BaseColor", "_BaseMap", 3000},
        {"Custom/Paint", {}, {"_BaseColor", "_Color"}, "_Color", "_MainTex", 2000},
    };
    auto* picture = runtime->CreateOwned<Texture2D>(2, 2);
    for (const Case& c : cases) {
        Material material(c.shader);
        // Has to run before any value is set, because setting a value makes an undeclared name
        // count as present, as HighlightLerp shows further down.
        for (const char* p : c.has) EXPECT_TRUE(material.HasProperty(p)) << c.shader << " " << p;
        for (const char* p : c.lacks) EXPECT_FALSE(material.HasProperty(p)) << c.shader << " " << p;
        EXPECT_EQ(material.RenderQueue(), c.queue) << c.shader;
        material.SetMainColor(Color::Green());
        EXPECT_EQ(material.GetColor(c.mainColor), Color::Green()) << c.shader;
        material.SetMainTexture(picture);
        EXPECT_EQ(material.GetTexture(c.mainTexture), picture) << c.shader;
        // Written by name and read through the main texture, the reverse of the step above, so
        // both routes must reach the same property.
        material.SetTexture(c.mainTexture, nullptr);
        EXPECT_EQ(material.GetMainTexture(), nullptr) << c.shader << ": a texture can be removed";
    }
    Material paint("Custom/Paint");
    EXPECT_FLOAT_EQ(paint.GetFloat("dirt"), 0.0f);
    paint.SetFloat("HighlightLerp", 0.25f);
    paint.SetInt("_Steps", 3);
    paint.SetColor("_Tint", Color::Red());
    EXPECT_TRUE(paint.HasProperty("HighlightLerp"));
    EXPECT_FLOAT_EQ(paint.GetFloat("HighlightLerp"), 0.25f);
    EXPECT_EQ(paint.GetInt("_Steps"), 3);
    // Reading a value that was not set gives a default, black for colours and 0 for floats.
    EXPECT_EQ(paint.GetColor("_Missing"), Color::Black());
    Material copy(paint);
    EXPECT_EQ(copy.GetColor("_Tint"), Color::Red());
    EXPECT_NE(copy.Id(), paint.Id());
    copy.SetColor("_Tint", Color::Blue());
    EXPECT_EQ(paint.GetColor("_Tint"), Color::Red());
    // A texture destroyed elsewhere reads as none.
    auto* temporary = runtime->CreateOwned<Texture2D>(1, 1);
    paint.SetTexture("_MainTex", temporary);
    // The material still holds the texture at this point. After the flush it must report none
    // instead of returning a pointer to a destroyed object.
    runtime->DestroyObjectAsset(temporary);
    runtime->FlushDestroyed();
    EXPECT_EQ(paint.GetTexture("_MainTex"), nullptr);
}

TEST_F(MeshTest, ClothKeepsOneCoefficientPerVertex) {
    GameObject* dress = GameObject::Create("Dress");
    auto* cloth = dress->AddComponent<Cloth>();
    // The count comes from the skinned renderer on the same object, so it is 0 until there is one
    // with a mesh. The cloth is added first here, and it picks up the four vertices of the quad
    // without being told.
    EXPECT_EQ(cloth->VertexCount(), 0);
    auto* skin = dress->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(Primitives::SharedMesh(PrimitiveType::Quad));
    ASSERT_EQ(cloth->VertexCount(), 4);
    EXPECT_EQ(cloth->Vertices().size(), 4u);
    std::vector<ClothSkinningCoefficient> coefficients = cloth->Coefficients();
    ASSERT_EQ(coefficients.size(), 4u);
    // This edits a local copy; the cloth sees it when the whole list is handed back.
    coefficients[2].maxDistance = 5.0f;
    coefficients[2].collisionSphereDistance = 0.5f;
    cloth->SetCoefficients(coefficients);
    EXPECT_FLOAT_EQ(cloth->Coefficients()[2].maxDistance, 5.0f);
    LogCapture log;
    // A list of the wrong length is refused as a whole, so the value set earlier must still be
    // there.
    cloth->SetCoefficients(std::vector<ClothSkinningCoefficient>(3));
    EXPECT_TRUE(log.Contains("Cloth 'Dress': 3 coefficients for 4 vertices were refused"));
    EXPECT_FLOAT_EQ(cloth->Coefficients()[2].maxDistance, 5.0f);
    cloth->worldAccelerationScale = 0.0f;
    EXPECT_FLOAT_EQ(cloth->worldAccelerationScale, 0.0f);
}

}  // namespace
