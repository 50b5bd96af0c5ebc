#include "minigames/SelectColorStyle.h"

#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"

#include <vector>

namespace Glimmora {

void SelectColorStyle::SetDefaultColor() {
    auto* model = hairModel.Get();
    auto* asset = defaultHairColorMat.Get();
    if (!model || !asset) return;
    auto* renderer = model->GetComponentInChildren<Engine::Renderer>(true);
    auto* source = asset->Get();
    if (!renderer || !source) return;
    auto materials = renderer->SharedMaterials();
    if (materials.empty()) materials.resize(1);
    materials[0] = Engine::Runtime::Current().CreateOwned<Engine::Material>(*source);
    renderer->SetSharedMaterials(materials);
}

}  // namespace Glimmora
