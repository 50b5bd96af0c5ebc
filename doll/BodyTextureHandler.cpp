#include "doll/BodyTextureHandler.h"

#include "engine/GameObject.h"
#include "engine/PaintableTexture.h"
#include "minigames/OverlayController.h"

namespace Glimmora {

std::vector<Engine::PaintableTexture*> BodyTextureHandler::Parts() const {
    std::vector<Engine::PaintableTexture*> parts;
    for (const auto& part : paintableParts)
        if (Engine::PaintableTexture* texture = part.Get()) parts.push_back(texture);
    if (paintableParts.empty()) parts = GetGameObject()->GetComponentsInChildren<Engine::PaintableTexture>(true);
    return parts;
}

void BodyTextureHandler::SetDirty(Engine::TextureAsset* texture) {
    for (auto* part : Parts()) {
        auto* overlay = part->GetComponent<OverlayController>();
        if (!overlay) continue;
        overlay->TurnOnPaintMakeUp();
        part->SetTexture(texture);
    }
}

void BodyTextureHandler::SetClean() {
    for (auto* part : Parts()) part->SetTexture(albedoTexture.Get());
}

void BodyTextureHandler::SetHeadClean() {
    if (Engine::PaintableTexture* head = paintableHead.Get()) head->SetTexture(albedoTexture.Get());
}

}  // namespace Glimmora
