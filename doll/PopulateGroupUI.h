#pragma once
// Fills an item row with its cells; listeners learn when the row is complete.
#include "engine/Component.h"
#include "engine/Event.h"

namespace Glimmora {

class PopulateGroupUI : public Engine::Component {
public:
    /// Raised once the row's cells exist.
    Engine::Event<> populateUIDone;
};

}  // namespace Glimmora
