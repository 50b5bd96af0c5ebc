/*
 * Turns the target on every physics step by degrees per second times the step length; at 90
 * degrees and 0.02 seconds, 1.8 degrees.
 */
#include "core/SpinObject.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Glimmora {

void SpinObject::Start() {
    if (Engine::GameObject* spun = targetObject.Get()) originalRotation = spun->GetTransform()->EulerAngles();
}

void SpinObject::FixedUpdate() {
    if (Engine::GameObject* spun = targetObject.Get())
        spun->GetTransform()->Rotate(rotationPerSecond * Engine::Time::FixedDeltaTime(), Engine::Space::Self);
}

}  // namespace Glimmora
