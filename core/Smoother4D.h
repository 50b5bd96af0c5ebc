#pragma once
// Follows a moving rotation by smoothing its four components apart, always towards the sign of the target that is
// nearer, so it turns the short way. The result is not normalized: the transform that takes it normalizes.
#include "core/Smoother1D.h"
#include "engine/Math.h"

#include <array>

namespace Glimmora {

class Smoother4D {
public:
    Smoother4D() = default;
    explicit Smoother4D(float time) : smoothTime(time) {}

    float smoothTime = 0.0f;            // seconds, used for all four components
    std::array<Smoother1D, 4> smoother; // x, y, z, w

    /// Moves the starting point of all four components; their velocities stay.
    void SetCurrent(const Engine::Quaternion& newCurrent);
    const Engine::Quaternion& current() const { return _current; }
    /// One frame towards `wanted`; stores and answers the new (unnormalized) current rotation.
    Engine::Quaternion Dampen(const Engine::Quaternion& wanted);
    /// The same with `modifiedSmoothTime` for this call only.
    Engine::Quaternion Dampen(const Engine::Quaternion& wanted, float modifiedSmoothTime);

private:
    Engine::Quaternion _current{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Glimmora
