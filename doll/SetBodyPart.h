#pragma once
// Poses the level's doll's limbs as the template asks.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Glimmora {

class SetBodyPart : public Engine::Component {
public:
    bool posed = false;  // the limbs have been posed

    /// Poses the limbs; the step loader waits for it after the clothes.
    Engine::Routine SetBodyPartsAtStart();
};

}  // namespace Glimmora
