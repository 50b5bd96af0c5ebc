#pragma once
// A short pause with a sparkle after the make-up work. It starts the first time the steps manager makes it
// current (its object is built inactive) and moves the level on by itself.
#include "core/Step.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class GameObject;
}

namespace Glimmora {

class FinishMakeUp : public Step {
public:
    float delayTime = 1.0f;  // seconds the sparkle shows
    Engine::Ref<Engine::GameObject> sparkleFX;

    void Start() override;

private:
    Engine::Routine NextStepWithSparkleDelay();
};

}  // namespace Glimmora
