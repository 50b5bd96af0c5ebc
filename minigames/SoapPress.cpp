/*
 * Moves the pump one smoothed step toward its pressed position each frame.
 */
#include "minigames/SoapPress.h"

#include "engine/Transform.h"

namespace Glimmora {

void SoapPress::Update() {
    if (Engine::Transform* pump = press.Get()) pump->SetLocalPosition(pressSmoother.Dampen(onPosition));
}

}  // namespace Glimmora
