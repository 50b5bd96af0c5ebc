#pragma once
// A start-scene loader without a cover: it loads "Main" asynchronously, logging each frame until the load is done.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Glimmora {

class LoadLevelAsync : public Engine::Component {
public:
    bool loadStatus = false;  // the load it started has finished

    /// Starts the load.
    void Start() override;

private:
    Engine::Routine LoadMain();
};

}  // namespace Glimmora
