#pragma once
// A soap bubble of the washing steps. Armed by its step ("in" to be soaped on, "out" to be rinsed off), it is
// counted once when the hand or the spray touches it, and plays its animation trigger.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Glimmora {

class Bubble : public Engine::Component {
public:
    std::string animTrigger;  // "in" or "out"
    bool isActivated = false; // armed by the washing step
    Engine::Ref<Engine::Animator> anim;

    void Awake() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    /// Rinses an armed bubble off.
    void CleanBubble();

private:
    Engine::Routine RinseAfterDelay();
    void PlayTrigger();
};

}  // namespace Glimmora
