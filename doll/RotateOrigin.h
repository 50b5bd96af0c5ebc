#pragma once
// Puts an object's rotation back to looking along world forward whenever the level moves to its next step.
#include "engine/Component.h"

namespace Glimmora {

class RotateOrigin : public Engine::Component {
public:
    void Awake() override { Subscribe(); }
    /// The steps manager may be made after this object in its scene.
    void Start() override { Subscribe(); }

    void ResetRotation();

private:
    void Subscribe();
    bool subscribed = false;
};

}  // namespace Glimmora
