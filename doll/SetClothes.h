#pragma once
// Dresses the level's doll in the template's starting look.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Glimmora {

class SetClothes : public Engine::Component {
public:
    bool dressed = false;  // the starting look has been put on

    /// Puts on the starting look; the step loader waits for it.
    Engine::Routine SetClothesAtStart();
};

}  // namespace Glimmora
