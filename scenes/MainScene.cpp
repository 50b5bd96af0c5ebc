#include "scenes/MainScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace Glimmora::Scenes {

void BuildMainScene() { Object("GameManager")->AddComponent<GameManager>(); }

}  // namespace Glimmora::Scenes
