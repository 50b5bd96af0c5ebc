#pragma once
// The step after the customization block that opens the outfit's category menu: the camera glides to the
// selection pose, the main selection bar gives way to the category menu, and a second later its next button
// shows, through which the player moves on. The menu goes with the step, unless one of its tabs opened a category.
#include "core/Step.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class GameObject;
}

namespace Glimmora {

class SetOrientation;

class StepMainSelection : public Step {
public:
    static constexpr float kButtonDelay = 1.0f;  // seconds

    Engine::Ref<Engine::GameObject> nextButton;
    Engine::Ref<SetOrientation> setorient;
    bool delayShow = false;  // kept for the scene; nothing reads it

    /// Hides the main selection bar and shows the category menu.
    void OnStepStart() override;
    /// Closes the category menu unless a tab of it opened a category.
    void OnStepEnd() override;

private:
    Engine::Routine ShowNextButton();
};

}  // namespace Glimmora
