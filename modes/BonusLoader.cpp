/*
 * Registers the live loader and hands out a copy of the order the level template chose.
 */
#include "modes/BonusLoader.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"

namespace Glimmora {

void BonusLoader::Awake() { instance = this; }

void BonusLoader::OnDestroy() {
    // A loader that is no longer the registered one must not clear its successor's reference.
    if (instance.Get() == this) instance.Reset();
}

BonusOrder BonusLoader::GetCurrentClientOrder() const {
    auto* container = DataContainer::instance.Get();
    auto* level = container ? container->_levelData.Get() : nullptr;
    // Without level data the index is 0, which selects the first order if there is one.
    const int index = level ? level->bonusOrderIndex : 0;
    if (index < 0 || index >= static_cast<int>(clientOrders.size())) return BonusOrder{};
    return clientOrders[static_cast<size_t>(index)];
}

}  // namespace Glimmora
