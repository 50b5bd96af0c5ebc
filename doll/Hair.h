#pragma once
// One cuttable hair strand: once cut it drops under physics (when it has a body) and hides after a while.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Rigidbody;
}

namespace Glimmora {

class Hair : public Engine::Component {
public:
    float despawnTime = 1.0f;  // seconds from the cut until the strand hides
    Engine::Ref<Engine::Rigidbody> rb;
    bool cut = false;

    void Start() override;
    /// Cuts the strand: physics takes it, and it hides `despawnTime` seconds later.
    void Fall();
    /// Hides the strand.
    void Deactivate();
};

}  // namespace Glimmora
