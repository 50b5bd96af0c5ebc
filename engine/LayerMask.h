#pragma once
// Object layers by number (0..31) and name, and masks of them (bit n set for layer n). The names are the
// engine's built-in layers plus the game's own.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    /// The layer with this name, or -1 when there is none.
    static int NameToLayer(std::string_view layerName);
    /// The name of the layer, or "" when it has none.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    /// The mask of the named layers in a list.
    static int GetMask(const std::vector<std::string>& layerNames);

    LayerMask() = default;
    /// A mask of these bits.
    explicit LayerMask(int bits) : value(bits) {}
    /// True when the mask has `layer`.
    bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && ((value >> layer) & 1) != 0; }

    int value = 0;  // the bits
};

}  // namespace Engine
