/*
 * While the button is held and no interface blocks it, converts the pointer's screen position to a
 * world point each frame and moves the tool there.
 */
#include "core/ToolController.h"

#include "core/Utility.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Transform.h"

namespace Glimmora {

void ToolController::Awake() { cam = Engine::Camera::Main(); }

void ToolController::Update() {
    auto* camera = cam.Get();
    if (!camera || !Engine::Input::GetMouseButton(0)) return;
    auto* utility = Utility::instance.Get();
    if (utility && utility->CustomIsFingerOverUI()) return;
    mousePos = Engine::Input::MousePosition();
    // ScreenToWorldPoint reads z as the distance from the camera, so it must be set before the
    // conversion.
    mousePos.z = camera->nearClipPlane;
    point = camera->ScreenToWorldPoint(mousePos);
    // Only x and y follow the pointer; the tool keeps its own depth.
    newPos = {point.x, point.y, GetTransform()->Position().z};
    GetTransform()->SetPosition(newPos);
}

}  // namespace Glimmora
