#pragma once
// The level screen's always-present overlay: the pointer tutorial, the prompt that tells the player the money does
// not suffice, the balance, the step indicator row and the key list. The newest one becomes `instance` and lives
// with its scene.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Engine {
class Animator;
}

namespace Glimmora {

class PersistentUI : public Engine::Component {
public:
    /// The newest overlay; null when none exists.
    static inline Engine::Ref<PersistentUI> instance;

    Engine::Ref<Engine::GameObject> pointerTutorial;
    Engine::Ref<Engine::Animator> notEnoughCash;       // the not-enough-cash prompt's animation
    Engine::Ref<Engine::GameObject> notEnoughCashObj;  // the prompt's parent, found at the first frame
    Engine::Ref<Engine::GameObject> notEnoughCashOBJ;  // the holder that the prompt shows
    Engine::Ref<Engine::GameObject> stepIndicator;     // the step indicator row
    Engine::Ref<Engine::GameObject> keyList;
    Engine::Ref<Engine::GameObject> balanceUI;

    void Awake() override;
    /// Finds and hides the prompt's parent.
    void Start() override;
    void OnDestroy() override;

    void PointerTutorial(bool turnOn);
    /// Shows the not-enough-cash prompt (again, when it is already up).
    void NotEnoughCash();
    /// Passes the fantasy switch on to the game manager.
    void ToggleButtonForFantasyMode(bool isOn);
    /// Hides the step indicators and keys during an auction.
    void ToggleForAuction(bool active);
    void ToggleBalanceUI(bool active);
};

}  // namespace Glimmora
