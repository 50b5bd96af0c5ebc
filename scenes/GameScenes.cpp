/*
 * Hands the scene manager one builder per scene name, directly for the loading and main scenes and
 * through a callback for the mode scenes.
 */
#include "scenes/GameScenes.h"

#include "engine/SceneManager.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"
#include "scenes/ModeScenes.h"

namespace Glimmora::Scenes {

void RegisterAll(Engine::SceneManager& scenes) {
    scenes.Register("Loading", BuildLoadingScene);
    scenes.Register("Main", BuildMainScene);
    RegisterModeScenes([&scenes](std::string name, std::function<void()> build) {
        scenes.Register(std::move(name), std::move(build));
    });
}

}  // namespace Glimmora::Scenes
