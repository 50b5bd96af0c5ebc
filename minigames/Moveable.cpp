#include "minigames/Moveable.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"

namespace Glimmora {

void Moveable::SetStateOfObject(bool state) {
    isActivated = state;
    // A held piece must not catch the rays that look for where it goes.
    GetGameObject()->SetLayer(state ? Engine::Physics::kIgnoreRaycastLayer : Engine::Physics::kDefaultLayer);
}

}  // namespace Glimmora
