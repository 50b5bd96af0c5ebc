#pragma once
// Follows a moving target with critically damped smoothing (no speed limit): one per followed 3D vector, called
// once per frame by its owner.
#include "engine/Math.h"

namespace Glimmora {

class Smoother3D {
public:
    Smoother3D() = default;
    explicit Smoother3D(float time) : smoothTime(time) {}

    float smoothTime = 0.0f;  // seconds
    Engine::Vector3 velocity{};  // smoothing state

    const Engine::Vector3& current() const { return value; }
    /// Moves the starting point; the velocity stays.
    void SetCurrent(const Engine::Vector3& newCurrent) { value = newCurrent; }
    /// One frame towards `target`; stores and answers the new current value.
    Engine::Vector3 Dampen(const Engine::Vector3& target);
    /// The same with `modifiedSmoothTime` for this call only.
    Engine::Vector3 Dampen(const Engine::Vector3& target, float modifiedSmoothTime);

private:
    Engine::Vector3 value{};
};

}  // namespace Glimmora
