#pragma once
// Follows a moving target with critically damped smoothing (no speed limit): one per followed 1D value, called
// once per frame by its owner.
#include "engine/Math.h"

namespace Glimmora {

class Smoother1D {
public:
    Smoother1D() = default;
    explicit Smoother1D(float time) : smoothTime(time) {}

    float smoothTime = 0.0f;  // seconds
    float velocity{};           // smoothing state

    const float& current() const { return value; }
    /// Moves the starting point; the velocity stays.
    void SetCurrent(const float& newCurrent) { value = newCurrent; }
    /// One frame towards `target`; stores and answers the new current value.
    float Dampen(const float& target);
    /// The same with `modifiedSmoothTime` for this call only.
    float Dampen(const float& target, float modifiedSmoothTime);

private:
    float value{};
};

}  // namespace Glimmora
