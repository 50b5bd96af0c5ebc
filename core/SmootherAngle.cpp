/*
 * Reduces the way to the target to a signed turn of at most half a circle, then smooths along it.
 */
#include "core/SmootherAngle.h"

#include "engine/Mathf.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Glimmora {

float SmootherAngle::Dampen(float target) { return Dampen(target, smoothTime); }

float SmootherAngle::Dampen(float target, float modifiedSmoothTime) {
    float t = target - value;
    // From 350 to 10, t = -340 becomes 20, so the angle heads for 370; from 10 to 350, 340 becomes
    // -20.
    float turn = std::clamp(t - std::floor(t / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    value = Engine::Mathf::SmoothDamp(value, value + turn, velocity, modifiedSmoothTime, Engine::Mathf::kInfinity,
                                      Engine::Time::DeltaTime());
    return value;
}

}  // namespace Glimmora
