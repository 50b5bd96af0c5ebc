#include "core/GameManager.h"

namespace Glimmora {

void GameManager::Awake() {}
void GameManager::OnDestroy() {}
void GameManager::OnApplicationQuit() {}

}  // namespace Glimmora
