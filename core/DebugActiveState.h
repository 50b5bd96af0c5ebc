#pragma once
// Logs each frame while its object is active (a developer aid for the hair models).
#include "engine/Component.h"

namespace Glimmora {

class DebugActiveState : public Engine::Component {
public:
    void Update() override;
};

}  // namespace Glimmora
