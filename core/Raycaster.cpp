/*
 * Looks up the camera, builds the pointer's ray and hands it to the physics query.
 */
#include "core/Raycaster.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics.h"

namespace Glimmora {

bool Raycaster::Raycast(Engine::RaycastHit& hit) {
    // `cam` is static, so one lookup serves every Raycaster.
    if (!cam.Get()) cam = Engine::Camera::Main();
    auto* camera = cam.Get();
    if (!camera) return false;
    ray = camera->ScreenPointToRay(Engine::Input::MousePosition());
    return Engine::Physics::Raycast(ray, hit, kMaxDistance, layerMask);
}

}  // namespace Glimmora
