/*
 * Steps the referenced object towards the goal every frame, position and rotation each at its own
 * speed, so one may arrive before the other. Nothing moves while either reference is empty.
 */
#include "core/MoveCamera.h"

#include "engine/Mathf.h"
#include "engine/Time.h"

#include <cmath>

namespace Glimmora {

namespace {

// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// value stands for about 0.16 degrees.
constexpr float kSameRotationDot = 0.999999f;

}  // namespace

void MoveCamera::Update() {
    Engine::GameObject* mover = cameraStepRef.Get();
    Engine::Transform* goal = camPosition.Get();
    if (!mover || !goal) return;
    Engine::Transform* moved = mover->GetTransform();
    const float dt = Engine::Time::DeltaTime();
    if (glm::distance(moved->Position(), goal->Position()) > kArrivedDistance)
        moved->SetPosition(Engine::Mathf::MoveTowards(moved->Position(), goal->Position(), cameraSpeed * dt));
    // q and -q are the same rotation.
    if (std::abs(Engine::Rotations::Dot(moved->Rotation(), goal->Rotation())) <= kSameRotationDot)
        moved->SetRotation(Engine::Rotations::RotateTowards(moved->Rotation(), goal->Rotation(), rotateSpeed * dt));
}

}  // namespace Glimmora
