/*
 * Puts one start texture on both the full head and the part head.
 */
#include "minigames/LipPaintOnly.h"

#include "minigames/HeadLayer.h"

namespace Glimmora {

void LipPaintOnly::SetStartTex(Engine::TextureAsset* tex) {
    SetHeadLayerTexture(paintableDollHead.Get(), kFullHeadSlot, tex);
    SetHeadLayerTexture(paintPartOfHead.Get(), kPartHeadSlot, tex);
}

}  // namespace Glimmora
