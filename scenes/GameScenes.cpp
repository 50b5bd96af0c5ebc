#include "scenes/GameScenes.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

namespace Glimmora::Scenes {
namespace {

// Placeholder until the loading screen exists: opens "Main" after a short wait.
class PlaceholderLoader : public Engine::Component {
public:
    void Start() override { StartCoroutine(OpenMain()); }

private:
    Engine::Routine OpenMain() {
        co_await Engine::WaitSeconds(0.5f);
        Engine::Runtime::Current().Scenes().LoadScene("Main");
    }
};

class PlaceholderMain : public Engine::Component {
public:
    void Start() override { Engine::Log::Info("Main scene started"); }
};

}  // namespace

void RegisterAll(Engine::SceneManager& scenes) {
    scenes.Register("Loading", [] { Engine::GameObject::Create("Loader")->AddComponent<PlaceholderLoader>(); });
    scenes.Register("Main", [] { Engine::GameObject::Create("Main")->AddComponent<PlaceholderMain>(); });
}

}  // namespace Glimmora::Scenes
