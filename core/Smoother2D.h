#pragma once
// Follows a moving target with critically damped smoothing (no speed limit): one per followed 2D vector, called
// once per frame by its owner.
#include "engine/Math.h"

namespace Glimmora {

class Smoother2D {
public:
    Smoother2D() = default;
    explicit Smoother2D(float time) : smoothTime(time) {}

    float smoothTime = 0.0f;  // seconds
    Engine::Vector2 velocity{};  // smoothing state

    const Engine::Vector2& current() const { return value; }
    /// Moves the starting point; the velocity stays.
    void SetCurrent(const Engine::Vector2& newCurrent) { value = newCurrent; }
    /// One frame towards `target`; stores and answers the new current value.
    Engine::Vector2 Dampen(const Engine::Vector2& target);
    /// The same with `modifiedSmoothTime` for this call only.
    Engine::Vector2 Dampen(const Engine::Vector2& target, float modifiedSmoothTime);

private:
    Engine::Vector2 value{};
};

}  // namespace Glimmora
