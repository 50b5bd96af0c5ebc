/*
 * While the button is held, casts a ray through the pointer, stores the hit as target position and
 * up direction, and moves toward it. A release is handled before the UI and activation tests and
 * ends the frame's work.
 */
#include "minigames/FollowRaycast.h"

#include "core/Utility.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Transform.h"

namespace Glimmora {

void FollowRaycast::ResetTarget() { targetPos = GetTransform()->Position(); }

void FollowRaycast::Update() {
    if (!mainCamera.Get()) mainCamera = Engine::Camera::Main();
    // Every release ends the drag for the listeners, wherever the finger lifted.
    if (Engine::Input::GetMouseButtonUp(0)) {
        OnDoneDragging();
        return;
    }
    auto* utility = Utility::instance.Get();
    if ((utility && utility->CustomIsFingerOverUI()) || !isActivated) return;
    if (Engine::Input::GetMouseButton(0)) {
        if (const Engine::Camera* camera = mainCamera.Get()) {
            ray = camera->ScreenPointToRay(Engine::Input::MousePosition());
            // A miss leaves the last target unchanged, so the tool keeps heading for the last
            // point hit.
            if (Engine::Physics::Raycast(ray, hitInfo, Engine::Physics::kInfinity, Engine::Physics::kAllLayers)) {
                targetPos = hitInfo.point;
                targetRotationUp = -hitInfo.normal;
            }
        }
        MoveTowardTarget();
    }
    if (Engine::Input::GetMouseButtonDown(0)) OnStartDragging();
}

}  // namespace Glimmora
