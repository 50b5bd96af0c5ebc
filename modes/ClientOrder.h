#pragma once
// One client's order in a level template: what she asks for, the picture of it, how her doll arrives.
#include "core/DataEnums.h"
#include "core/EntreeModelIndex.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace Glimmora {

struct ClientOrder {
    DataEnums::ClientOrderType orderType = DataEnums::ClientOrderType::Hair;
    /// The ordered item's picture: the same sprite object the item lists hold, so goal checks find it there.
    Engine::Ref<Engine::Sprite> orderItemSprite;
    /// The picture shown to the player as the order.
    Engine::Ref<Engine::Sprite> displaySprite;
    bool isFantasy = false;  // a VIP (fantasy) client
    EntreeModelIndex variations;
};
GLIMMORA_RECORD(ClientOrder, orderType, orderItemSprite, displaySprite, isFantasy, variations)

}  // namespace Glimmora
