/*
 * Stores a target point and up direction, then closes part of the remaining gap on each call, so
 * the motion slows as it nears the target.
 */
#include "minigames/SurfaceFollower.h"

#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Glimmora {

void SurfaceFollower::SetTarget(const Engine::Transform* newTarget, bool alsoUpdateRotationUp) {
    if (!newTarget) return;
    targetPos = newTarget->Position();
    if (alsoUpdateRotationUp) targetRotationUp = newTarget->Up();
}

// At speed 5 and 0.02 s the share is 0.1. The upper clamp stops a long frame from overshooting the
// target.
float SurfaceFollower::FrameShare() const { return std::clamp(Engine::Time::DeltaTime() * speed, 0.0f, 1.0f); }

void SurfaceFollower::MoveTowardTarget() {
    const float share = FrameShare();
    Engine::Transform* transform = GetTransform();
    const Engine::Vector3 position = transform->Position();
    transform->SetPosition(position + (targetPos + offset - position) * share);
    if (faceTowardsHitReflection) {
        const Engine::Vector3 up = transform->Up();
        SetUp(*transform, up + (targetRotationUp - up) * share);
    }
}

void SurfaceFollower::SetUp(Engine::Transform& transform, const Engine::Vector3& up) {
    // A zero direction (halfway between opposite ups) has no way to face: keep the last one.
    if (glm::length(up) < 1e-6f) return;
    // Multiplying on the left applies the correction in world space, on top of the current
    // rotation.
    transform.SetRotation(Engine::Rotations::FromToRotation(transform.Up(), up) * transform.Rotation());
}

}  // namespace Glimmora
