#include "doll/BodyTextureHandler.h"

#include "engine/GameObject.h"
#include "engine/PaintableTexture.h"
#include "minigames/OverlayController.h"

namespace Glimmora {

void BodyTextureHandler::SetDirty(Engine::TextureAsset* texture) {
    for (auto* part : GetGameObject()->GetComponentsInChildren<Engine::PaintableTexture>(true)) {
        auto* overlay = part->GetComponent<OverlayController>();
        if (!overlay) continue;
        overlay->TurnOnPaintMakeUp();
        part->SetTexture(texture);
    }
}

}  // namespace Glimmora
