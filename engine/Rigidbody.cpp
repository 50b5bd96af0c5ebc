/*
 * Integrates a body's motion: forces and target poses wait for the next Step, impulses change the
 * velocity at once, and Step writes the result to the transform. Enabling registers the body with
 * Physics.
 */
#include "engine/Rigidbody.h"

#include "engine/Physics.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // A mass of zero or less counts as 1, so the division stays defined; force 10 on mass 2 adds
    // 5.
    const float m = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force: pendingAcceleration += force / m; break;
        case ForceMode::Acceleration: pendingAcceleration += force; break;
        case ForceMode::Impulse: velocity += force / m; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::MovePosition(const Vector3& position) {
    hasTargetPosition = true;
    targetPosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    hasTargetRotation = true;
    targetRotation = rotation;
}

Vector3 Rigidbody::Position() const { return GetTransform()->Position(); }

void Rigidbody::Step(float seconds, const Vector3& gravity) {
    Transform* transform = GetTransform();
    if (hasTargetRotation) transform->SetRotation(targetRotation);
    if (hasTargetPosition) transform->SetPosition(targetPosition);
    const bool placed = hasTargetPosition;
    hasTargetPosition = false;
    hasTargetRotation = false;
    if (isKinematic) {
        // Forces gathered while kinematic are dropped, or they would all act at once when the body
        // turns dynamic.
        pendingAcceleration = Vector3(0.0f);
        return;
    }
    Vector3 acceleration = pendingAcceleration;
    if (useGravity) acceleration += gravity;
    pendingAcceleration = Vector3(0.0f);
    velocity += acceleration * seconds;
    // Dividing cannot reverse the velocity, however large the drag: 0.5 over 0.02 s gives 1 /
    // 1.01, about 0.99.
    if (drag > 0.0f) velocity *= 1.0f / (1.0f + drag * seconds);
    // A position set by MovePosition replaces this step's travel; the velocity is still updated.
    if (!placed) transform->SetPosition(transform->Position() + velocity * seconds);
}

void Rigidbody::OnEnable() { Physics::Current().Add(this); }
void Rigidbody::OnDisable() { Physics::Current().Remove(this); }

}  // namespace Engine
