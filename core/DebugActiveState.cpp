/*
 * Writes one fixed line to the info log on every Update.
 */
#include "core/DebugActiveState.h"

#include "engine/Log.h"

namespace Glimmora {

void DebugActiveState::Update() { Engine::Log::Info("Hair is Active"); }

}  // namespace Glimmora
