#include "doll/QuickSetSkinTone.h"

#include "engine/Material.h"

namespace Glimmora {

void QuickSetSkinTone::SetColorOfUnderwear(Engine::Color newColor) {
    for (auto* renderer : {topRend.Get(), bottomRend.Get()})
        if (renderer)
            if (auto* material = renderer->GetMaterial()) material->SetMainColor(newColor);
}

}  // namespace Glimmora
