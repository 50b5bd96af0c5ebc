/*
 * Puts the same starting texture on the full head and on its close-up part, each in its own slot.
 */
#include "minigames/EyeShadowOnly.h"

#include "minigames/HeadLayer.h"

namespace Glimmora {

void EyeShadowOnly::SetStartTex(Engine::TextureAsset* tex) {
    SetHeadLayerTexture(paintableDollHead.Get(), kFullHeadSlot, tex);
    SetHeadLayerTexture(paintPartOfHead.Get(), kPartHeadSlot, tex);
}

}  // namespace Glimmora
