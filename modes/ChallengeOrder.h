#pragma once
// One order of a challenge level: what the client asks for and the picture of the wanted item.
#include "core/DataEnums.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "shop/ModeItemTypes.h"

namespace Glimmora::ChallengeGameplay {

struct ChallengeOrder {
    DataEnums::ClientOrderType orderType = DataEnums::ClientOrderType::Hair;
    ChallengeItemTypes itemType = ChallengeItemTypes::Undefined;
    Engine::Ref<Engine::Sprite> ordersDisplay;  // one of the pictures of the matching list
};
GLIMMORA_RECORD(ChallengeOrder, orderType, itemType, ordersDisplay)

}  // namespace Glimmora::ChallengeGameplay
