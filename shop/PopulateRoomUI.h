#pragma once
// One doll-house theme's item panel; listeners learn when its entries are built.
#include "engine/Component.h"
#include "engine/Event.h"

namespace Glimmora {

class PopulateRoomUI : public Engine::Component {
public:
    /// Raised once the panel's entries exist.
    Engine::Event<> populateUIDone;
};

}  // namespace Glimmora
