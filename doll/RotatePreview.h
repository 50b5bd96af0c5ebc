#pragma once
// A short step that glides the view to the doll's preview pose, then shows its next button; the player moves on
// through the button.
#include "core/Step.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class GameObject;
}

namespace Glimmora {

class SetOrientation;

class RotatePreview : public Step {
public:
    static constexpr float kButtonDelay = 3.0f;  // seconds

    Engine::Ref<Engine::GameObject> nextButton;
    Engine::Ref<SetOrientation> setorient;

    void OnStepStart() override;

private:
    Engine::Routine PreviewSequence();
};

}  // namespace Glimmora
