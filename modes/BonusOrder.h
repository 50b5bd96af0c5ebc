#pragma once
// A bonus client's order: which step she cares about and the picture of the wanted item.
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "shop/ModeItemTypes.h"

namespace Glimmora {

struct BonusOrder {
    BonusItemTypes itemType = BonusItemTypes::Undefined;
    Engine::Ref<Engine::Sprite> ordersDisplay;  // compared by identity with the picture lists
};
GLIMMORA_RECORD(BonusOrder, itemType, ordersDisplay)

}  // namespace Glimmora
