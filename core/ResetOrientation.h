#pragma once
// Puts a transform into a fixed pose at the first frame, in world or local space.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Glimmora {

class ResetOrientation : public Engine::Component {
public:
    Engine::Vector3 defaultPosition{0.0f, 0.0f, 0.0f};
    Engine::Vector3 defaultRotation{0.0f, 0.0f, 0.0f};  // Euler angles in degrees
    Engine::Ref<Engine::Transform> target;
    Engine::Space space = Engine::Space::World;

    /// Applies the pose.
    void Start() override;
};

}  // namespace Glimmora
