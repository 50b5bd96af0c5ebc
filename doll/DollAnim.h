#pragma once
// The doll's access point to its animation controller: wiggles, switching the controller off while a step moves
// bones by hand, and restarting it. The last enabled one is `instance`.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Animator;
}

namespace Glimmora {

class DollAnim : public Engine::Component {
public:
    static inline Engine::Ref<DollAnim> instance;

    Engine::Ref<Engine::Animator> anim;        // taken from this object at start when not set
    Engine::Ref<Engine::Animator> parentAnim;  // taken from the parent object at start when not set

    Engine::Animator* ParentCharAnim() const { return parentAnim.Get(); }

    void OnEnable() override;
    void Start() override;

    /// Trigger "Wiggle".
    void DoWiggle();
    /// Trigger "WiggleHair".
    void DoWiggleHair();
    /// The controller is enabled exactly while this component is (nothing changes when it already matches).
    void TurnOnAnimator();
    /// The controller is enabled exactly while this component is not.
    void TurnOffAnimator();
    void TurnOnParentAnimator();
    void TurnOffParentAnimator();
    /// Runs ToggleCoroutine.
    void RestartAnim();
    /// Switches the controller off, waits 0.25 seconds and switches it on, for callers that run it themselves.
    Engine::Routine ToggleCoroutine();
};

}  // namespace Glimmora
