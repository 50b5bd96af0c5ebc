// Make-up layers: a paintable texture on a slot past the mesh's sub-meshes, authored see-through, shows what is
// painted on it over the surface (and nothing where nothing is painted); switched off it keeps its paint and
// takes none; switched on again it is bound into its slot again, whatever the slot was given meanwhile.
#include "engine/Camera.h"
#include "engine/RenderTexture.h"
#include "tests/engine/PaintFixture.h"

#include <gtest/gtest.h>

namespace Glimmora {
namespace {

using namespace Engine;

class PaintLayerTest : public Testing::PaintTest {
protected:
    /// A quad (one sub-mesh) of opaque red skin with a see-through layer slot 1 painted by a clear layer.
    Surface MakeLayeredQuad() {
        Surface s;
        Mesh* quad = Primitives::SharedMesh(PrimitiveType::Quad);
        s.object = GameObject::Create("Face");
        s.object->AddComponent<MeshFilter>()->SetSharedMesh(quad);
        s.renderer = s.object->AddComponent<MeshRenderer>();
        auto* skin = runtime->CreateOwned<Material>("Unlit");
        skin->SetMainColor(Color::Red());
        auto* layer = runtime->CreateOwned<Material>("Transparent");
        layer->SetMainColor(Color::Clear());
        std::vector<Material*> slots{skin, layer};
        s.renderer->SetSharedMaterials(slots);
        s.object->AddComponent<MeshCollider>()->SetSharedMesh(quad);
        s.object->SetActive(false);
        s.texture = s.object->AddComponent<PaintableTexture>();
        s.texture->materialSlot = 1;
        s.texture->width = 64;
        s.texture->height = 64;
        s.texture->startColor = Color::Clear();
        s.object->SetActive(true);
        authored = layer;
        return s;
    }
    Material* authored = nullptr;
    Color32 Drawn(const Vector3& world) {
        auto* target = runtime->CreateOwned<RenderTexture>(64, 64);
        GameObject* eye = GameObject::Create("Eye");
        eye->GetTransform()->SetPosition({0.0f, 0.0f, -2.0f});
        auto* camera = eye->AddComponent<Camera>();
        camera->SetTargetTexture(target);
        camera->Render();
        const Vector3 screen = camera->WorldToScreenPoint(world);
        const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
        return target->ColorPixels()[static_cast<size_t>(y) * 64u + static_cast<size_t>(x)];
    }
};

TEST_F(PaintLayerTest, ASeeThroughLayerSlotShowsWhatIsPaintedOverTheSkinAndNothingElse) {
    Surface s = MakeLayeredQuad();
    PaintSphere* brush = MakeBrush(Color::Blue(), 0.1f);
    ASSERT_EQ(StampAt(*brush, {0.0f, 0.0f, -1.0f}), 1);
    const Color32 painted = Drawn({0.0f, 0.0f, 0.0f});
    const Color32 unpainted = Drawn({0.35f, 0.35f, 0.0f});
    EXPECT_GT(painted.b, painted.r + 40);
    EXPECT_GT(unpainted.r, 200) << "where nothing is painted the skin shows";
    EXPECT_LT(unpainted.b, 40);
    // The layer's material is the renderer's own clone: the authored one stays see-through for every other user.
    EXPECT_NE(authored, s.renderer->SharedMaterials()[1]);
    EXPECT_EQ(authored->GetMainColor().a, 0.0f);
}

TEST_F(PaintLayerTest, ALayerSwitchedOffKeepsItsPaintAndSwitchedOnIsBoundAgain) {
    Surface s = MakeLayeredQuad();
    PaintSphere* brush = MakeBrush(Color::Blue(), 0.1f);
    ASSERT_EQ(StampAt(*brush, {0.0f, 0.0f, -1.0f}), 1);
    const Color32 before = Texel(*s.texture->Painting(), 32, 32);

    s.texture->SetEnabled(false);
    EXPECT_EQ(StampAt(*MakeBrush(Color::Green(), 0.1f), {0.0f, 0.0f, -1.0f}), 0) << "a layer switched off takes no paint";
    EXPECT_EQ(Texel(*s.texture->Painting(), 32, 32).b, before.b);
    const Color32 kept = Drawn({0.0f, 0.0f, 0.0f});
    EXPECT_GT(kept.b, kept.r + 40) << "and keeps showing its paint";

    // Meanwhile the slot shows a whole picture (a finished make-up); switching the layer on shows the paint again.
    Material* slot = s.renderer->SharedMaterials()[1];
    slot->SetMainTexture(Solid(4, 4, Color::Green()));
    const Color32 replaced = Drawn({0.0f, 0.0f, 0.0f});
    EXPECT_GT(replaced.g, replaced.b + 40);
    s.texture->SetEnabled(true);
    EXPECT_EQ(s.renderer->SharedMaterials()[1]->GetMainTexture(), s.texture->Painting());
    const Color32 again = Drawn({0.0f, 0.0f, 0.0f});
    EXPECT_GT(again.b, again.g + 40);
}

}  // namespace
}  // namespace Glimmora
