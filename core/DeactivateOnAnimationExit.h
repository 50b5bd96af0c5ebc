#pragma once
// Hides an animated object when its animation leaves a state (the state's exit hook).
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Glimmora {

class DeactivateOnAnimationExit : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;  // the controller whose state is watched; its object is hidden
    std::string stateName;                   // the state this behaviour belongs to

    void Start() override;
};

}  // namespace Glimmora
