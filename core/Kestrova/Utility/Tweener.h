#pragma once
// Pulls its object towards a target transform every frame (position, rotation and scale, each optional) and
// reports when it has arrived. Clients walk to their places in the queue with it; whoever retargets it reads
// the arrival flags.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Glimmora::Kestrova::Utility {

class Tweener : public Engine::Component {
public:
    /// Followed while set; nothing moves without it.
    Engine::Ref<Engine::Transform> target;
    float speed = 10.0f;          // position: fraction of the way per second
    float rotationSpeed = 10.0f;  // rotation: fraction of the way per second
    float scaleSpeed = 10.0f;     // local scale: fraction of the way per second
    bool position = true;         // follow the target's world position
    bool rotation = true;         // follow the target's world rotation
    bool scaling = true;          // follow the target's local scale
    bool finishedTweening = false;  // closer to the target's position than the arrival distance
    bool finishedRotating = false;  // within 0.01 degrees of the target's rotation
    bool overrideSensitivity = false;  // use `sensitivity` as the arrival distance instead of 0.01
    float sensitivity = 0.01f;

    /// Follows `newTarget` from now on and clears both arrival flags.
    void UpdateTarget(Engine::Transform* newTarget);
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    void SetScaleSpeed(float newSpeed) { scaleSpeed = newSpeed; }

    void Update() override;

private:
    static constexpr float kDefaultArrivalDistance = 0.01f;
    static constexpr float kArrivalDegrees = 0.01f;
};

}  // namespace Glimmora::Kestrova::Utility
