#pragma once
// The level screen's always-present overlay; here, the prompt that tells the player the money does not suffice.
// The newest one becomes `instance` and lives with its scene.
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Glimmora {

class PersistentUI : public Engine::Component {
public:
    /// The newest overlay; null when none exists.
    static inline Engine::Ref<PersistentUI> instance;

    /// The prompt's animation; enabling it plays the prompt's entry.
    Engine::Ref<Engine::Animator> notEnoughCash;
    /// The prompt's parent, found at the first frame and hidden then.
    Engine::Ref<Engine::GameObject> notEnoughCashObj;
    /// The holder that the prompt shows.
    Engine::Ref<Engine::GameObject> notEnoughCashOBJ;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Shows the not-enough-cash prompt: plays its entry, or prompts again when it is already up.
    void NotEnoughCash();
};

}  // namespace Glimmora
