/*
 * Re-aims the object at the main camera's current position, keeping its last rotation while there
 * is none.
 */
#include "core/LookAtCam.h"

#include "engine/Camera.h"
#include "engine/Transform.h"

namespace Glimmora {

void LookAtCam::FixedUpdate() {
    if (Engine::Camera* camera = Engine::Camera::Main()) GetTransform()->LookAt(camera->GetTransform()->Position());
}

}  // namespace Glimmora
