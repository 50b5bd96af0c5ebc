#pragma once
// A lighter fader driven by its animation controller: fade in, fade out, flash.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Animator;
}

namespace Glimmora {

class Fader : public Engine::Component {
public:
    /// The newest fader.
    static inline Engine::Ref<Fader> instance;

    Engine::Ref<Engine::Animator> faderAnim;

    void Awake() override;
    void OnDestroy() override;

    /// Shows the fade's object and fades in (trigger "FadeIn").
    void FadeIn();
    /// Fades out after 0.3 s (trigger "FadeOut").
    void FadeOut();
    /// Shows the fade's object and flashes (trigger "Flash").
    void Flash();

private:
    Engine::Routine FadeOutAfterDelay();
};

}  // namespace Glimmora
