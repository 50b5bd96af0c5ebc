/*
 * Checks the lookup between layer names and numbers in both directions, and the bit masks built
 * from names, where layer n is bit n.
 */
#include "engine/LayerMask.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(LayerMaskTest, NamedLayersAndMasks) {
    struct Case {
        const char* name;
        int layer;
    };
    const Case layers[] = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
        {"UI", 5},      {"IdlePlayer", 8},    {"IdleClient", 9}, {"DollSkin", 10},
    };
    for (const Case& c : layers) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    // Names match exactly: a change of case, a doubled, missing or trailing space, or an empty
    // name gives -1.
    for (const char* unknown : {"", "default", "Ignore  Raycast", "Idle Player", "UI "})
        EXPECT_EQ(LayerMask::NameToLayer(unknown), -1) << unknown;
    // Unnamed layers and numbers outside 0 to 31 both give an empty name.
    for (int unnamed : {3, 6, 7, 11, 31, -1, 32}) EXPECT_EQ(LayerMask::LayerToName(unnamed), "") << unnamed;

    EXPECT_EQ(LayerMask::GetMask({"IdlePlayer", "IdleClient"}), (1 << 8) | (1 << 9));
    EXPECT_EQ(LayerMask::GetMask({"Default"}), 1);
    // Bits are combined with OR, so naming UI twice still gives 32; adding them would give 64.
    EXPECT_EQ(LayerMask::GetMask({"UI", "Nothing", "UI"}), 1 << 5) << "unknown names add nothing";
    EXPECT_EQ(LayerMask::GetMask({}), 0);
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"Water", "Ignore Raycast"}), (1 << 4) | (1 << 2));
    LayerMask mask(LayerMask::GetMask({"IdleClient"}));
    EXPECT_TRUE(mask.Contains(9));
    EXPECT_FALSE(mask.Contains(8));
    // Layer 40 lies beyond the bits of a 32-bit mask, so the answer has to be false.
    EXPECT_FALSE(mask.Contains(40));
}

}  // namespace
