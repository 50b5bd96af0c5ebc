#include "core/Loading.h"

#include "core/LevelDataCatalog.h"
#include "core/LevelTemplate.h"
#include "core/LoadingScreen.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Glimmora {

namespace {
constexpr const char* kLevelTemplatesFolder = "Level Data";
constexpr size_t kTemplatesPerFrame = 4;
}  // namespace

void Loading::Start() {
    StartCoroutine(ReadLevelTemplates());
    StartCoroutine(OpenMain());
}

Engine::Routine Loading::ReadLevelTemplates() {
    // The gallery reads every level template at its first start: a few each frame of this scene's wait, so neither
    // the wait nor that start has a long frame. What the wait leaves is read when first asked for.
    const std::vector<std::string> templates =
        Engine::Runtime::Current().Service<Engine::AssetDatabase>().ListFolder(kLevelTemplatesFolder);
    for (size_t next = 0; next < templates.size();) {
        for (size_t end = std::min(templates.size(), next + kTemplatesPerFrame); next < end; ++next)
            Engine::Resources::Load<LevelTemplate>(templates[next]);
        co_await Engine::NextFrame();
    }
}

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
