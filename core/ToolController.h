#pragma once
// Moves a tool with the finger while it is held on the scene (not on the interface), at the camera's near plane.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class Camera;
}

namespace Glimmora {

class ToolController : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> cam;          // the main camera, taken at creation
    Engine::Vector3 mousePos{0.0f, 0.0f, 0.0f};  // the touch, in pixels, at the near plane's distance
    Engine::Vector3 point{0.0f, 0.0f, 0.0f};     // the touch in the world
    Engine::Vector3 newPos{0.0f, 0.0f, 0.0f};    // where the tool goes
    float temp = 0.0f;

    void Awake() override;
    void Update() override;
};

}  // namespace Glimmora
