/*
 * Schedules its own object's destruction on Awake, with kLifetime as the delay.
 */
#include "core/DestroyFlash.h"

#include "engine/GameObject.h"

namespace Glimmora {

void DestroyFlash::Awake() { Engine::Destroy(GetGameObject(), kLifetime); }

}  // namespace Glimmora
