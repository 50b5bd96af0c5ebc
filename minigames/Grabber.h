#pragma once
// Drags objects tagged "drag" across a horizontal plane: a press picks the first such object under the finger
// (sliding onto one while held picks it up too), and the object follows the finger at a fixed height.
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Glimmora {

class Grabber : public Engine::Component {
public:
    static constexpr const char* kDragTag = "drag";
    static constexpr float kHeight = 2.0f;  // world y of a dragged object

    Engine::Ref<Engine::GameObject> selectedObject;
    Engine::RaycastHit hit;
    Engine::Vector3 position{0.0f};       // the selection's screen point
    Engine::Vector3 worldPosition{0.0f};  // the finger at the selection's depth
    Engine::Vector3 tempVector3{0.0f};
    Engine::Vector3 screenMousePosFar{0.0f};
    Engine::Vector3 screenMousePosNear{0.0f};
    Engine::Vector3 worldMousePosFar{0.0f};
    Engine::Vector3 worldMousePosNear{0.0f};
    Engine::Ref<Engine::Camera> mainCamera;  // looked up when missing, forgotten when disabled

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void TryPick(Engine::Camera& camera);
    void Follow(Engine::Camera& camera, Engine::GameObject& selected);
};

}  // namespace Glimmora
