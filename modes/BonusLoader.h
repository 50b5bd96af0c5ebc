#pragma once
// Prepares a bonus level; here, the bonus orders and which one the level template chose.
#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/BonusOrder.h"

#include <vector>

namespace Glimmora {

class BonusLoader : public Engine::Component {
public:
    /// The live loader.
    static inline Engine::Ref<BonusLoader> instance;

    std::vector<BonusOrder> clientOrders;  // the orders of the running bonus kind

    void Awake() override;
    void OnDestroy() override;
    /// The order at the template's `bonusOrderIndex`; an empty order when there is none.
    BonusOrder GetCurrentClientOrder() const;
};

}  // namespace Glimmora
