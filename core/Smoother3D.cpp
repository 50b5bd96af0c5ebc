/*
 * Advances a 3D vector towards its target by the frame's delta time.
 */
#include "core/Smoother3D.h"

#include "engine/Mathf.h"
#include "engine/Time.h"

namespace Glimmora {

Engine::Vector3 Smoother3D::Dampen(const Engine::Vector3& target) { return Dampen(target, smoothTime); }

Engine::Vector3 Smoother3D::Dampen(const Engine::Vector3& target, float modifiedSmoothTime) {
    // `velocity` is read and updated by the call, so each followed vector needs a smoother of its
    // own.
    value = Engine::Mathf::SmoothDamp(value, target, velocity, modifiedSmoothTime, Engine::Mathf::kInfinity,
                                      Engine::Time::DeltaTime());
    return value;
}

}  // namespace Glimmora
