/*
 * Tests what a stamp does to the texels of a paintable texture: which ones it reaches on a scaled,
 * turned or deformed mesh, how each blend kind mixes them, and how the painting relates to its
 * starting picture. Most tests cast a ray at a quad, hand the hit to a sphere brush and compare
 * texels of the painting with values worked out by hand or from geometry. Two tests skip the scene
 * and call PaintTexels on plain arrays, with a metric that places the stamp in texel space. The
 * rest cover loading, switching off and drawing a painted layer over the base material.
 */
#include "engine/Camera.h"
#include "engine/ImageConversion.h"
#include "engine/Log.h"
#include "engine/MaterialCloner.h"
#include "engine/PaintBrush.h"
#include "engine/RenderTexture.h"
#include "engine/SkinnedMeshRenderer.h"
#include "tests/engine/PaintFixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::PaintTest;

namespace {

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

class PaintStampTest : public PaintTest {
protected:
    /// A quad drawn by a skinned renderer whose blend shape "Wide" doubles its width at weight 100.
    Surface MakeWideningQuad(int size) {
        // A mesh of its own, because the blend shape added below would otherwise end up on the
        // quad shared by the other tests.
        auto* mesh = runtime->CreateOwned<Mesh>();
        Primitives::BuildQuad(*mesh);
        std::vector<Vector3> delta;
        // The delta equals the vertex's own x, so at weight 100 a corner at x = 0.5 moves to 1.0
        // and the quad spans -1 to 1; y and z stay.
        for (const Vector3& v : mesh->Vertices()) delta.push_back({v.x, 0.0f, 0.0f});
        mesh->AddBlendShapeFrame("Wide", 100.0f, delta);
        Surface s;
        s.object = GameObject::Create("Skinned");
        auto* skin = s.object->AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMesh(mesh);
        skin->SetSharedMaterial(runtime->CreateOwned<Material>("Unlit"));
        skin->SetBlendShapeWeight(0, 100.0f);
        s.object->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
        s.object->SetActive(false);
        s.texture = s.object->AddComponent<PaintableTexture>();
        s.texture->width = size;
        s.texture->height = size;
        s.object->SetActive(true);
        return s;
    }
};

TEST_F(PaintStampTest, AStampChangesExactlyTheTexelsWithinItsWorldRadiusOnThePosedMesh) {
    enum class Shape { Quad, Box, WideningQuad };
    struct Case {
        const char* name;
        Shape shape;
        int size;
        Vector3 scale;
        Vector3 euler;
        Vector3 origin;  // the ray runs along +z
        float radius;
    };
    // The radius is in world units, so its size in texels depends on the scale. On the quad three
    // times as large a texel is 3 / 32 = 0.094 wide and a radius of 0.25 covers about 2.7 texels.
    // In the edge case the stamp reaches x = 0.46 + 0.12 = 0.58, past the border at 0.5, and the
    // opposite side must stay white. The box stamp ends at y = 0.35, short of the top edge, so it
    // touches the front face alone.
    const std::vector<Case> cases = {
        {"quad", Shape::Quad, 32, {1, 1, 1}, {}, {0.1f, -0.2f, -5}, 0.15f},
        {"finer texture", Shape::Quad, 64, {1, 1, 1}, {}, {-0.2f, 0.15f, -5}, 0.1f},
        {"quad three times as large", Shape::Quad, 32, {3, 3, 1}, {}, {0.5f, 0.4f, -5}, 0.25f},
        {"quad stretched along x: fewer texels across", Shape::Quad, 32, {2, 1, 1}, {}, {0.3f, 0.1f, -5}, 0.2f},
        {"quad turned away", Shape::Quad, 32, {1, 1, 1}, {0, 40, 0}, {0.05f, 0.1f, -5}, 0.12f},
        {"at the edge: cut off, not wrapped", Shape::Quad, 32, {1, 1, 1}, {}, {0.46f, 0.0f, -5}, 0.12f},
        {"box front face", Shape::Box, 32, {1, 1, 1}, {}, {0.1f, 0.2f, -5}, 0.15f},
        {"blend shape doubles the width", Shape::WideningQuad, 32, {1, 1, 1}, {}, {0.4f, 0.1f, -5}, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface s = c.shape == Shape::WideningQuad
                        ? MakeWideningQuad(c.size)
                        : MakeSurface(Primitives::SharedMesh(c.shape == Shape::Box ? PrimitiveType::Box : PrimitiveType::Quad),
                                      c.size, 0, nullptr, c.scale);
        s.object->GetTransform()->SetEulerAngles(c.euler);
        PaintSphere* brush = MakeBrush(Color::Red(), c.radius);
        RaycastHit hit;
        // The ray is cast here instead of through StampAt because the distances below are measured
        // from the hit point.
        ASSERT_TRUE(Physics::Raycast(Ray(c.origin, {0, 0, 1}), hit));
        EXPECT_EQ(brush->HandleHit(hit), 1);

        // Where each texel's centre lies in the world: the quad (or the box's front face) at that texture
        // coordinate, as posed.
        const float width = c.shape == Shape::WideningQuad ? 2.0f : 1.0f;
        // The box's front face is the one towards the ray's start, half a unit in front of its
        // centre.
        const float depth = c.shape == Shape::Box ? -0.5f : 0.0f;
        const Texture2D& painted = *s.texture->Painting();
        int inside = 0;
        for (int y = 0; y < c.size; ++y) {
            for (int x = 0; x < c.size; ++x) {
                // The half moves from the texel's corner to its centre: texel 0 of 32 lies at u =
                // 0.5 / 32 = 0.0156, which is x = -0.484 on the unit quad.
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(c.size);
                const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(c.size);
                // Scale and rotation come in through the transform; the blend shape does not, so
                // its doubled width is applied to the local x by hand.
                const Vector3 world = s.object->GetTransform()->TransformPoint({(u - 0.5f) * width, v - 0.5f, depth});
                const float distance = glm::length(world - hit.point);
                // Rounding may put a centre this close to the radius on either side, so such
                // texels are not compared.
                if (std::fabs(distance - c.radius) < 1e-3f) continue;  // on the rim either way is right
                const bool under = distance < c.radius;
                inside += under ? 1 : 0;
                ASSERT_EQ(Texel(painted, x, y), under ? kRed : kWhite) << "texel " << x << ", " << y;
            }
        }
        // Guards against a check that passes on a brush too small to cover texel centres.
        EXPECT_GT(inside, 4);
        Destroy(s.object);
        Destroy(brush->GetGameObject());
        runtime->FlushDestroyed();
    }
}

TEST_F(PaintStampTest, BlendModesMeetWhatIsThereAsTheirKindSays) {
    struct Case {
        const char* name;
        PaintBlend kind;
        Color start;
        Color before;  // replaced in first when its alpha is not -1
        Color paint;
        float opacity;
        Vector4 channels;
        Color32 expected;
    };
    const Vector4 all{1, 1, 1, 1};
    // An alpha of -1 cannot be a real colour, so it marks cases that need no first coat; the loop
    // tests for alpha >= 0.
    const Color none{0, 0, 0, -1};
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    // Expected bytes are the blended value times 255, rounded to nearest: half red over white
    // leaves green at 127.5, so 128. On a transparent layer the colour is weighted by alpha, so
    // the paint stays pure red and the alpha becomes 128. Erasing moves towards the start picture
    // and ignores the paint colour: half way from white to black is 128 again, although the brush
    // is blue.
    const std::vector<Case> cases = {
        {"normal, half strength", PaintBlend::Normal, Color::White(), none, Color::Red(), 0.5f, all, {255, 128, 128, 255}},
        {"normal onto a transparent layer keeps the colour", PaintBlend::Normal, Color::Clear(), none, Color::Red(), 0.5f, all,
         {255, 0, 0, 128}},
        {"normal, translucent paint", PaintBlend::Normal, Color::White(), none, {0, 0, 1, 0.5f}, 1.0f, all, {128, 128, 255, 255}},
        {"multiply", PaintBlend::Multiply, Color::White(), none, {0.5f, 1, 0.25f, 1}, 1.0f, all, {128, 255, 64, 255}},
        {"multiply keeps alpha", PaintBlend::Multiply, {1, 1, 1, 0.5f}, none, {0.5f, 0.5f, 0.5f, 1}, 1.0f, all, {128, 128, 128, 128}},
        {"replace takes alpha too", PaintBlend::Replace, Color::White(), none, {0, 0, 1, 0.25f}, 1.0f, all, {0, 0, 255, 64}},
        {"replace only red", PaintBlend::Replace, Color::White(), none, Color::Black(), 1.0f, {1, 0, 0, 0}, {0, 255, 255, 255}},
        {"erase back to the start", PaintBlend::Erase, grey, Color::Red(), Color::Blue(), 1.0f, all, {128, 128, 128, 255}},
        {"erase half way", PaintBlend::Erase, Color::Black(), Color::White(), Color::Blue(), 0.5f, all, {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface s = MakeSurface(Primitives::SharedMesh(PrimitiveType::Quad), 16, 0, Solid(16, 16, c.start));
        if (c.before.a >= 0.0f) {
            // This first coat uses the fixture's default kind, Replace, so the texel holds exactly
            // the before colour when the tested brush arrives.
            PaintSphere* first = MakeBrush(c.before, 0.2f);
            ASSERT_EQ(StampAt(*first, {0, 0, -5}), 1);
        }
        PaintSphere* brush = MakeBrush(c.paint, 0.2f, c.kind);
        brush->opacity = c.opacity;
        brush->blendMode.channels = c.channels;
        ASSERT_EQ(StampAt(*brush, {0, 0, -5}), 1);
        // Texel (8, 8) has its centre 0.03 from the hit along both axes, well inside the radius of
        // 0.2. Texel (0, 0) lies about 0.66 away and must keep the start colour.
        EXPECT_EQ(Texel(*s.texture->Painting(), 8, 8), c.expected);
        EXPECT_EQ(Texel(*s.texture->Painting(), 0, 0), Color32::From(c.start)) << "outside the brush";
        Destroy(s.object);
        runtime->FlushDestroyed();
    }
}

TEST_F(PaintStampTest, ASoftEdgeFadesFromTheHardCoreToNothingAtTheRim) {
    Surface s = MakeQuad(64);
    PaintSphere* brush = MakeBrush(Color::Black(), 0.25f);
    brush->hardness = 0.5f;
    ASSERT_EQ(StampAt(*brush, {0, 0, -5}), 1);
    const Texture2D& painted = *s.texture->Painting();
    // Texel 32 sits at the centre; the radius is 16 texels, the hard core 8.
    EXPECT_EQ(Texel(painted, 32, 32), (Color32{0, 0, 0, 255}));
    // The centre of texel 38 is 6.5 texels from the hit, still within the hard core of 8.
    EXPECT_EQ(Texel(painted, 38, 32), (Color32{0, 0, 0, 255}));
    int previous = 0;
    // These centres lie 8.5 to 15.5 texels out, across the soft band. The red channel may stay
    // level but must not fall, as black paint over white gets weaker outwards.
    for (int x = 40; x < 48; ++x) {
        const int value = Texel(painted, x, 32).r;
        EXPECT_GE(value, previous) << "texel " << x;
        previous = value;
    }
    EXPECT_GT(Texel(painted, 44, 32).r, 0);
    EXPECT_LT(Texel(painted, 44, 32).r, 255);
    // Its centre is 16.5 texels out, just past the radius of 16, so the paint must end here
    // without a trace.
    EXPECT_EQ(Texel(painted, 48, 32), kWhite);
}

TEST_F(PaintStampTest, BlurAveragesTheNeighbouringTexels) {
    // Columns alternate black and white; a texel averaged with its 3 x 3 neighbours is two thirds the other.
    auto* stripes = runtime->CreateOwned<Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) stripes->SetPixel(x, y, x % 2 == 0 ? Color::Black() : Color::White());
    Surface s = MakeSurface(Primitives::SharedMesh(PrimitiveType::Quad), 16, 0, stripes);
    PaintSphere* brush = MakeBrush(Color::Red(), 0.1f, PaintBlend::Blur);
    // A kernel of 1 reaches one texel to each side, which makes the 3 x 3 neighbourhood.
    brush->blendMode.kernel = 1;
    ASSERT_EQ(StampAt(*brush, {0, 0, -5}), 1);
    // Column 8 is black with white columns on both sides: 6 of 9 texels are white, 6 * 255 / 9 =
    // 170. Column 7 is the reverse with 3 of 9, so 85. Both values need neighbours read as they
    // were before the stamp; a left neighbour already blurred to 85 would bring 170 down to 151.
    EXPECT_EQ(Texel(*s.texture->Painting(), 8, 8), (Color32{170, 170, 170, 255}));
    EXPECT_EQ(Texel(*s.texture->Painting(), 7, 8), (Color32{85, 85, 85, 255}));
    EXPECT_EQ(Texel(*s.texture->Painting(), 0, 8), (Color32{0, 0, 0, 255})) << "outside the brush";
}

TEST_F(PaintStampTest, ErasingClearingAndReplacingReturnToTheStartingPicture) {
    Texture2D* gradient = Gradient(32, 32);
    Surface s = MakeSurface(Primitives::SharedMesh(PrimitiveType::Quad), 32, 0, gradient);
    EXPECT_EQ(s.texture->Painting()->RawPixels(), gradient->RawPixels());
    EXPECT_TRUE(s.texture->Painting()->SharesPixelsWith(*gradient)) << "an unpainted texture is its start";

    PaintSphere* red = MakeBrush(Color::Red(), 0.1f, PaintBlend::Normal);
    for (float x : {-0.3f, 0.0f, 0.3f}) ASSERT_EQ(StampAt(*red, {x, 0.1f, -5}), 1);
    EXPECT_NE(s.texture->Painting()->RawPixels(), gradient->RawPixels());
    EXPECT_EQ(s.texture->StartPicture()->RawPixels(), gradient->RawPixels()) << "painting leaves the start alone";

    // A radius of 1 covers the whole unit quad, whose corners are 0.71 from the centre, so one
    // stamp has to undo the three red ones. The blue must leave no trace.
    PaintSphere* eraser = MakeBrush(Color::Blue(), 1.0f, PaintBlend::Erase);
    ASSERT_EQ(StampAt(*eraser, {0, 0, -5}), 1);
    EXPECT_EQ(s.texture->Painting()->RawPixels(), gradient->RawPixels());

    ASSERT_EQ(StampAt(*red, {0.2f, 0.2f, -5}), 1);
    s.texture->Clear();
    EXPECT_EQ(s.texture->Painting()->RawPixels(), gradient->RawPixels());

    // A new starting picture shows at once and is what clearing returns to from then on.
    s.texture->SetTexture(Solid(8, 8, Color::Green()));
    EXPECT_EQ(Texel(*s.texture->Painting(), 31, 31), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(s.texture->Painting()->Width(), 32) << "the picture keeps its size";
    // Painted again first, so that the clear below has something to undo and shows which picture
    // it returns to.
    ASSERT_EQ(StampAt(*red, {0.2f, 0.2f, -5}), 1);
    s.texture->Clear();
    EXPECT_EQ(s.texture->Painting()->RawPixels(), std::vector<Color32>(32 * 32, Color32{0, 255, 0, 255}));

    // A tint colours the starting picture; without a picture the texture starts as the colour.
    s.texture->startColor = {0.5f, 0.5f, 0.5f, 1};
    // The tint is set before this call, which starts the painting afresh from it: 0.5 * 255 =
    // 127.5 becomes 128. The earlier green picture must no longer play a part.
    s.texture->SetTexture(static_cast<Texture2D*>(nullptr));
    EXPECT_EQ(Texel(*s.texture->Painting(), 3, 3), (Color32{128, 128, 128, 255}));
}

TEST_F(PaintStampTest, ASwappedBrushTexturePaintsThatPictureInTheMeshsLayout) {
    Surface s = MakeQuad(32);
    PaintSphere* brush = MakeBrush(Color::White(), 0.2f);
    Texture2D* makeUp = Gradient(32, 32);
    // A step swaps only the texture: copy the blend mode, change it, write it back.
    PaintBlendMode mode = brush->blendMode;
    // The copy carries the kind and the other settings along, which is why the kind is still
    // Replace after it is written back.
    mode.texture = makeUp;
    brush->blendMode = mode;
    ASSERT_EQ(StampAt(*brush, {0, 0, -5}), 1);
    EXPECT_EQ(brush->blendMode.kind, PaintBlend::Replace);
    const Texture2D& painted = *s.texture->Painting();
    // The radius is 6.4 texels around the middle, so columns 12 to 19 are well inside. The white
    // brush colour leaves the picture's texels unchanged, and each one lands at its own
    // coordinates, not relative to where the brush hit.
    for (int x : {12, 16, 19}) EXPECT_EQ(Texel(painted, x, 16), Texel(*makeUp, x, 16)) << "texel " << x;
    EXPECT_EQ(Texel(painted, 2, 2), kWhite);
}

TEST_F(PaintStampTest, AStampPaintsEachTexelAsAStampOfThatTexelAloneWould) {
    // Runs of equal texels (which a stamp may blend once) between texels that differ, under a soft brush whose
    // core is at full strength.
    constexpr int kSize = 24;
    std::vector<Color32> picture(kSize * kSize);
    std::vector<Color32> start(kSize * kSize);
    for (int i = 0; i < kSize * kSize; ++i) {
        // With i / 5 counted in threes, five differing texels are followed by ten equal ones: 0 to
        // 4 differ, 5 to 14 are equal, 15 to 19 differ.
        const bool run = (i / 5) % 3 != 0;
        picture[static_cast<size_t>(i)] = run ? Color32{40, 90, 200, 120} : Color32{static_cast<uint8_t>(i), 10, 250, static_cast<uint8_t>(i * 7)};
        // The start changes every seven texels, out of step with the runs above. Some equal
        // painted texels therefore have different starts beneath them, which matters for Erase: a
        // result reused along a run would be wrong there.
        start[static_cast<size_t>(i)] = (i / 7) % 2 ? Color32{255, 255, 255, 255} : Color32{static_cast<uint8_t>(i * 3), 0, 0, 255};
    }
    PaintStamp::Metric reach;
    reach.xx = reach.yy = 1.0f / 100.0f;
    reach.centreX = reach.centreY = kSize / 2.0f;
    const PixelRect all{0, 0, kSize, kSize};
    // Blur is left out because it reads neighbouring texels; painted one at a time, later texels
    // would find neighbours that are already blurred.
    for (PaintBlend kind : {PaintBlend::Normal, PaintBlend::Multiply, PaintBlend::Replace, PaintBlend::Erase}) {
        SCOPED_TRACE(static_cast<int>(kind));
        PaintBrush brush;
        brush.color = Color(0.8f, 0.3f, 0.6f, 0.7f);
        brush.hardness = 0.6f;
        brush.opacity = 0.9f;
        brush.blendMode.kind = kind;
        std::vector<Color32> whole = picture;
        // The rectangle limits which texels are visited, while the metric sets the strength at
        // each place. The calls below keep the same metric and shrink the rectangle to one texel,
        // so both ways must agree to the last bit.
        brush.PaintTexels(whole, start, kSize, kSize, all, reach);
        std::vector<Color32> alone = picture;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) brush.PaintTexels(alone, start, kSize, kSize, {x, y, 1, 1}, reach);
        EXPECT_EQ(whole, alone);
        EXPECT_NE(whole, picture) << "the stamp painted";
    }
}

TEST_F(PaintStampTest, PlainStartingPicturesAreSharedUntilOneIsPainted) {
    Surface first = MakeQuad(16);
    Surface second = MakeQuad(16);
    // Moved out of the ray's way: the stamp below goes through x = 0 and has to hit the first quad
    // alone.
    second.object->GetTransform()->SetPosition({5.0f, 0.0f, 0.0f});
    // An assertion and not an expectation, because the checks below mean something only if both
    // layers start on the same pixels. Painting one must then give it pixels of its own.
    ASSERT_TRUE(first.texture->StartPicture()->SharesPixelsWith(*second.texture->StartPicture()));

    ASSERT_EQ(StampAt(*MakeBrush(Color::Red(), 0.2f), {0, 0, -5}), 1);
    EXPECT_EQ(Texel(*first.texture->Painting(), 8, 8), kRed);
    EXPECT_EQ(Texel(*first.texture->StartPicture(), 8, 8), kWhite) << "the starting picture stays as it was";
    EXPECT_EQ(Texel(*second.texture->Painting(), 8, 8), kWhite) << "the other layer is not painted";

    // Another colour or size starts from a picture of its own.
    Surface tinted = MakeSurface(Primitives::SharedMesh(PrimitiveType::Quad), 16);
    tinted.texture->startColor = Color::Clear();
    tinted.texture->SetTexture(static_cast<Texture2D*>(nullptr));
    EXPECT_EQ(Texel(*tinted.texture->StartPicture(), 8, 8), (Color32{0, 0, 0, 0}));
    // Looked at again after the tinted layer changed its start, which must not reach the white
    // picture the other layers use.
    EXPECT_EQ(Texel(*second.texture->StartPicture(), 8, 8), kWhite);
    Surface larger = MakeQuad(32);
    EXPECT_EQ(larger.texture->StartPicture()->Width(), 32);
    // Texel 20 exists only in the larger picture, so a shared 16 x 16 one could not pass for it.
    EXPECT_EQ(Texel(*larger.texture->StartPicture(), 20, 20), kWhite);
}

TEST_F(PaintStampTest, ABrushTextureOfAnySizeOrWrapPaintsWhatSourceAtReads) {
    struct Case {
        const char* name;
        int width, height;
        TextureWrapMode wrap;
    };
    const Case cases[] = {
        {"same size", 16, 16, TextureWrapMode::Repeat},
        {"smaller, repeating", 7, 5, TextureWrapMode::Repeat},
        {"smaller, clamped", 7, 5, TextureWrapMode::Clamp},
        {"larger, repeating", 40, 24, TextureWrapMode::Repeat},
        {"larger, clamped", 40, 24, TextureWrapMode::Clamp},
    };
    constexpr int kSize = 16;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* picture = runtime->CreateOwned<Texture2D>(c.width, c.height, TextureFormat::RGBA32);
        picture->wrapMode = c.wrap;
        // A fixed seed gives the same noise on each run. Neighbouring texels are unrelated, so a
        // lookup that is off by one texel shows up as a wrong colour.
        uint32_t noise = 99u;
        for (Color32& texel : picture->EditPixels()) {
            noise = noise * 1664525u + 1013904223u;
            texel = {static_cast<uint8_t>(noise >> 24), static_cast<uint8_t>(noise >> 16), static_cast<uint8_t>(noise >> 8),
                     static_cast<uint8_t>(noise >> 4)};
        }
        PaintBrush brush;
        // A tint with uneven channels and an alpha below 1, so the fast path must apply the brush
        // colour to the picture just as SourceAt does.
        brush.color = Color(0.9f, 0.7f, 1.0f, 0.8f);
        brush.blendMode.kind = PaintBlend::Replace;
        brush.blendMode.texture = picture;
        // Replacing clear texels at full strength writes the source itself; the stamp reaches every texel.
        std::vector<Color32> texels(kSize * kSize, Color32{0, 0, 0, 0});
        PaintStamp::Metric everywhere;
        everywhere.xx = everywhere.yy = 1.0f / 512.0f;
        everywhere.centreX = everywhere.centreY = kSize / 2.0f;
        const PixelRect rect{0, 0, kSize, kSize};
        // The empty start picture is enough for Replace; Erase would need one to return to.
        brush.PaintTexels(texels, {}, kSize, kSize, rect, everywhere);
        // Mismatches are counted and reported once per case, instead of up to 256 separate
        // failures.
        int wrong = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (!(texels[static_cast<size_t>(y * kSize + x)] == Color32::From(brush.SourceAt(x, y, kSize, kSize))))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << "texels that differ from SourceAt";
    }
}

TEST_F(PaintStampTest, PngBytesLoadScaledToTheTextureAndBadBytesChangeNothing) {
    Surface s = MakeQuad(4);
    auto* picture = runtime->CreateOwned<Texture2D>(2, 2);
    picture->SetPixel(0, 0, Color::Red());
    picture->SetPixel(1, 0, Color::Green());
    picture->SetPixel(0, 1, Color::Blue());
    picture->SetPixel(1, 1, Color::White());
    ASSERT_TRUE(s.texture->LoadFromPng(picture->EncodeToPNG()));
    const Texture2D& painted = *s.texture->Painting();
    EXPECT_EQ(painted.Width(), 4);
    EXPECT_EQ(painted.Height(), 4);
    EXPECT_EQ(Texel(painted, 0, 0), kRed);
    EXPECT_EQ(Texel(painted, 3, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Texel(painted, 0, 3), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Texel(painted, 3, 3), kWhite);
    // The centre of texel 1 of 4 falls at 1.5 / 4 * 2 - 0.5 = 0.25 between the two source texels,
    // so it takes three quarters red and one quarter green: 191 and 64. The corner texels fall
    // outside the outermost source centres and keep their pure colours.
    EXPECT_EQ(Texel(painted, 1, 0), (Color32{191, 64, 0, 255})) << "in between: blended";

    std::vector<std::string> warnings;
    // The sink writes into a local vector, so it must be taken off again before this test returns;
    // that happens right after the failed load.
    Log::SetSink([&](const LogLine& line) {
        if (line.level == LogLevel::Warning) warnings.push_back(line.text);
    });
    // Holds the successfully loaded picture, so the check below shows that a failed load keeps
    // earlier content and does not fall back to the start.
    const std::vector<Color32> before = painted.RawPixels();
    const std::vector<uint8_t> junk = {1, 2, 3, 4, 5};
    EXPECT_FALSE(s.texture->LoadFromPng(junk));
    Log::SetSink({});
    EXPECT_EQ(painted.RawPixels(), before);
    EXPECT_EQ(warnings.size(), 1u);

    s.texture->Clear();
    EXPECT_EQ(Texel(*s.texture->Painting(), 1, 0), kWhite) << "loading does not change the starting picture";
}

TEST_F(PaintStampTest, APaintableWithoutItsRendererItsPictureOrSwitchedOffPaintsNothing) {
    struct Case {
        const char* name;
        std::function<void(Surface&)> takeAway;
    };
    // The fixture does not add a Paintable itself; these cases rely on one coming with the
    // paintable texture. The last two flush at once, because the stamp follows without a frame in
    // between.
    const std::vector<Case> cases = {
        {"texture switched off", [](Surface& s) { s.texture->SetEnabled(false); }},
        {"paintable switched off", [](Surface& s) { s.object->GetComponent<Paintable>()->SetEnabled(false); }},
        {"unregistered", [](Surface& s) { s.object->GetComponent<Paintable>()->Unregister(s.texture); }},
        {"renderer gone", [&](Surface& s) {
             Destroy(s.renderer);
             runtime->FlushDestroyed();
         }},
        {"picture gone", [&](Surface& s) {
             runtime->DestroyObjectAsset(s.texture->Painting());
             runtime->FlushDestroyed();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface s = MakeQuad(16);
        const std::vector<Color32> before = s.texture->Painting()->RawPixels();
        c.takeAway(s);
        PaintSphere* brush = MakeBrush(Color::Red(), 0.3f);
        // StampAt also gives 0 when the ray misses, but the collider is left alone in each case,
        // so the hit is still there and the 0 comes from the paintable side.
        EXPECT_EQ(StampAt(*brush, {0, 0, -5}), 0);
        // With the picture destroyed there may be nothing left to compare, hence the null check.
        if (const Texture2D* painted = s.texture->Painting()) {
            EXPECT_EQ(painted->RawPixels(), before);
        }
        Destroy(s.object);
        runtime->FlushDestroyed();
    }
}

TEST_F(PaintStampTest, LayersPastTheSubMeshesDrawTheirPaintOverTheBase) {
    auto* target = runtime->CreateOwned<RenderTexture>(64, 64);
    GameObject* eye = GameObject::Create("Eye");
    eye->GetTransform()->SetPosition({0, 0, -2});
    auto* camera = eye->AddComponent<Camera>();
    camera->backgroundColor = Color::Black();
    camera->SetTargetTexture(target);
    // Reads the target as the last Render left it, so render again after a change and before
    // calling this. The point has to project inside the 64 x 64 target, whose width is the 64 in
    // the index.
    const auto pixelAt = [&](const Vector3& world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        const auto x = static_cast<size_t>(screen.x), y = static_cast<size_t>(screen.y);
        return target->ColorPixels()[y * 64 + x];
    };

    // Slot 0 is the quad's only sub-mesh (white skin); slot 2 is a make-up layer that starts transparent.
    Surface s = MakeSurface(Primitives::SharedMesh(PrimitiveType::Quad), 32, 2, nullptr, {1, 1, 1}, 3);
    // Slot 1 is emptied so that the layer sits behind a gap, and drawing has to step over a
    // missing material. Slot 2 keeps the material the renderer holds at this point, not a new one.
    s.renderer->SetSharedMaterials(std::vector<Material*>{s.renderer->SharedMaterials()[0], nullptr,
                                                          s.renderer->SharedMaterials()[2]});
    s.texture->startColor = Color::Clear();
    s.texture->SetTexture(static_cast<Texture2D*>(nullptr));
    camera->Render();
    // White must come through from the skin in slot 0, as the layer is still fully transparent.
    EXPECT_EQ(pixelAt({0.1f, 0.1f, 0}), kWhite);

    PaintSphere* lipstick = MakeBrush(Color::Red(), 0.15f, PaintBlend::Normal);
    ASSERT_EQ(StampAt(*lipstick, {0.1f, 0.1f, -5}), 1);
    camera->Render();
    EXPECT_EQ(pixelAt({0.1f, 0.1f, 0}), kRed);
    EXPECT_EQ(pixelAt({-0.3f, -0.3f, 0}), kWhite);

    // Switched off, the layer keeps showing; switched on again after its slot got another material, it is
    // bound into that one.
    s.texture->SetEnabled(false);
    EXPECT_EQ(StampAt(*lipstick, {-0.3f, -0.3f, -5}), 0);
    auto* replaced = runtime->CreateOwned<Material>("Unlit");
    // Works on a copy of the list; the change takes effect when it is handed back with
    // SetSharedMaterials.
    std::vector<Material*> materials = s.renderer->SharedMaterials();
    materials[2] = replaced;
    s.renderer->SetSharedMaterials(materials);
    camera->Render();
    EXPECT_EQ(pixelAt({0.1f, 0.1f, 0}), kWhite) << "a plain white layer covers the paint";
    s.texture->SetEnabled(true);
    camera->Render();
    EXPECT_EQ(pixelAt({0.1f, 0.1f, 0}), kRed);
    // The paint is bound into a clone, so the material given to the slot must stay without a
    // texture for others that use it.
    EXPECT_NE(s.renderer->SharedMaterials()[2], replaced) << "the new material was cloned for this renderer";
    EXPECT_EQ(replaced->GetMainTexture(), nullptr);
}

}  // namespace
