/*
 * Keeps a list of enabled cameras, picks the leading one and computes each view on request from
 * the current transforms.
 */
#include "engine/VirtualCamera.h"

#include "engine/Transform.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<VirtualCamera*>& Registry() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}
uint64_t activationCounter = 0;
}  // namespace

CameraPose VirtualCamera::Pose() const {
    const Transform* own = GetTransform();
    CameraPose pose;
    pose.position = own->Position();
    pose.rotation = own->Rotation();
    pose.fieldOfView = fieldOfView;
    if (const Transform* target = follow.Get()) pose.position = target->Position() + followOffset;
    if (const Transform* target = lookAt.Get()) {
        // Measured from the followed position, so follow must be applied first. A target at almost
        // the same point gives no direction, and the camera's own rotation stays.
        const Vector3 towards = target->Position() - pose.position;
        if (glm::length(towards) > 1e-6f) pose.rotation = Rotations::LookRotation(towards, Vectors::Up);
    }
    return pose;
}

// This is the live list: enabling or disabling a camera while looping over it invalidates the
// iteration.
const std::vector<VirtualCamera*>& VirtualCamera::EnabledCameras() { return Registry(); }

VirtualCamera* VirtualCamera::Highest() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Registry()) {
        if (camera->IsMarkedForDestroy()) continue;
        // With equal priority 10, serial 5 beats serial 3.
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->activationSerial > best->activationSerial))
            best = camera;
    }
    return best;
}

void VirtualCamera::OnEnable() {
    activationSerial = ++activationCounter;
    Registry().push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(Registry(), this); }

}  // namespace Engine
