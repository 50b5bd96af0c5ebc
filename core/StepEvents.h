#pragma once
// The events a step raises when it is entered, left and when its progress changes: one set bound by code, one
// set configured with the scene.
#include "engine/Event.h"

namespace Glimmora {

/// A step was entered or left.
using OnStepCallback = Engine::Event<>;
/// A step's progress changed (0 to 1).
using OnStepProgressCallback = Engine::Event<float>;

class StepEvents {
public:
    OnStepCallback onEnter;               // bound by code
    OnStepCallback onExit;                // bound by code
    OnStepProgressCallback onProgress;    // bound by code
    Engine::Event<> _onEnter;             // configured with the scene
    Engine::Event<> _onExit;              // configured with the scene
    Engine::Event<float> _onProgress;     // configured with the scene

    /// Code handlers first, then the scene's.
    void OnEnter();
    void OnExit();
    void OnProgress(float progress);
};

}  // namespace Glimmora
