#pragma once
// A short step that shows the doll turning her head (and the light changing) before its next button appears;
// the player moves on through the button.
#include "core/Step.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Glimmora {

class SetOrientation;

class HeadTurn : public Step {
public:
    static constexpr float kTurnDelay = 1.5f;   // seconds before the turn
    static constexpr float kButtonDelay = 2.0f;  // seconds from the turn to the button

    Engine::Ref<SetOrientation> setOrientationScript;
    Engine::Ref<Engine::Animator> playerAnim;
    Engine::Ref<Engine::Animator> recapAnim;
    Engine::Ref<Engine::Animator> lightAnim;
    Engine::Ref<Engine::GameObject> nextButton;

    void OnStepStart() override;
    void OnStepEnd() override;

private:
    Engine::Routine TurnSequence();
};

}  // namespace Glimmora
