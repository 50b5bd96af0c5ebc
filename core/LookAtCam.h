#pragma once
// Keeps its object facing the main camera (its forward axis towards the camera), each physics step.
#include "engine/Component.h"

namespace Glimmora {

class LookAtCam : public Engine::Component {
public:
    void FixedUpdate() override;
};

}  // namespace Glimmora
