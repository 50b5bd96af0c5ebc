#include "core/Loading.h"

#include "core/LoadingScreen.h"
#include "engine/Log.h"

namespace Glimmora {

void Loading::Start() { StartCoroutine(OpenMain()); }

Engine::Routine Loading::OpenMain() {
    co_await Engine::WaitSeconds(loadingScreenWaitDuration);
    if (LoadingScreen* screen = LoadingScreen::instance.Get()) {
        screen->StartLoadingNewScene("Main", "", false, false);
    } else {
        Engine::Log::Warning("Loading: no loading screen to open \"Main\"");
    }
}

}  // namespace Glimmora
