#pragma once
// A progress value that grows with dragging (speed × drag length × frame time, no upper bound), reported every
// frame; from 0.05 on it tells the tutorial hand to go ("EndTutorial", every frame).
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Glimmora {

class DragInput_UI;

class SwerveToProgress : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> TutorialAnim;
    float speed = 0.5f;
    float progress = 0.0f;
    Engine::Ref<DragInput_UI> input;
    /// Raised every frame with the progress.
    Engine::Event<float> step;

    void Update() override;

private:
    static constexpr float kTutorialEnd = 0.05f;
};

}  // namespace Glimmora
