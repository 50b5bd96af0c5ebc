/*
 * Picks a tagged object under the pointer and moves it while the button is held. Update picks only
 * when nothing is selected, so one object stays selected until release even if the pointer crosses
 * others. The selection can be followed in the same frame it is picked.
 */
#include "minigames/Grabber.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Transform.h"

namespace Glimmora {

void Grabber::OnEnable() { mainCamera = Engine::Camera::Main(); }

void Grabber::OnDisable() { mainCamera.Reset(); }

void Grabber::Update() {
    if (!mainCamera.Get()) mainCamera = Engine::Camera::Main();
    Engine::Camera* camera = mainCamera.Get();
    if (camera && Engine::Input::GetMouseButton(0)) {
        // Cast again every held frame, so sliding onto an object picks it up.
        if (!selectedObject.Get()) TryPick(*camera);
        if (Engine::GameObject* selected = selectedObject.Get()) Follow(*camera, *selected);
    }
    if (Engine::Input::GetMouseButtonUp(0)) selectedObject.Reset();
}

void Grabber::TryPick(Engine::Camera& camera) {
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    // The z of a screen point is its distance from the camera, so the two clip planes give two
    // points on the pointer's line of sight, and their difference is the ray's direction.
    screenMousePosFar = {mouse.x, mouse.y, camera.farClipPlane};
    screenMousePosNear = {mouse.x, mouse.y, camera.nearClipPlane};
    worldMousePosFar = camera.ScreenToWorldPoint(screenMousePosFar);
    worldMousePosNear = camera.ScreenToWorldPoint(screenMousePosNear);
    if (!Engine::Physics::Raycast(worldMousePosNear, worldMousePosFar - worldMousePosNear, hit,
                                  Engine::Physics::kInfinity, Engine::Physics::kAllLayers))
        return;
    Engine::GameObject* object = hit.GetGameObject();
    if (object && object->CompareTag(kDragTag)) selectedObject = object;
}

void Grabber::Follow(Engine::Camera& camera, Engine::GameObject& selected) {
    Engine::Transform* transform = selected.GetTransform();
    position = camera.WorldToScreenPoint(transform->Position());
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    // The pointer has no depth of its own, so it borrows the object's. The height is then replaced
    // by kHeight, leaving only x and z to follow the finger.
    tempVector3 = {mouse.x, mouse.y, position.z};
    worldPosition = camera.ScreenToWorldPoint(tempVector3);
    transform->SetPosition({worldPosition.x, kHeight, worldPosition.z});
}

}  // namespace Glimmora
