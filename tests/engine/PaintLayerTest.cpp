#include "engine/Camera.h"
#include "engine/RenderTexture.h"
#include "tests/engine/PaintFixture.h"

#include <cmath>

using namespace Engine;
using Glimmora::Testing::PaintTest;

namespace {

/// A quad drawn white, with a second slot authored as a clear layer (drawn over the first once it shows
/// something), seen by a camera in front of it.
class PaintLayerTest : public PaintTest {
protected:
    Color32 Centre() {
        auto* target = runtime->CreateOwned<RenderTexture>(32, 32);
        GameObject* eye = GameObject::Create("Eye");
        eye->GetTransform()->SetPosition({0, 0, -3});
        auto* camera = eye->AddComponent<Camera>();
        camera->backgroundColor = Color::Black();
        camera->SetTargetTexture(target);
        camera->Render();
        return target->ColorPixels()[static_cast<size_t>(16 * 32 + 16)];
    }
};

TEST_F(PaintLayerTest, APictureBoundIntoAClearLayerShowsOverTheSurface) {
    struct Case {
        const char* name;
        bool switchedOn;
        bool red;  // the layer's red picture is seen, else the white surface
    };
    for (const Case& c :
         {Case{"switched on: the layer's picture", true, true}, Case{"never switched on: the surface", false, false}}) {
        SCOPED_TRACE(c.name);
        LoadScene("Main", [&] {
            Texture2D* red = Solid(8, 8, Color::Red());
            Surface s = MakeSurface(Primitives::SharedMesh(PrimitiveType::Quad), 8, 1, red, {1, 1, 1}, 2);
            Material* layer = s.renderer->SharedMaterials()[1];
            layer->SetShaderName("Transparent");
            layer->SetMainColor(Color::Clear());
            s.texture->SetEnabled(c.switchedOn);
        });
        Frames(1);
        const Color32 seen = Centre();
        EXPECT_EQ(seen.r > 40 && seen.g == 0 && seen.b == 0, c.red)
            << int(seen.r) << " " << int(seen.g) << " " << int(seen.b);
        EXPECT_EQ(seen.r == 255 && seen.g == 255 && seen.b == 255, !c.red);
    }
}

}  // namespace
