#pragma once
// The soap is prepared without the player's help: the bottle empties into the stream for 2 s at the default
// speed, then the hand presses the pump (two short waits a tap cuts short) and the level moves on.
#include "core/Step.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Animator;
}

namespace Glimmora {

class LiquidSoap;
class SetOrientation;

class SoapPrepare : public Step {
public:
    float speed = 0.5f;  // progress per second
    float progress = 0.0f;
    Engine::Ref<LiquidSoap> liquidSoap;
    Engine::Ref<Engine::Animator> handAnimator;  // switched on for the press
    Engine::Ref<Engine::Animator> soapAnimator;
    Engine::Ref<SetOrientation> setOrientationSoap;

    void Update() override;
    void OnStepStart() override;

private:
    Engine::Routine EndSequence();
    /// Waits `seconds` of frame time; a press in any frame ends the wait.
    static Engine::Routine SkippableWait(float seconds);

    bool ending = false;  // the end sequence runs in this play
};

}  // namespace Glimmora
