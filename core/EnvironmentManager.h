#pragma once
// The stage surroundings of the scene "Main": which setting is the default, and hiding it while a step shows
// scenery of its own.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Glimmora {

class EnvironmentManager : public Engine::Component {
public:
    /// The live manager.
    static inline Engine::Ref<EnvironmentManager> instance;

    Engine::Ref<Engine::GameObject> normalEnvironmentPrefab;  // template of the normal room, made on first need
    Engine::Ref<Engine::GameObject> defaultEnvironment;       // the setting used as the default

    void Awake() override;
    void OnDestroy() override;

    /// Shows the default setting (made from the normal template when missing).
    void EnableDefaultEnvironment();
    /// Hides the default setting when it exists.
    void DisableDefaultEnvironment();
};

}  // namespace Glimmora
