/*
 * Draws small scenes with the software renderer into a 96 x 64 texture and compares single pixels
 * with worked-out colours. The fixture provides one camera at z = -10 looking along +Z; tests add
 * objects through Show or ShowHalfRedGlass, call Draw, and read back through PixelAt for a world
 * point or Pixel for a texture position. Tests that reuse one scene for several cases destroy
 * their objects and flush before the next case. The last tests draw a picture in parts, where
 * reading it through ColorPixels completes the waiting rest, while ColorBuffer shows what is there
 * so far.
 */
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/Primitives.h"
#include "engine/RenderSettings.h"
#include "engine/RenderTexture.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

// Equals the camera's clear colour, so a pixel with this value counts as not covered by an object.
constexpr Color32 kBackground{0, 0, 0, 255};

class RenderTest : public EngineTest {
protected:
    // Both pointers refer to objects of the current runtime and are not deleted here. They go
    // stale when the runtime is replaced, and SetUp must then run again.
    RenderTexture* target = nullptr;
    Camera* camera = nullptr;

    // Builds everything in the current runtime, which must exist already. The two-part picture
    // test also calls this by hand after StartRuntime.
    void SetUp() override {
        target = runtime->CreateOwned<RenderTexture>(96, 64);
        GameObject* eye = GameObject::Create("Eye");
        // The eye is left unrotated and looks along +Z, so a smaller z is nearer and an object at
        // z = 0 is ten units away.
        eye->GetTransform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->backgroundColor = Color::Black();
        camera->SetTargetTexture(target);
    }
    // Makes a new material on each call, so changing one leaves other objects alone. The default
    // "Unlit" shader shows the given colour whatever the lights, which is what allows exact
    // comparisons.
    Material* Flat(const Color& color, const char* shader = "Unlit") {
        auto* material = runtime->CreateOwned<Material>(shader);
        material->SetMainColor(color);
        return material;
    }
    // Assigns the material as shared, so a test can change it after this call and see the change
    // in the next Draw. The angles are in degrees.
    GameObject* Show(PrimitiveType type, const Vector3& position, Material* material, const Vector3& euler = {}) {
        GameObject* object = Primitives::CreateObject(type);
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetEulerAngles(euler);
        object->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        return object;
    }
    /// The drawn pixel where the camera projects a world point.
    Color32 PixelAt(const Vector3& world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // Rounds down instead of casting straight away: a cast cuts towards zero and would turn
        // -0.4 into pixel 0, inside the picture, where floor gives -1.
        return Pixel(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
    }
    Color32 Pixel(int x, int y) {
        // Reading through ColorPixels also completes a picture that was drawn only in part.
        const auto& pixels = target->ColorPixels();
        // A position outside the picture gives a colour that matches neither the background nor an
        // expected surface, so a badly projected point fails instead of passing as empty.
        if (x < 0 || y < 0 || x >= target->Width() || y >= target->Height()) return {1, 2, 3, 4};
        // Rows are stored one after another with row 0 at the bottom of the picture: on this
        // 96-wide target, pixel (2, 1) is entry 98.
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(target->Width()) + static_cast<size_t>(x)];
    }
    void Draw() {
        camera->Render();
    }
    /// A mesh of half-transparent red, both sides drawn: over black it reads 128 where drawn once, 192 twice.
    GameObject* ShowHalfRedGlass(const char* name, const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
        // The levels follow from blending at one half: 0.5 * 255 rounds to 128, and a second layer
        // gives 0.5 * 255 + 0.5 * 128, about 192. A pixel's red value therefore tells how often it
        // was covered.
        auto* mesh = runtime->CreateOwned<Mesh>();
        mesh->SetVertices(vertices);
        mesh->SetTriangles(triangles);
        GameObject* object = GameObject::Create(name);
        object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        Material* glass = Flat(Color(1, 0, 0, 0.5f));
        // The queue number a "Transparent" material starts with. The coverage tests need the glass
        // blended, since an opaque surface would hide a pixel drawn twice.
        glass->SetRenderQueue(3000);
        // With culling off, callers need not care about the winding of their triangles.
        glass->SetFloat("_Cull", 0.0f);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(glass);
        return object;
    }
};

TEST_F(RenderTest, PrimitivesAppearWhereTheProjectionPutsThem) {
    struct Case {
        const char* what;
        PrimitiveType type;
        Vector3 position;
        Vector3 euler;
        std::vector<Vector3> inside;   // world points that must show the colour
        std::vector<Vector3> outside;  // world points that must show the background
    };
    // The points lie just inside and just outside each outline. The unit box turned by 45 degrees
    // reaches 0.707 to each side of x = -2, so -2.6 must be red and -2.8 must be background.
    const std::vector<Case> cases = {
        {"quad", PrimitiveType::Quad, {1, 0.5f, 0}, {}, {{1, 0.5f, 0}, {1.4f, 0.9f, 0}, {0.6f, 0.1f, 0}}, {{1.6f, 0.5f, 0}, {1, -0.1f, 0}}},
        {"turned box", PrimitiveType::Box, {-2, 0, 0}, {0, 45, 0}, {{-2, 0, -0.7f}, {-2, 0.4f, -0.7f}, {-2.6f, 0, 0}}, {{-2.8f, 0, 0}, {-2, 0.6f, -0.72f}}},
        {"sphere", PrimitiveType::Sphere, {0, 1, 2}, {}, {{0, 1, 1.5f}, {0.4f, 1, 2}, {0, 1.45f, 2}}, {{0, 1.6f, 2}, {0.6f, 1, 2}}},
        {"capsule", PrimitiveType::Capsule, {2.5f, -1, 0}, {}, {{2.5f, -0.6f, -0.5f}, {2.5f, -1.4f, -0.5f}}, {{2.5f, 0.1f, -0.5f}, {3.1f, -1, 0}}},
        {"cylinder on its side", PrimitiveType::Cylinder, {0, -1.5f, 0}, {0, 0, 90}, {{0.9f, -1.5f, -0.5f}, {-0.9f, -1.5f, -0.5f}}, {{1.1f, -1.5f, -0.5f}, {0, -2.1f, 0}}},
    };
    for (const Case& c : cases) {
        GameObject* object = Show(c.type, c.position, Flat(Color::Red()), c.euler);
        Draw();
        for (const Vector3& p : c.inside) EXPECT_EQ(PixelAt(p), (Color32{255, 0, 0, 255})) << c.what << " at " << ToString(p);
        for (const Vector3& p : c.outside) EXPECT_EQ(PixelAt(p), kBackground) << c.what << " beside, at " << ToString(p);
        // The picture's corner is far from each of these shapes, so colour there means stray
        // triangles.
        EXPECT_EQ(Pixel(0, 0), kBackground) << c.what;
        Destroy(object);
        // Removes the object before the next case draws; otherwise its pixels could satisfy or
        // spoil the next case's checks.
        runtime->FlushDestroyed();
    }
}

TEST_F(RenderTest, OrthographicCamerasMapUnitsToPixels) {
    camera->orthographic = true;
    // The size is half the visible height: 32 units up and 32 down fill the 64 rows.
    camera->orthographicSize = 32.0f;  // one unit per pixel on a 64-pixel-high target
    GameObject* box = Show(PrimitiveType::Box, {0, 0, 0}, Flat(Color::Blue()));
    box->GetTransform()->SetLocalScale({10, 4, 1});
    Draw();
    int drawn = 0;
    for (int y = 0; y < target->Height(); ++y)
        for (int x = 0; x < target->Width(); ++x) drawn += Pixel(x, y) == Color32{0, 0, 255, 255} ? 1 : 0;
    EXPECT_EQ(drawn, 40) << "a 10 x 4 unit face covers 40 pixels, shared edges drawn once";
    // The face spans x from -5 to 5 and y from -2 to 2 around pixel (48, 32), so it fills columns
    // 43 to 52 and rows 30 to 33. These two pixels are its opposite corners, and the next two
    // checks lie one step past its right and top edges.
    EXPECT_EQ(Pixel(48 - 5, 32 - 2), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(48 + 4, 32 + 1), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(48 + 5, 32), kBackground);
    EXPECT_EQ(Pixel(48, 32 + 2), kBackground);
}

TEST_F(RenderTest, AFanOfSliversCoversEachPixelOnceWithoutGaps) {
    // Half-transparent red over black reads 128 where drawn once, 192 where drawn twice and 0 where missed.
    // The fan's centre lies off the pixel grid and its rim far outside the picture, so edges of every slope meet
    // at a shared corner and cross the picture's sides.
    camera->orthographic = true;
    camera->orthographicSize = 32.0f;  // one unit per pixel, the origin at pixel (48, 32)
    constexpr int kSlivers = 101;
    // The picture's corners are about 58 units from the centre, so a radius of 70 covers them even
    // at the middle of a rim edge, and each pixel must read 128.
    constexpr float kRadius = 70.0f;
    const Vector3 centre(0.3f, 0.17f, 0.0f);
    std::vector<Vector3> vertices = {centre};
    std::vector<int> triangles;
    for (int i = 0; i < kSlivers; ++i) {
        // The added 0.05 radians keeps the first spoke from running exactly along a pixel row.
        const float angle = 6.2831853f * static_cast<float>(i) / kSlivers + 0.05f;
        vertices.push_back(centre + Vector3(std::cos(angle), std::sin(angle), 0.0f) * kRadius);
        // Vertex 0 is the centre, so rim vertices start at 1. The modulo closes the circle: for i
        // = 100 the last index is 1 + 101 % 101 = 1, the first rim vertex again.
        triangles.insert(triangles.end(), {0, 1 + i, 1 + (i + 1) % kSlivers});
    }
    ShowHalfRedGlass("Fan", vertices, triangles);
    Draw();
    for (int y = 0; y < target->Height(); ++y)
        for (int x = 0; x < target->Width(); ++x)
            EXPECT_NEAR(Pixel(x, y).r, 128, 1) << "at " << x << ", " << y;  // interpolated colour: within rounding
}

TEST_F(RenderTest, TrianglesSmallerThanAPixelCoverEachPixelOnce) {
    // Grids of cells smaller than a pixel: most triangles hold no pixel centre, and in the aligned grid corners
    // and edges lie exactly on the centres, which the shared-edge rule must give to exactly one triangle.
    camera->orthographic = true;
    camera->orthographicSize = 32.0f;  // one unit per pixel, pixel centres at world (n + 0.5, m + 0.5)
    struct Grid {
        float cell;
        Vector2 origin;
        int cells;
    };
    // The first grid spans -4 to 6, and its 0.25 steps put corners right on pixel centres such as
    // -3.5. The second uses a step and an origin that do not line up with the pixels.
    for (const Grid& grid : {Grid{0.25f, {-4.0f, -4.0f}, 40}, Grid{0.3f, {-3.83f, -4.21f}, 35}}) {
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        // A row of 40 cells needs 41 vertices.
        const int side = grid.cells + 1;
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i)
                vertices.emplace_back(grid.origin.x + grid.cell * static_cast<float>(i),
                                      grid.origin.y + grid.cell * static_cast<float>(j), 0.0f);
        for (int j = 0; j < grid.cells; ++j)
            for (int i = 0; i < grid.cells; ++i) {
                // Vertices are stored row by row, so adding side moves up one row. With 41 per
                // row, cell i = 2, j = 1 has its lower left corner at 43 and its upper left at 84.
                const int corner = j * side + i;
                triangles.insert(triangles.end(), {corner, corner + side, corner + 1, corner + 1, corner + side,
                                                   corner + side + 1});
            }
        GameObject* sheet = ShowHalfRedGlass("Sheet", vertices, triangles);
        Draw();
        const float extent = grid.cell * static_cast<float>(grid.cells);
        for (int y = 0; y < target->Height(); ++y)
            for (int x = 0; x < target->Width(); ++x) {
                // The world origin sits at pixel (48, 32), so pixel 44 has its centre at x = -3.5.
                const Vector2 centre(static_cast<float>(x) - 48.0f + 0.5f, static_cast<float>(y) - 32.0f + 0.5f);
                const Vector2 from = centre - grid.origin;
                // A centre within 0.01 of the sheet's border is judged by neither branch, because
                // rounding could put it on either side.
                const bool inside = from.x > 0.01f && from.y > 0.01f && from.x < extent - 0.01f && from.y < extent - 0.01f;
                const bool outside = from.x < -0.01f || from.y < -0.01f || from.x > extent + 0.01f || from.y > extent + 0.01f;
                if (inside) {
                    EXPECT_NEAR(Pixel(x, y).r, 128, 1) << "cell " << grid.cell << " at " << x << ", " << y;
                } else if (outside) {
                    EXPECT_EQ(Pixel(x, y).r, 0) << "cell " << grid.cell << " at " << x << ", " << y;
                }
            }
        Destroy(sheet);
        runtime->FlushDestroyed();
    }
}

TEST_F(RenderTest, CullingLayersDecideWhichCamerasDraw) {
    GameObject* client = Show(PrimitiveType::Quad, {0, 0, 0}, Flat(Color::Green()));
    client->SetLayer(9);  // "IdleClient"
    // Bit n of the mask stands for layer n, so this mask accepts all layers but 9.
    camera->cullingMask = ~(1 << 9);
    Draw();
    EXPECT_EQ(PixelAt({0, 0, 0}), kBackground);
    camera->cullingMask = 1 << 9;
    Draw();
    EXPECT_EQ(PixelAt({0, 0, 0}), (Color32{0, 255, 0, 255}));
    // The mask still holds only bit 9, so moving the object to layer 0 hides it again.
    client->SetLayer(0);
    Draw();
    EXPECT_EQ(PixelAt({0, 0, 0}), kBackground);
    // Disabled renderers and inactive objects are not drawn.
    camera->cullingMask = ~0;
    // The mask now accepts each layer, so only the disabled renderer can account for the empty
    // pixel.
    client->GetComponent<MeshRenderer>()->SetEnabled(false);
    Draw();
    EXPECT_EQ(PixelAt({0, 0, 0}), kBackground);
}

TEST_F(RenderTest, TheNearerSurfaceWinsWhateverTheDrawingOrder) {
    // Creates the same two quads in both orders, so a renderer that simply let the later object
    // win would fail one round.
    for (bool nearFirst : {true, false}) {
        std::vector<GameObject*> made;
        auto near = [&] { made.push_back(Show(PrimitiveType::Quad, {0, 0, 1}, Flat(Color::Green()))); };
        auto far = [&] {
            made.push_back(Show(PrimitiveType::Quad, {0.5f, 0, 2}, Flat(Color::Red())));
            made.back()->GetTransform()->SetLocalScale({2, 2, 1});
        };
        if (nearFirst) {
            near();
            far();
        } else {
            far();
            near();
        }
        Draw();
        // The far quad spans x from -0.5 to 1.5 and lies behind this point too, so the two really
        // compete for the pixel.
        EXPECT_EQ(PixelAt({0.1f, 0, 1}), (Color32{0, 255, 0, 255})) << nearFirst;
        // On the line from the camera to this point, x is about 0.92 at z = 1, past the near
        // quad's edge at 0.5.
        EXPECT_EQ(PixelAt({1.0f, 0, 2}), (Color32{255, 0, 0, 255})) << nearFirst << ": the far one beside the near";
        for (GameObject* o : made) Destroy(o);
        runtime->FlushDestroyed();
    }
}

TEST_F(RenderTest, BackFacesAreCulledUnlessTheMaterialSaysOtherwise) {
    Material* material = Flat(Color::White());
    // Half a turn shows the camera the quad's back, which a new material culls.
    Show(PrimitiveType::Quad, {0, 0, 0}, material, {0, 180, 0});
    Draw();
    EXPECT_EQ(PixelAt({0, 0, 0}), kBackground);
    // Changes the material already on the quad; the next Draw must pick the value up without a new
    // assignment.
    material->SetFloat("_Cull", 0.0f);
    Draw();
    EXPECT_EQ(PixelAt({0, 0, 0}), (Color32{255, 255, 255, 255}));
    material->SetFloat("_Cull", 1.0f);  // front faces culled: the back shows
    Draw();
    EXPECT_EQ(PixelAt({0, 0, 0}), (Color32{255, 255, 255, 255}));
}

TEST_F(RenderTest, TheMainTextureIsSampledByTextureCoordinate) {
    auto* picture = runtime->CreateOwned<Texture2D>(2, 2, TextureFormat::RGBA32);
    picture->SetPixel(0, 0, Color::Red());
    picture->SetPixel(1, 0, Color::Green());
    picture->SetPixel(0, 1, Color::Blue());
    picture->SetPixel(1, 1, Color::White());
    Material* material = Flat(Color(1, 1, 1, 1));
    material->SetMainTexture(picture);
    GameObject* quad = Show(PrimitiveType::Quad, {0, 0, 0}, material);
    // At this size each texel covers 2 x 2 units, and the points at plus and minus 1 hit texel
    // centres, where blending between neighbours would not alter the colour. Texel (0, 0) belongs
    // at the lower left.
    quad->GetTransform()->SetLocalScale({4, 4, 1});
    Draw();
    EXPECT_EQ(PixelAt({-1, -1, 0}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt({1, -1, 0}), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt({-1, 1, 0}), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt({1, 1, 0}), (Color32{255, 255, 255, 255}));
    // The colour tints the texture; "Classic" materials name them "_Color" and "_MainTex".
    Material* classic = Flat(Color(1, 0.5f, 1, 1), "Classic");
    classic->SetTexture("_MainTex", picture);
    EXPECT_TRUE(classic->HasProperty("_Color"));
    quad->GetComponent<MeshRenderer>()->SetSharedMaterial(classic);
    // The light sits on the camera and shines straight at the quad. Its strength lifts even the
    // green channel, tinted to 0.5, past full, so the result is clamped to white.
    camera->GetGameObject()->AddComponent<Light>()->intensity = 10.0f;  // saturates the lit surface
    Draw();
    EXPECT_EQ(PixelAt({1, 1, 0}), (Color32{255, 255, 255, 255}));
    classic->SetColor("_Color", Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Makes ambient and direct light add up to 1, so the surface shows its own colour: 0.5 * 255
    // rounds to 128.
    camera->GetGameObject()->GetComponent<Light>()->intensity = 1.0f - RenderSettings::Current().ambientLight.r;
    Draw();
    EXPECT_EQ(PixelAt({1, 1, 0}), (Color32{128, 128, 128, 255}));
}

TEST_F(RenderTest, LightsAndFogChangeThePicture) {
    GameObject* box = Show(PrimitiveType::Box, {0, 0, 0}, Flat(Color::White(), "Lit"));
    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();  // shines along +Z: straight onto the box's front face
    // The expected levels are built from the current ambient value, so the test holds for other
    // defaults.
    const float ambient = RenderSettings::Current().ambientLight.r;
    struct Case {
        const char* what;
        bool lightOn;
        Vector3 lightEuler;
        float expected;  // grey level of the front face
    };
    // The direct part follows the cosine of the angle between light and face: 1 head on, 0.5 at 60
    // degrees. From behind the cosine is -1 and must count as 0, leaving the ambient light alone.
    // The sum is capped at 1.
    const std::vector<Case> cases = {
        {"light on", true, {0, 0, 0}, std::min(1.0f, ambient + 1.0f)},
        {"light at 60 degrees", true, {0, 60, 0}, ambient + 0.5f},
        {"light from behind", true, {0, 180, 0}, ambient},
        {"light off", false, {0, 0, 0}, ambient},
    };
    for (const Case& c : cases) {
        light->SetEnabled(c.lightOn);
        sun->GetTransform()->SetEulerAngles(c.lightEuler);
        Draw();
        // The box is one unit deep around z = 0, so its front face lies at z = -0.5.
        const Color32 p = PixelAt({0, 0, -0.5f});
        EXPECT_NEAR(p.r, c.expected * 255.0f, 1.5f) << c.what;
        EXPECT_EQ(p.r, p.g) << c.what;
    }
    light->SetEnabled(false);

    // Linear fog from 5 to 15 units: the front face, 9.5 away, is 45% fog.
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = true;
    settings.fogMode = FogMode::Linear;
    settings.fogStartDistance = 5.0f;
    settings.fogEndDistance = 15.0f;
    settings.fogColor = Color::Red();
    // A black unlit surface adds no colour of its own, so the red that is read is the fog's share
    // alone: (9.5 - 5) / 10 = 0.45.
    box->GetComponent<MeshRenderer>()->SetSharedMaterial(Flat(Color::Black()));
    Draw();
    Color32 fogged = PixelAt({0, 0, -0.5f});
    EXPECT_NEAR(fogged.r, 0.45f * 255.0f, 1.5f);
    EXPECT_EQ(fogged.g, 0);
    settings.fog = false;
    Draw();
    EXPECT_EQ(PixelAt({0, 0, -0.5f}), (Color32{0, 0, 0, 255}));
}

TEST_F(RenderTest, BlendedMaterialsMixWithWhatIsBehind) {
    // This quad spans x from -1 to 1 while the glass covers only 0 to 1, so x = -0.5 shows the
    // blue unmixed.
    Show(PrimitiveType::Quad, {0, 0, 1}, Flat(Color::Blue()))->GetTransform()->SetLocalScale({2, 2, 1});
    RenderSettings::Current().ambientLight = Color::White();  // the glass is lit: full light keeps its colour
    Material* glass = Flat(Color(1, 0, 0, 0.5f), "Transparent");
    EXPECT_EQ(glass->RenderQueue(), 3000);
    Show(PrimitiveType::Quad, {0.5f, 0, 0}, glass);
    Draw();
    // Half of full red plus half of full blue gives 127.5 in each channel, rounded to 128.
    EXPECT_EQ(PixelAt({0.5f, 0, 0}), (Color32{128, 0, 128, 255}));
    EXPECT_EQ(PixelAt({-0.5f, 0, 1}), (Color32{0, 0, 255, 255}));
    // Glass behind an opaque surface stays hidden.
    glass->SetRenderQueue(3100);
    // This quad is nearer than the glass at z = 0. The glass comes in a later queue, so only the
    // depth comparison can keep it from being blended over the green.
    Show(PrimitiveType::Quad, {0.5f, 0, -1}, Flat(Color::Green()));
    Draw();
    EXPECT_EQ(PixelAt({0.5f, 0, -1}), (Color32{0, 255, 0, 255}));
}

TEST_F(RenderTest, SubMeshesDrawWithTheirSlotsMaterials) {
    auto* mesh = runtime->CreateOwned<Mesh>();
    mesh->SetVertices({{-1, -0.5f, 0}, {-1, 0.5f, 0}, {0, 0.5f, 0}, {0, -0.5f, 0}, {1, 0.5f, 0}, {1, -0.5f, 0}});
    // Makes room for a second part before triangles are given for index 1.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    // Both parts use vertices 2 and 3, the edge at x = 0, so the two materials meet on shared
    // vertices.
    mesh->SetTriangles({3, 2, 4, 3, 4, 5}, 1);
    GameObject* object = GameObject::Create("Two parts");
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = object->AddComponent<MeshRenderer>();
    // Slot n colours sub-mesh n: red on the left half, blue on the right.
    std::vector<Material*> slots = {Flat(Color::Red()), Flat(Color::Blue())};
    renderer->SetSharedMaterials(slots);
    Draw();
    EXPECT_EQ(PixelAt({-0.5f, 0, 0}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt({0.5f, 0, 0}), (Color32{0, 0, 255, 255}));
    // An empty slot leaves its part undrawn.
    slots[1] = nullptr;
    renderer->SetSharedMaterials(slots);
    Draw();
    EXPECT_EQ(PixelAt({0.5f, 0, 0}), kBackground);

    // The parts of one renderer share its processed vertices; a lit part and an unlit one still differ, in
    // either order, and the same picture comes of drawing them again.
    RenderSettings::Current().ambientLight = Color(0.25f, 0.25f, 0.25f, 1.0f);
    // No light exists in this scene, so a lit white surface shows just the ambient quarter: 0.25 *
    // 255 rounds to 64.
    const Color32 dim{64, 64, 64, 255};
    const Color32 full{255, 255, 255, 255};
    for (bool litFirst : {true, false}) {
        slots = litFirst ? std::vector<Material*>{Flat(Color::White(), "Lit"), Flat(Color::White())}
                         : std::vector<Material*>{Flat(Color::White()), Flat(Color::White(), "Lit")};
        renderer->SetSharedMaterials(slots);
        // The second pass draws an unchanged scene, which would expose vertices kept from the
        // first pass with the wrong lighting.
        for (int pass = 0; pass < 2; ++pass) {
            Draw();
            EXPECT_EQ(PixelAt({-0.5f, 0, 0}), litFirst ? dim : full) << "lit first: " << litFirst;
            EXPECT_EQ(PixelAt({0.5f, 0, 0}), litFirst ? full : dim) << "lit first: " << litFirst;
        }
    }
}

TEST_F(RenderTest, SkinnedMeshesAreDrawnAsPosed) {
    auto* mesh = runtime->CreateOwned<Mesh>();
    Primitives::BuildQuad(*mesh);
    // Holds one offset per vertex, so the whole quad shifts by two units and keeps its shape.
    std::vector<Vector3> moveRight(static_cast<size_t>(mesh->VertexCount()), Vector3(2, 0, 0));
    mesh->AddBlendShapeFrame("Right", 100.0f, moveRight);
    GameObject* object = GameObject::Create("Skinned");
    auto* skin = object->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetSharedMaterial(Flat(Color::Green()));
    Draw();
    EXPECT_EQ(PixelAt({0, 0, 0}), (Color32{0, 255, 0, 255}));
    // The weight equals that of the shape's only frame, so the full offset applies and the quad
    // moves from x = 0 to x = 2.
    skin->SetBlendShapeWeight(0, 100.0f);
    Draw();
    // The old place must be empty as well: drawing the unposed mesh would still leave green here.
    EXPECT_EQ(PixelAt({0, 0, 0}), kBackground);
    EXPECT_EQ(PixelAt({2, 0, 0}), (Color32{0, 255, 0, 255}));
}

TEST_F(RenderTest, ObjectsBehindOrAcrossTheNearPlaneAreClipped) {
    // A large floor running from behind the camera into the distance.
    GameObject* floor = Show(PrimitiveType::Plane, {0, -1, 0}, Flat(Color::White()));
    // The enlarged floor passes under the camera, so some of its triangles have corners both in
    // front of and behind it. Projected without clipping, the corners behind would land in wrong
    // places.
    floor->GetTransform()->SetLocalScale({10, 1, 10});
    Show(PrimitiveType::Box, {0, 0, -20}, Flat(Color::Red()));  // behind the camera
    Draw();
    // Rows count upwards and the camera looks level, so the horizon is at the middle row: row 5
    // must show floor and row 60 must not.
    EXPECT_EQ(Pixel(48, 5), (Color32{255, 255, 255, 255})) << "the floor below the horizon";
    EXPECT_EQ(Pixel(48, 60), kBackground) << "nothing above";
    EXPECT_GT(SoftwareRenderer::LastStats().trianglesRasterized, 0);
}

TEST_F(RenderTest, ARenderTextureShownOnASurfaceIsDrawnByItsCamera) {
    // A second camera films a green quad into a picture that a quad in front of the main camera shows.
    auto* screen = runtime->CreateOwned<RenderTexture>(16, 16);
    GameObject* filming = GameObject::Create("Filming");
    // The filmed scene stands 100 units aside, and the layer masks separate the two cameras
    // further: layer 9 is seen only by the second one.
    filming->GetTransform()->SetPosition({100, 0, -10});
    auto* second = filming->AddComponent<Camera>();
    second->SetTargetTexture(screen);
    // Differs from the main camera's black, so the monitor's border shows whose picture it is.
    second->backgroundColor = Color::Blue();
    second->cullingMask = 1 << 9;
    Show(PrimitiveType::Quad, {100, 0, 0}, Flat(Color::Green()))->SetLayer(9);
    Material* showing = Flat(Color::White());
    showing->SetMainTexture(screen);
    GameObject* monitor = Show(PrimitiveType::Quad, {0, 0, 0}, showing);
    monitor->GetTransform()->SetLocalScale({4, 4, 1});
    camera->cullingMask = ~(1 << 9);
    // Only the main camera is told to render. The second camera's picture must come about because
    // a drawn surface uses its texture.
    Draw();
    EXPECT_EQ(PixelAt({0, 0, 0}), (Color32{0, 255, 0, 255}));
    // The monitor reaches from -2 to 2, so this is the corner of the filmed picture, where the
    // second camera sees only its background.
    EXPECT_EQ(PixelAt({-1.9f, -1.9f, 0}), (Color32{0, 0, 255, 255}));
}

// A picture asked for frames before it is read is drawn in parts. What is read is the scene as it stood
// when asked, or, when what was left to draw moved or went meanwhile, the scene as it stands at the read; never a
// mix of both, and never a rest drawn over what a camera or a blit put there since.
TEST_F(RenderTest, APictureDrawnInTwoPartsIsOneWholePicture) {
    // Names the picture the read must equal: the whole scene drawn before asking, the whole scene
    // drawn after the read, or the buffer exactly as the step in between left it.
    enum class Expect { AsAsked, AsRead, AsLeftBetween };
    struct Scene {
        GameObject* nearest = nullptr;  // drawn in the first part
        GameObject* wall = nullptr;     // left for the rest
    };
    struct Case {
        const char* what;
        std::function<void(const Scene&)> between;  // in the frame after the picture is asked for
        Expect expect;
        // False where the scene looks the same before and after. Otherwise the test insists that
        // the two whole pictures differ, since equal ones could not tell AsAsked from AsRead.
        bool changesPicture = true;
    };
    // Moves the sphere that the first part has already drawn. What is still waiting does not
    // depend on it, so the picture as asked for can still be completed.
    const auto moveNearest = [](const Scene& scene) { scene.nearest->GetTransform()->SetPosition({-1.0f, -1.0f, 0.0f}); };
    const std::vector<Case> cases = {
        {"the scene holding still", [](const Scene&) {}, Expect::AsAsked, false},
        {"what was drawn moved", [&](const Scene& scene) { moveNearest(scene); }, Expect::AsAsked},
        {"what was drawn and what was left moved",
         [&](const Scene& scene) {
             moveNearest(scene);
             scene.wall->GetTransform()->SetPosition({6.0f, 0.0f, 20.0f});
         },
         Expect::AsRead},
        {"what was left destroyed",
         [this](const Scene& scene) {
             Destroy(scene.wall);
             // Flushes at once, so the wall is really gone when the rest would be drawn.
             runtime->FlushDestroyed();
         },
         Expect::AsRead},
        {"the camera drawing it whole",
         [&](const Scene& scene) {
             // The sphere moves first, so the camera's whole picture differs from the one asked
             // for, and a rest drawn over it would show.
             moveNearest(scene);
             Draw();
         },
         Expect::AsLeftBetween},
        {"a picture blitted into it",
         [this](const Scene&) {
             // The 8 x 8 picture needs 64 entries. The blit replaces the target's contents but
             // leaves the scene alone.
             auto* plain = runtime->CreateOwned<Texture2D>(8, 8, TextureFormat::RGBA32,
                                                           std::vector<Color32>(64, Color32{10, 200, 30, 255}));
             SoftwareRenderer::Blit(plain, target);
         },
         Expect::AsLeftBetween, false},
        {"a middle part drawn while the scene holds still", [this](const Scene&) { target->DrawMore(0.75f); },
         Expect::AsAsked, false},
        {"a middle part drawn after what was drawn moved",
         [&](const Scene& scene) {
             moveNearest(scene);
             // The further part must go on from the pixels already there; starting afresh would
             // show the sphere in its new place.
             target->DrawMore(0.75f);
         },
         Expect::AsAsked},
        {"a middle part asked for after what was left moved",
         [&](const Scene& scene) {
             scene.wall->GetTransform()->SetPosition({6.0f, 0.0f, 20.0f});
             target->DrawMore(0.75f);
         },
         Expect::AsRead},
        {"the picture asked for again",
         [&](const Scene& scene) {
             moveNearest(scene);
             // Asking again starts a new picture of the present scene, so the moved sphere belongs
             // in the result.
             target->DrawFirstPart(0.5f);
         },
         Expect::AsRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh runtime, and SetUp must follow to renew target and camera. The
        // steps in the table reach target through the fixture, so they see the new one.
        StartRuntime(dataDir.Path());
        SetUp();
        // Overlapping spheres near to far, a wall behind them and a blended pane in front (drawn twice it shows).
        Scene scene;
        // Six spheres step from x = -2 to 2 and z = 0 to 5, close enough to hide parts of one
        // another. Each has its own red level, so a wrong overlap changes the picture.
        for (int i = 0; i < 6; ++i) {
            const float step = static_cast<float>(i);
            GameObject* sphere = Show(PrimitiveType::Sphere, {-2.0f + 0.8f * step, 0.3f * static_cast<float>(i % 2), step},
                                      Flat(Color(0.15f * step, 0.9f, 0.5f)));
            if (i == 0) scene.nearest = sphere;
        }
        Material* glass = Flat(Color(1.0f, 0.2f, 0.1f, 0.5f));
        glass->SetRenderQueue(3000);
        Show(PrimitiveType::Quad, {0.5f, 0.2f, -1.0f}, glass)->GetTransform()->SetLocalScale({3, 3, 1});
        scene.wall = Show(PrimitiveType::Quad, {0, 0, 20}, Flat(Color::Blue()));
        scene.wall->GetTransform()->SetLocalScale({12, 12, 1});
        Frames(1);

        Draw();
        // Kept as a copy, because later drawing writes to the same buffer. The renderer count
        // taken next must also be read before the partial drawing replaces the statistics.
        const std::vector<Color32> asAsked = target->ColorBuffer();
        const int renderers = SoftwareRenderer::LastStats().renderers;
        target->DrawFirstPart(0.5f);
        ASSERT_TRUE(target->IsPartDrawn());
        // Fewer than the total minus one means that at least two renderers are still waiting. If
        // all eight objects were counted, the first part may draw six at most.
        ASSERT_LT(SoftwareRenderer::LastStats().renderers, renderers - 1) << "the wall and the pane are left for the rest";
        ASSERT_GT(SoftwareRenderer::LastStats().renderers, 0);
        Frames(1);
        c.between(scene);
        // Taken through ColorBuffer before the read below, because ColorPixels would complete the
        // picture and hide what the step left behind.
        const std::vector<Color32> leftBetween = target->ColorBuffer();

        const std::vector<Color32> read = target->ColorPixels();
        EXPECT_FALSE(target->IsPartDrawn());
        // This whole drawing has to come after the read; done earlier, it would replace the
        // waiting rest that the read is meant to complete.
        Draw();
        const std::vector<Color32> asRead = target->ColorBuffer();
        if (c.changesPicture) {
            EXPECT_NE(asAsked, asRead) << "the scene changed between asking and reading";
        }
        switch (c.expect) {
            case Expect::AsAsked: EXPECT_EQ(read, asAsked); break;
            case Expect::AsRead: EXPECT_EQ(read, asRead); break;
            case Expect::AsLeftBetween: EXPECT_EQ(read, leftBetween); break;
        }
    }
}

TEST_F(RenderTest, APictureFreedWhileItsRestWaitsTakesTheRestWithIt) {
    GameObject* front = Show(PrimitiveType::Sphere, {0, 0, 0}, Flat(Color::Red()));
    Show(PrimitiveType::Sphere, {0.5f, 0, 2}, Flat(Color::Green()));
    target->DrawFirstPart(0.5f);
    ASSERT_TRUE(target->IsPartDrawn());
    // Frees the texture while part of its drawing is still waiting, and the next line removes an
    // object of that scene too.
    runtime->DestroyObjectAsset(target);
    Destroy(front);
    // Lets frames pass in which a leftover rest would run into the freed picture.
    Frames(2);
    // The camera was never told to drop its target, so it must notice by itself that the texture
    // is gone.
    EXPECT_EQ(camera->GetTargetTexture(), nullptr);
}

}  // namespace
