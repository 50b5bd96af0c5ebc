#pragma once
// A body the physics step moves: velocity, gravity and forces act on a non-kinematic body's transform each
// fixed step; a kinematic body moves only where it is put. Bodies do not collide with each other: colliders
// report trigger contacts and answer queries.
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

class Rigidbody : public Component {
public:
    float mass = 1.0f;
    /// Velocity lost per second, as a fraction (0: none).
    float drag = 0.0f;
    bool useGravity = true;
    bool isKinematic = false;
    Vector3 velocity{0.0f, 0.0f, 0.0f};

    /// Applies a force at the next physics step (Force, Acceleration) or changes the velocity now.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Puts the body at `position` at the next physics step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    Vector3 Position() const;

    /// One physics step of `seconds` under `gravity` (called by Physics).
    void Step(float seconds, const Vector3& gravity);

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 pendingAcceleration{0.0f, 0.0f, 0.0f};
    bool hasTargetPosition = false;
    Vector3 targetPosition{0.0f, 0.0f, 0.0f};
    bool hasTargetRotation = false;
    Quaternion targetRotation = Rotations::Identity();
};

}  // namespace Engine
