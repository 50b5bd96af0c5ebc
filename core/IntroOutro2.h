#pragma once
// A step that shows its next button a fixed time after it starts, once an animation has played.
#include "core/Step.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Glimmora {

class IntroOutro2 : public Step {
public:
    float duration = 5.0f;                       // seconds from the start to the next button
    Engine::Ref<Engine::GameObject> nextButton;  // ends the step; may be absent

    void OnStepStart() override;
    void ShowButton();
};

}  // namespace Glimmora
