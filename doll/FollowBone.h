#pragma once
// Keeps its object at a bone's world pose: for a piece worn over a bone it is not parented to, such as each shoe
// of a pair whose model is one object. Runs after animation and posing, so the picture shows it in place.
#include "engine/Component.h"
#include "engine/Object.h"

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
};

}  // namespace Glimmora
