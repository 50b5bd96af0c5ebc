#pragma once
// The sparkle of a purchase, placed with an offset; its animation plays while the component is enabled.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class Animator;
}

namespace Glimmora {

class SparkleOffset : public Engine::Component {
public:
    Engine::Vector3 sparkleOffset{0.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::Animator> anim;  // optional, on the same object

    void Awake() override;
    /// The animation follows this component's enabled state.
    void PlayBuyAnimation();
};

}  // namespace Glimmora
