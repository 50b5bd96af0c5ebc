/*
 * Moves a coin toward its target by a share of the remaining distance each frame, so it starts
 * fast and slows down. Update does nothing until SetTarget has supplied a target.
 */
#include "shop/FlyingCoin.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Glimmora {

namespace {

// Steps that cover only part of the remaining way get close without landing exactly, so being this
// near counts as arrival.
constexpr float kArrivalDistance = 0.25f;

}  // namespace

void FlyingCoin::Start() { rect = dynamic_cast<Engine::RectTransform*>(GetTransform()); }

void FlyingCoin::SetTarget(Engine::Transform* newTarget) { target = newTarget; }

void FlyingCoin::Update() {
    const Engine::Transform* goal = target.Get();
    if (!goal) return;
    Engine::Transform* self = GetTransform();
    // A 0.02 s frame at speed 10 covers 0.2 of the way; a 0.2 s frame would give 2 and is clamped
    // to 1, which lands on the target instead of flying past it.
    const float fraction = std::clamp(Engine::Time::DeltaTime() * tweenSpeed, 0.0f, 1.0f);
    const Engine::Vector3 position = self->Position() + (goal->Position() - self->Position()) * fraction;
    self->SetPosition(position);
    if (glm::distance(position, goal->Position()) < kArrivalDistance) {
        target.Reset();
        Engine::Destroy(GetGameObject());
    }
}

}  // namespace Glimmora
