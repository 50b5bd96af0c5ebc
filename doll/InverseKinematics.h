#pragma once
// Posing handles: a press on a handle's collider drags that handle at its grab distance from the camera until the
// press ends, and the limb follows it (its end bone reaches for the handle, bending towards the limb's pole
// handle). Let go, the handle returns onto its bone; while one handle is dragged the poles return onto theirs.
// Handles are not children of the bones they move.
#include "core/Raycaster.h"
#include "doll/TwoBoneIKConstraint.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Glimmora {

class InverseKinematics : public Engine::Component {
public:
    std::vector<TwoBoneIKConstraint> iks;
    Raycaster raycast;      // from the main camera through the pointer, at most 100 units
    float distance = 0.0f;  // the grab distance from the camera
    static constexpr const char* fireButton = "Fire1";
    Engine::Ref<Engine::Camera> cam;
    Engine::RaycastHit hit;
    Engine::Vector3 mousePosition{0.0f, 0.0f, 0.0f};
    Engine::Vector3 position{0.0f, 0.0f, 0.0f};

    /// A handle is being dragged (one flag for every posing component).
    static bool IsCurrentryControlling() { return isCurrentryControlling; }

    void Start() override;
    void Update() override;

private:
    Engine::Routine Drag(size_t constraint);
    /// The limb of the handle follows it: its own chain, or for a pole the chain it bends.
    void Follow(size_t constraint);

    static inline bool isCurrentryControlling = false;
};

}  // namespace Glimmora
