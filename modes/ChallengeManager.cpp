/*
 * Publishes the component as the live challenge manager and copies out the first running order of
 * a requested kind.
 */
#include "modes/ChallengeManager.h"

namespace Glimmora::ChallengeGameplay {

void ChallengeManager::Awake() { Instance = this; }

void ChallengeManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

bool ChallengeManager::IsSameOrderType(DataEnums::ClientOrderType clientOrderType,
                                       ChallengeOrder& challengeOrder) const {
    for (const ChallengeOrder& order : clientOrders) {
        if (order.orderType != clientOrderType) continue;
        challengeOrder = order;
        return true;
    }
    // Overwrites what the caller passed in, so a failed search cannot leave an earlier order
    // behind.
    challengeOrder = ChallengeOrder{};
    return false;
}

}  // namespace Glimmora::ChallengeGameplay
