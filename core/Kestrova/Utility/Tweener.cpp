/*
 * Each Update covers a share of the remaining distance, so motion is fast at first and slows near
 * the goal. With speed 10 and a frame of 0.02 s the share is 0.2; from 0.1 s on it is clamped to 1
 * and lands on the goal.
 */
#include "core/Kestrova/Utility/Tweener.h"

#include "engine/Mathf.h"
#include "engine/Time.h"

#include <glm/geometric.hpp>

namespace Glimmora::Kestrova::Utility {

void Tweener::UpdateTarget(Engine::Transform* newTarget) {
    target = newTarget;
    finishedTweening = false;
    finishedRotating = false;
}

void Tweener::Update() {
    Engine::Transform* goal = target.Get();
    // Without a target the arrival flags keep their last values.
    if (!goal) return;
    Engine::Transform* self = GetTransform();
    const float dt = Engine::Time::DeltaTime();

    if (position) {
        const Engine::Vector3 next =
            Engine::Mathf::Lerp(self->Position(), goal->Position(), Engine::Mathf::Clamp01(dt * speed));
        self->SetPosition(next);
        const float arrival = overrideSensitivity ? sensitivity : kDefaultArrivalDistance;
        // Recomputed every frame, so the flag drops again if the target moves away.
        finishedTweening = glm::distance(next, goal->Position()) < arrival;
    }
    if (rotation) {
        const Engine::Quaternion next =
            Engine::Rotations::Lerp(self->Rotation(), goal->Rotation(), Engine::Mathf::Clamp01(dt * rotationSpeed));
        self->SetRotation(next);
        finishedRotating = Engine::Rotations::Angle(next, goal->Rotation()) <= kArrivalDegrees;
    }
    // Scaling has no arrival flag.
    if (scaling) {
        self->SetLocalScale(Engine::Mathf::Lerp(self->LocalScale(), goal->LocalScale(),
                                                Engine::Mathf::Clamp01(dt * scaleSpeed)));
    }
}

}  // namespace Glimmora::Kestrova::Utility
