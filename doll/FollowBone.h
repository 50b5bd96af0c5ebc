#pragma once
// Keeps its object at a bone's world pose: for a piece worn over a bone it is not parented to, such as each shoe
// of a pair whose model is one object. Runs after animation and posing, so the picture shows it in place.
#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>

namespace Engine {
class Transform;
}

namespace Glimmora {

class FollowBone : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> bone;

    void OnEnable() override { Snap(); }
    void LateUpdate() override { Snap(); }
    /// Moves to the bone now.
    void Snap();

private:
    // Where it last snapped from: a bone standing still under a parent standing still gives the same place again.
    Engine::Ref<Engine::Transform> snappedTo;
    uint64_t boneVersion = 0;
    uint64_t ownVersion = 0;
};

}  // namespace Glimmora
