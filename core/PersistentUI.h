#pragma once
// The level screen's always-present overlay; here, the prompt that tells the player the money does not suffice.
// The newest one becomes `instance` and lives with its scene.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Glimmora {

class PersistentUI : public Engine::Component {
public:
    /// The newest overlay; null when none exists.
    static inline Engine::Ref<PersistentUI> instance;

    /// The holder that the not-enough-cash prompt shows.
    Engine::Ref<Engine::GameObject> notEnoughCashOBJ;

    void Awake() override;
    void OnDestroy() override;

    /// Shows the not-enough-cash prompt.
    void NotEnoughCash();
};

}  // namespace Glimmora
