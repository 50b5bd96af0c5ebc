#pragma once
// Casts a ray from the main camera through the pointer against chosen layers.
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/Ray.h"

namespace Engine {
class Camera;
}

namespace Glimmora {

class Raycaster {
public:
    static constexpr float kMaxDistance = 100.0f;

    int layerMask = ~0;                         // layers the ray may hit
    static inline Engine::Ref<Engine::Camera> cam;  // the main camera, fetched again when missing
    Engine::Ray ray;                            // the last ray cast

    /// Whether a collider in `layerMask` lies under the pointer within 100 units; `hit` tells which.
    bool Raycast(Engine::RaycastHit& hit);
};

}  // namespace Glimmora
