#pragma once
// The start scene's loader: after a short wait, in which it reads the level catalogue and the level templates,
// it opens "Main" through the loading screen.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Glimmora {

class Loading : public Engine::Component {
public:
    float loadingScreenWaitDuration = 0.5f;  // seconds before "Main" is opened

    /// Starts the wait.
    void Start() override;

private:
    Engine::Routine OpenMain();
    Engine::Routine ReadLevelTemplates();
};

}  // namespace Glimmora
