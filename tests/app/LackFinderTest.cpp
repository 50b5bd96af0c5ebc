/*
 * Checks LackFinder::Find against a plain scan of all texels. One finder is kept through the whole
 * test while the picture and mask are painted, shared and swapped around it, so an answer carried
 * over from an earlier state would differ from what FreshLack returns.
 */
#include "app/LackFinder.h"

#include "engine/Texture2D.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Glimmora::Lack;
using Glimmora::LackFinder;

namespace {

class LackFinderTest : public Glimmora::Testing::EngineTest {};

/// The lack read afresh from every texel.
Lack FreshLack(const Texture2D& picture, const Texture2D& mask, int turn) {
    Lack lack;
    std::vector<size_t> missing;
    size_t total = 0;
    for (size_t i = 0; i < mask.RawPixels().size(); ++i) {
        // A mask texel counts from alpha 128 up, and is missing when the picture's alpha at the
        // same index is below 60; both textures must therefore be the same size.
        if (mask.RawPixels()[i].a < 128) continue;
        ++total;
        if (picture.RawPixels()[i].a < 60) missing.push_back(i);
    }
    if (total == 0) return lack;
    lack.covered = 1.0f - static_cast<float>(missing.size()) / static_cast<float>(total);
    if (!missing.empty()) {
        // The turn spreads the picks over the list: with 8 missing texels, turns 0 to 3 take
        // entries 0, 7, 6 and 5.
        const size_t i = missing[(static_cast<size_t>(turn) * 7919u) % missing.size()];
        // Texel 8 of a 6 x 4 picture is x 2, y 1, and its centre is (2.5 / 6, 1.5 / 4).
        lack.uv = Vector2((static_cast<float>(i % static_cast<size_t>(picture.Width())) + 0.5f) / static_cast<float>(picture.Width()),
                          (static_cast<float>(i / static_cast<size_t>(picture.Width())) + 0.5f) / static_cast<float>(picture.Height()));
    }
    return lack;
}

void ExpectFresh(LackFinder& finder, const Texture2D& picture, const Texture2D& mask) {
    for (int turn = 0; turn < 4; ++turn) {
        const Lack read = finder.Find(&picture, &mask, turn);
        const Lack fresh = FreshLack(picture, mask, turn);
        // The floats are compared exactly, so the finder has to arrive at the same quotient, not a
        // near one.
        EXPECT_EQ(read.covered, fresh.covered) << "turn " << turn;
        EXPECT_EQ(read.uv, fresh.uv) << "turn " << turn;
    }
}

TEST_F(LackFinderTest, EveryReadMatchesAFreshScanWhateverChanged) {
    auto* mask = runtime->CreateOwned<Texture2D>(6, 4, TextureFormat::RGBA32);
    for (int x = 1; x < 5; ++x)
        for (int y = 1; y < 3; ++y) mask->SetPixel(x, y, Color::White());
    auto* picture = runtime->CreateOwned<Texture2D>(6, 4, TextureFormat::RGBA32);
    LackFinder finder;
    ExpectFresh(finder, *picture, *mask);

    SCOPED_TRACE("painted");
    picture->SetPixel(2, 1, Color::Red());
    picture->SetPixel(3, 2, Color(1.0f, 1.0f, 1.0f, 0.1f));  // too faint to cover
    ExpectFresh(finder, *picture, *mask);

    SCOPED_TRACE("cleared by sharing another picture");
    auto* blank = runtime->CreateOwned<Texture2D>(6, 4, TextureFormat::RGBA32);
    // The texels change here without a SetPixel call on the picture, which remains the same
    // object.
    picture->SharePixels(*blank);
    ExpectFresh(finder, *picture, *mask);

    SCOPED_TRACE("another mask");
    mask->SetPixel(0, 0, Color::White());
    ExpectFresh(finder, *picture, *mask);

    SCOPED_TRACE("another picture");
    auto* other = runtime->CreateOwned<Texture2D>(6, 4, TextureFormat::RGBA32);
    other->SetPixel(1, 1, Color::Red());
    ExpectFresh(finder, *other, *mask);

    SCOPED_TRACE("a size that does not match");
    auto* small = runtime->CreateOwned<Texture2D>(3, 2, TextureFormat::RGBA32);
    EXPECT_FALSE(finder.Find(small, mask, 0).uv);
    EXPECT_EQ(finder.Find(small, mask, 0).covered, 0.0f);
}

}  // namespace
