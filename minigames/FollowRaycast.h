#pragma once
// A tool that sits on the surface under the finger: it aims its own ray from the main camera through the pointer
// and moves toward what it hits (the face-wiping and drawing tools).
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/Ray.h"
#include "minigames/SurfaceFollower.h"

namespace Engine {
class Camera;
}

namespace Glimmora {

class FollowRaycast : public SurfaceFollower {
public:
    Engine::Ref<Engine::Camera> mainCamera;  // taken on first use
    Engine::Ray ray;
    Engine::RaycastHit hitInfo;

    void Awake() override { ResetTarget(); }
    void Update() override;

    /// Aims at where the object is now.
    void ResetTarget();
};

}  // namespace Glimmora
