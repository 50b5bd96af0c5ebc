/*
 * Applies the starting texture to two different slots, 4 on the whole head and 3 on the close-up
 * part.
 */
#include "minigames/EyeLashOnly.h"

#include "minigames/HeadLayer.h"

namespace Glimmora {

void EyeLashOnly::SetStartTex(Engine::TextureAsset* tex) {
    SetHeadLayerTexture(paintableDollHead.Get(), kFullHeadSlot, tex);
    SetHeadLayerTexture(paintPartOfHead.Get(), kPartHeadSlot, tex);
}

}  // namespace Glimmora
