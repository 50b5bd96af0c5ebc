#include "app/GameApp.h"

#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace Glimmora {
void RegisterGameScenes(Engine::Runtime&) {}
}  // namespace Glimmora
