#pragma once
// Lock, price and unlock of the challenge mode's items in a ChallengeItems record, and the rewarded-video kind
// conversion. `Undefined` raises an error to the caller; storing is the economy's task.
#include "core/RVType.h"
#include "shop/ChallengeItems.h"
#include "shop/ModeItemTypes.h"

#include <cstdint>

namespace Glimmora::ChallengeGameplay {

class ChallengeShop {
public:
    ChallengeShop() = delete;

    /// The item's lock (true = locked).
    static bool CheckLockedState(const Shops::ChallengeItems& challengeItems, ChallengeItemTypes itemType,
                                 int32_t index);
    /// The item's price.
    static int32_t GetCost(const Shops::ChallengeItems& challengeItems, ChallengeItemTypes itemType, int32_t index);
    /// Clears the item's lock.
    static void UnlockItem(ChallengeItemTypes itemType, Shops::ChallengeItems& challengeItemList, int32_t index);
    /// The challenge kind a rewarded video of `rvType` unlocks; `DatingOutfit` for every kind of another mode.
    static ChallengeItemTypes GetItemTypeForRV(RVType rvType);
};

}  // namespace Glimmora::ChallengeGameplay
