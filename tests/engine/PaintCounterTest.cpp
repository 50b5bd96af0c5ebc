/*
 * Checks a running ratio of changed texels against a slow count made from scratch. One test paints
 * stamp by stamp and compares after each stamp, with different references, masks and thresholds;
 * the other changes the painting by other routes, such as direct writes and loading, and compares
 * at the next read. Both put the counter on the same object as the painted quad and take the plain
 * scan as the truth, so the scan has to apply the same limit and mask rule as the counter.
 */
#include "engine/PaintChangeCounter.h"
#include "engine/TextureAsset.h"
#include "tests/engine/PaintFixture.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::PaintTest;

namespace {

class PaintCounterTest : public PaintTest {
protected:
    /// The ratio by a plain scan of every texel, the reference and the mask scaled to the painting's size.
    static float FullScan(const Texture2D& painting, const Texture2D& reference, const Texture2D* mask, float threshold) {
        const int w = painting.Width(), h = painting.Height();
        Texture2D ref(w, h), inside(w, h);
        ref.CopyScaled(reference);
        if (mask) inside.CopyScaled(*mask);
        // The cast rounds down and the comparisons below are strict: a threshold of 0.1 gives
        // 25.5, so the limit is 25 and a channel must be off by at least 26 to count.
        const int limit = static_cast<int>(threshold * 255.0f);
        int counted = 0, differing = 0;
        for (size_t i = 0; i < static_cast<size_t>(w) * static_cast<size_t>(h); ++i) {
            if (mask) {
                const Color32 m = inside.RawPixels()[i];
                // A texel is inside the mask when its alpha and its brightest colour channel are
                // both above 127, so opaque black and transparent white are both outside.
                if (m.a <= 127 || std::max({m.r, m.g, m.b}) <= 127) continue;
            }
            ++counted;
            const Color32 a = painting.RawPixels()[i], b = ref.RawPixels()[i];
            if (std::abs(a.r - b.r) > limit || std::abs(a.g - b.g) > limit || std::abs(a.b - b.b) > limit ||
                std::abs(a.a - b.a) > limit)
                ++differing;
        }
        // A mask that leaves no texel inside gives 0 instead of a division by zero.
        return counted ? static_cast<float>(differing) / static_cast<float>(counted) : 0.0f;
    }

    /// Opaque white on the left half, transparent on the right.
    Texture2D* LeftHalf(int size) {
        auto* mask = runtime->CreateOwned<Texture2D>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size / 2; ++x) mask->SetPixel(x, y, Color::White());
        return mask;
    }
};

TEST_F(PaintCounterTest, TheRatioKeptStampByStampEqualsAFullScan) {
    enum class Against { Start, SameSize, Smaller, Asset };
    struct Case {
        const char* name;
        Against against;
        bool masked;
        float threshold;
        float opacity;
        bool shows;  // the stroke counts against the start
    };
    // The faint case follows from its numbers: one stamp at opacity 0.2 moves a channel by at most
    // 51, while a threshold of 0.3 allows 76.
    const std::vector<Case> cases = {
        {"against the start", Against::Start, false, 0.1f, 1.0f, true},
        {"faint paint under the threshold", Against::Start, false, 0.3f, 0.2f, false},
        {"inside a mask", Against::Start, true, 0.1f, 1.0f, true},
        {"against another picture", Against::SameSize, false, 0.05f, 0.6f, true},
        {"against a smaller picture, masked", Against::Smaller, true, 0.1f, 0.8f, true},
        {"against a texture asset", Against::Asset, false, 0.2f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface s = MakeSurface(Primitives::SharedMesh(PrimitiveType::Quad), 32, 0, Gradient(32, 32));
        auto* counter = s.object->AddComponent<PaintChangeCounter>();
        counter->threshold = c.threshold;
        // The smaller case takes an 8 x 8 mask onto a 32 x 32 painting, so the mask has to be
        // scaled as well as the reference.
        Texture2D* mask = c.masked ? LeftHalf(c.against == Against::Smaller ? 8 : 32) : nullptr;
        counter->SetMask(mask);
        Texture2D* reference = s.texture->StartPicture();
        switch (c.against) {
            case Against::Start: break;
            case Against::SameSize: reference = Solid(32, 32, {0.5f, 0.2f, 0.9f, 1}); break;
            case Against::Smaller: reference = Gradient(8, 8); break;
            case Against::Asset: {
                auto* asset = runtime->CreateOwned<TextureAsset>();
                asset->width = 16;
                asset->height = 16;
                asset->pattern = "checker";
                asset->tint = {0.2f, 0.6f, 0.4f, 1};
                // This case sets the field instead of calling SetReference; the scan compares with
                // the asset's own 16 x 16 picture, scaled up.
                counter->referenceTexture = asset;
                reference = asset->Get();
                break;
            }
        }
        if (c.against == Against::SameSize || c.against == Against::Smaller)
            counter->SetReference(reference);
        const auto scan = [&] { return FullScan(*s.texture->Painting(), *reference, mask, counter->threshold); };
        EXPECT_FLOAT_EQ(counter->Ratio(), scan());

        // A soft stroke across the quad, read after every stamp (each read folds in one stamp).
        PaintSphere* brush = MakeBrush(Color::Red(), 0.12f, PaintBlend::Normal);
        brush->hardness = 0.3f;
        brush->opacity = c.opacity;
        for (int i = 0; i < 6; ++i) {
            ASSERT_EQ(StampAt(*brush, {-0.4f + 0.15f * static_cast<float>(i), 0.05f * static_cast<float>(i), -5}), 1);
            ASSERT_FLOAT_EQ(counter->Ratio(), scan()) << "after stamp " << i;
        }
        if (c.against == Against::Start) {
            EXPECT_EQ(counter->Ratio() > 0.0f, c.shows);
            EXPECT_LT(counter->Ratio(), 1.0f);
        }

        // A new threshold or reference is one recount; so is a clear.
        counter->threshold = c.threshold + 0.1f;
        // Without a reference the start picture is compared again, also in the asset case, where
        // the field is still set. The scan is spelled out because the lambda still uses the case's
        // own reference.
        counter->SetReference(nullptr);
        EXPECT_FLOAT_EQ(counter->Ratio(), FullScan(*s.texture->Painting(), *s.texture->StartPicture(), mask,
                                                   counter->threshold));
        s.texture->Clear();
        EXPECT_FLOAT_EQ(counter->Ratio(), 0.0f);
        Destroy(s.object);
        Destroy(brush->GetGameObject());
        runtime->FlushDestroyed();
    }
}

TEST_F(PaintCounterTest, ChangesOtherThanStampsAreCountedAtTheNextRead) {
    Surface s = MakeSurface(Primitives::SharedMesh(PrimitiveType::Quad), 16, 0, Gradient(16, 16));
    auto* counter = s.object->AddComponent<PaintChangeCounter>();
    // The counter's threshold is not set in this test, so the comparisons rely on its default
    // giving the same limit as 0.1.
    const auto scan = [&] { return FullScan(*s.texture->Painting(), *s.texture->StartPicture(), nullptr, 0.1f); };
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.0f);
    PaintSphere* brush = MakeBrush(Color::Black(), 0.2f);

    counter->SetEnabled(false);
    ASSERT_EQ(StampAt(*brush, {0, 0, -5}), 1);
    // Read while the counter is still off: the missed stamp has to show without switching it on
    // first.
    EXPECT_FLOAT_EQ(counter->Ratio(), scan()) << "switched off while painted";
    counter->SetEnabled(true);
    EXPECT_GT(counter->Ratio(), 0.0f);

    // The corner starts black, so blue counts as changed. The stamp that follows has radius 0.2
    // around (0.3, 0.3) and does not reach it, so folding in the stamped area alone would miss
    // this texel.
    s.texture->Painting()->SetPixel(0, 0, Color::Blue());
    ASSERT_EQ(StampAt(*brush, {0.3f, 0.3f, -5}), 1);
    EXPECT_FLOAT_EQ(counter->Ratio(), scan()) << "a texel written directly, then a stamp";

    ASSERT_TRUE(s.texture->LoadFromPng(Solid(4, 4, Color::Red())->EncodeToPNG()));
    EXPECT_FLOAT_EQ(counter->Ratio(), scan()) << "loaded";

    // Watching another texture counts that one.
    Surface other = MakeQuad(8);
    counter->Watch(other.texture);
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.0f);
    // The counter sits on the first surface and outlives the texture it watches; it must then give
    // 0, although its own surface is now covered in loaded red.
    Destroy(other.object);
    runtime->FlushDestroyed();
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.0f) << "the watched texture is gone";
}

}  // namespace
