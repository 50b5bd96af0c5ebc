/*
 * Dresses the backdrop each time it is enabled; a missing container, level, renderer or material
 * leaves the current look.
 */
#include "core/GreenScreen.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "engine/Material.h"

namespace Glimmora {

void GreenScreen::OnEnable() {
    auto* container = DataContainer::instance.Get();
    auto* level = container ? container->_levelData.Get() : nullptr;
    if (!level) return;
    if (auto* renderer = backdropRend.Get())
        if (auto* background = level->setBackgroundMat.Get()) renderer->SetSharedMaterial(background->Get());
    // The colour is written to the material itself, not to one renderer.
    if (auto* floor = backdropFloorMat.Get())
        if (auto* material = floor->Get()) material->SetMainColor(level->backdropFloorColor);
}

}  // namespace Glimmora
