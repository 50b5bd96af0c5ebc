#pragma once
// Animation events that hide the animated object or its parent.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Engine {
class Animator;
}

namespace Glimmora {

class AnimationTurnOffObjectGeneral : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::GameObject> parent;

    void Awake() override;
    /// "TurnOffMyObject" and "TurnOffParentObject".
    bool ReceiveMessage(std::string_view method, const Engine::MessageArgs& args) override;

    void TurnOffMyObject();
    void TurnOffParentObject();
};

}  // namespace Glimmora
