/*
 * Passes one starting texture to the layer's material slot on both the whole head and the close-up
 * part.
 */
#include "minigames/EyeBrowOnly.h"

#include "minigames/HeadLayer.h"

namespace Glimmora {

void EyeBrowOnly::SetStartTex(Engine::TextureAsset* tex) {
    SetHeadLayerTexture(paintableDollHead.Get(), kFullHeadSlot, tex);
    SetHeadLayerTexture(paintPartOfHead.Get(), kPartHeadSlot, tex);
}

}  // namespace Glimmora
