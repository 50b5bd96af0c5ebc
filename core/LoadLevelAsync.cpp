/*
 * Start launches a coroutine that requests the scene once, then checks the operation once a frame
 * and sets loadStatus only after isDone turns true.
 */
#include "core/LoadLevelAsync.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <memory>

namespace Glimmora {

void LoadLevelAsync::Start() { StartCoroutine(LoadMain()); }

Engine::Routine LoadLevelAsync::LoadMain() {
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::Runtime::Current().Scenes().LoadSceneAsync("Main");
    while (!operation->isDone) {
        Engine::Log::Info("Async Loading");
        co_await Engine::NextFrame();
    }
    loadStatus = true;
}

}  // namespace Glimmora
