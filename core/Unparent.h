#pragma once
// Detaches its object from its parent when enabled, keeping its place in the world.
#include "engine/Component.h"

namespace Glimmora {

class Unparent : public Engine::Component {
public:
    void OnEnable() override;
};

}  // namespace Glimmora
