#pragma once
// Spins an object about its own axes at a steady rate, each physics step.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Glimmora {

class SpinObject : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> targetObject;
    Engine::Vector3 rotationPerSecond{0.0f, 0.0f, 0.0f};  // degrees per second about x, y, z
    Engine::Vector3 originalRotation{0.0f, 0.0f, 0.0f};   // the target's Euler angles at start, each in [0, 360)

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Glimmora
