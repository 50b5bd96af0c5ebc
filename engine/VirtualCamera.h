#pragma once
// A candidate view for the main camera. The CameraBrain shows the enabled virtual camera of highest
// priority (the one enabled latest among equals) and blends between them when that changes.
#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Transform;

/// Where a view puts the camera.
struct CameraPose {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Quaternion rotation = Rotations::Identity();
    float fieldOfView = 60.0f;
};

class VirtualCamera : public Component {
public:
    int priority = 10;
    /// When set, the view sits at this transform's position plus `followOffset` (world space).
    Ref<Transform> follow;
    Vector3 followOffset{0.0f, 0.0f, 0.0f};
    /// When set, the view turns to look at this transform.
    Ref<Transform> lookAt;
    float fieldOfView = 60.0f;

    /// Where this view puts the camera now.
    CameraPose Pose() const;
    /// Grows each time a virtual camera is enabled; ties of priority go to the larger.
    uint64_t ActivationSerial() const { return activationSerial; }

    /// The enabled virtual cameras on active objects.
    static const std::vector<VirtualCamera*>& EnabledCameras();
    /// The one a camera brain shows: highest priority, latest enabled among equals; null when none.
    static VirtualCamera* Highest();

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t activationSerial = 0;
};

}  // namespace Engine
