/*
 * Translates between layer names and numbers through one table, and folds lists of names into bit
 * masks with one bit per layer number.
 */
#include "engine/LayerMask.h"

#include <utility>

namespace Engine {

namespace {

// The one naming table of layers.
constexpr std::pair<int, std::string_view> kLayers[] = {
    {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"},
    {5, "UI"},      {8, "IdlePlayer"},    {9, "IdleClient"}, {10, "DollSkin"},
};

template <class Names>
int MaskOf(const Names& layerNames) {
    // "Default" and "UI" give 1 | 32 = 33; an empty list gives 0.
    int mask = 0;
    for (const auto& layerName : layerNames) {
        int layer = LayerMask::NameToLayer(layerName);
        // Unknown names come back as -1 and are skipped, since shifting by a negative count is
        // undefined.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    for (const auto& [layer, name] : kLayers)
        if (name == layerName) return layer;
    return -1;
}

// A number without a name, such as 3, gives an empty string.
std::string LayerMask::LayerToName(int layer) {
    for (const auto& [number, name] : kLayers)
        if (number == layer) return std::string(name);
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) { return MaskOf(layerNames); }

int LayerMask::GetMask(const std::vector<std::string>& layerNames) { return MaskOf(layerNames); }

}  // namespace Engine
