#pragma once
// Runs a challenge level; here, the orders of the running challenge and its picture lists.
#include "core/DataEnums.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/ChallengeOrder.h"
#include "modes/ChallengeSpriteList.h"

#include <vector>

namespace Glimmora::ChallengeGameplay {

class ChallengeManager : public Engine::Component {
public:
    /// The live manager.
    static inline Engine::Ref<ChallengeManager> Instance;

    Engine::Ref<ChallengeSpriteList> challengeSpriteList;
    std::vector<ChallengeOrder> clientOrders;  // the orders of the running challenge

    void Awake() override;
    void OnDestroy() override;
    /// The first order of the running challenge of kind `clientOrderType`; false and an empty order without one.
    bool IsSameOrderType(DataEnums::ClientOrderType clientOrderType, ChallengeOrder& challengeOrder) const;
};

}  // namespace Glimmora::ChallengeGameplay
