#pragma once
// Glides an object (typically a camera rig) to a goal transform at fixed linear and angular speeds.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Glimmora {

class MoveCamera : public Engine::Component {
public:
    /// Closer than this the object counts as arrived and stops moving.
    static constexpr float kArrivedDistance = 0.001f;

    float cameraSpeed = 0.0f;  // units per second
    float rotateSpeed = 0.0f;  // degrees per second
    Engine::Ref<Engine::GameObject> cameraStepRef;  // what moves
    Engine::Ref<Engine::Transform> camPosition;     // the goal

    /// One step towards the goal's position and rotation.
    void Update() override;
};

}  // namespace Glimmora
