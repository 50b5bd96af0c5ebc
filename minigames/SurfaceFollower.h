#pragma once
// The common part of the tools that sit on the doll's surface under the player's finger: a target point and up
// direction, and the frame's move toward them.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace Glimmora {

class SurfaceFollower : public Engine::Component {
public:
    bool isActivated = true;
    bool faceTowardsHitReflection = false;  // also turn the up direction toward `targetRotationUp`
    float speed = 1.0f;                     // share of the remaining way per second, at most all of it per frame
    Engine::Vector3 offset{0.0f};           // world units added to the target point
    Engine::Event<> OnDoneDragging;
    Engine::Event<> OnStartDragging;
    Engine::Vector3 targetPos{0.0f};
    Engine::Vector3 targetRotationUp{0.0f, 1.0f, 0.0f};

    void Activate(bool newIsActivated) { isActivated = newIsActivated; }
    /// Aims at `newTarget`'s position, and with `alsoUpdateRotationUp` at its up direction.
    void SetTarget(const Engine::Transform* newTarget, bool alsoUpdateRotationUp);

protected:
    /// The share of the way covered this frame: frame time x `speed`, within 0..1.
    float FrameShare() const;
    /// One frame toward the target (and its up direction, when asked).
    void MoveTowardTarget();
    /// Turns this object so its up axis points along `up`, by the least rotation.
    static void SetUp(Engine::Transform& transform, const Engine::Vector3& up);
};

}  // namespace Glimmora
