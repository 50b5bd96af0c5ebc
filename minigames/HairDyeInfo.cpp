/*
 * On start, gives the normal map to the materials of the renderer on the same object, then hands
 * the list back to that renderer. Without a renderer or a map nothing changes.
 */
#include "minigames/HairDyeInfo.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Renderer.h"

namespace Glimmora {

void HairDyeInfo::Start() {
    rend = GetComponent<Engine::Renderer>();
    Engine::Renderer* renderer = rend.Get();
    Engine::Texture* map = normalMap.Get();
    if (!renderer || !map) return;
    std::vector<Engine::Material*> materials = renderer->Materials();
    for (Engine::Material* material : materials) {
        if (!material) continue;
        // A material with both properties gets the map only as its detail map.
        if (material->HasProperty("_DetailNormalMap"))
            material->SetTexture("_DetailNormalMap", map);
        else if (material->HasProperty("_BumpMap"))
            material->SetTexture("_BumpMap", map);
    }
    renderer->SetMaterials(materials);
}

}  // namespace Glimmora
