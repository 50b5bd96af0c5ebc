#pragma once
// The full-screen fade that covers scene and step changes. One lives for the whole run (its parent survives
// scene changes); it switches itself off `waitTime` seconds after each activation unless activated again.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Animator;
}

namespace Glimmora {

class TurnOff : public Engine::Component {
public:
    /// The first fader; later copies destroy their parent object.
    static inline Engine::Ref<TurnOff> instance;

    float waitTime = 1.0f;                  // seconds from activation to self-disable
    Engine::Ref<Engine::Animator> anim;     // on the same object, taken at creation
    Engine::Ref<Engine::GameObject> startWhite;  // plain white cover, may be absent
    Engine::Event<> finishedFadeIn;         // the fade-in covers the screen (Intro listens)
    Engine::RoutineHandle routine;          // the running self-disable sequence

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    /// Animation events ("FinishedFadeIn").
    bool ReceiveMessage(std::string_view method, const Engine::MessageArgs& args) override;

    /// Shows the fade and lets it fade out (trigger "FadeOut" unless already set).
    void TransitionToEndFade();
    /// Shows the fade and lets it fade in and out again (trigger "FadeIn2" unless already set).
    void FadeInOut();
    /// Raises `finishedFadeIn`; called by the animation when the fade-in covers the screen.
    void FinishedFadeIn();
    void TurnOffStartWhite();
    void TurnOnStartWhite();

private:
    void RestartSelfDisable();
    Engine::Routine SelfDisable();
};

}  // namespace Glimmora
