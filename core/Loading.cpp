#include "core/Loading.h"

#include "core/LevelDataCatalog.h"
#include "core/LoadingScreen.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace Glimmora {

void Loading::Start() { StartCoroutine(OpenMain()); }

Engine::Routine Loading::OpenMain() {
    // The level catalogue (every item picture) is most of what the first build of "Main" reads; read here, in
    // the start scene's wait, it is already loaded when "Main" is built, which then fits in a frame.
    Engine::Resources::Load<LevelDataCatalog>(LevelDataCatalog::kPath);
    co_await Engine::WaitSeconds(loadingScreenWaitDuration);
    if (LoadingScreen* screen = LoadingScreen::instance.Get()) {
        screen->StartLoadingNewScene("Main", "", false, false);
    } else {
        Engine::Log::Warning("Loading: no loading screen to open \"Main\"");
    }
}

}  // namespace Glimmora
