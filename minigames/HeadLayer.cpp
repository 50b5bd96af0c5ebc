/*
 * Swaps the main texture of one material slot on a head's renderer. The slot is checked against
 * the material count before the list is indexed, and a null texture asset is passed on as a null
 * texture.
 */
#include "minigames/HeadLayer.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"
#include "engine/TextureAsset.h"

namespace Glimmora {

void SetHeadLayerTexture(Engine::GameObject* head, int slot, Engine::TextureAsset* texture) {
    Engine::Renderer* renderer = head ? head->GetComponent<Engine::Renderer>() : nullptr;
    if (!renderer || slot < 0 || slot >= renderer->MaterialCount()) return;
    std::vector<Engine::Material*> materials = renderer->Materials();
    if (Engine::Material* material = materials[static_cast<size_t>(slot)])
        material->SetTexture("_MainTex", texture ? texture->Get() : nullptr);
}

}  // namespace Glimmora
