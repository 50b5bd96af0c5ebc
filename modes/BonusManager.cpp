#include "modes/BonusManager.h"

#include "modes/BonusLoader.h"

namespace Glimmora {

void BonusManager::Awake() { instance = this; }

void BonusManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

bool BonusManager::IsSameOrderType() const {
    auto* loader = BonusLoader::instance.Get();
    return loader && loader->GetCurrentClientOrder().itemType == currentStepItemType;
}

}  // namespace Glimmora
