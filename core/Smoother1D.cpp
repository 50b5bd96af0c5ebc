/*
 * Advances one float towards its target by the frame's delta time.
 */
#include "core/Smoother1D.h"

#include "engine/Mathf.h"
#include "engine/Time.h"

namespace Glimmora {

float Smoother1D::Dampen(const float& target) { return Dampen(target, smoothTime); }

float Smoother1D::Dampen(const float& target, float modifiedSmoothTime) {
    // `velocity` is read and updated by the call; it must survive between frames for the motion to
    // stay smooth.
    value = Engine::Mathf::SmoothDamp(value, target, velocity, modifiedSmoothTime, Engine::Mathf::kInfinity,
                                      Engine::Time::DeltaTime());
    return value;
}

}  // namespace Glimmora
