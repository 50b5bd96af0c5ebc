#pragma once
// One doll renderer's paintable textures and the material slot each paints, as the doll's painting set-up lists
// them; SaveTextures reloads the textures by position in these lists.
#include "engine/Object.h"
#include "engine/PaintableTexture.h"
#include "engine/Renderer.h"

#include <cstdint>
#include <vector>

namespace Glimmora {

struct SavedTextureData {
    Engine::Ref<Engine::Renderer> targetRend;
    std::vector<Engine::Ref<Engine::PaintableTexture>> paintables;
    std::vector<int32_t> slotIndexes;
};

}  // namespace Glimmora
