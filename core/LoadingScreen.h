#pragma once
// The full-screen cover through which every scene change goes: it fades in, loads or reloads a scene while showing
// a progress bar (first load after launch) or a plain white page, holds, releases unreferenced resources and fades
// out. Its object survives scene changes and the switch runs as a sequence on it, so the switch completes after
// the scene that asked for it is gone. Only one exists for the run: a later copy removes its object at creation.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <memory>
#include <string>

namespace Engine {
class CanvasGroup;
class GameObject;
struct AsyncOperation;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Glimmora {

class LoadingScreen : public Engine::Component {
public:
    /// The scene the game starts in; a launch from it shows the progress bar on the first load.
    static constexpr const char* kLoadingSceneName = "Loading";

    /// The live loading screen; null when none exists.
    static inline Engine::Ref<LoadingScreen> instance;

    Engine::Ref<Engine::GameObject> loadingScreen;  // the cover's root; active while the cover is shown
    Engine::Ref<Engine::CanvasGroup> canvasGroup;   // its alpha is faded
    float fadeDuration = 0.5f;                      // seconds of a fade in or out
    float holdAfterCompleteDuration = 0.5f;         // pause between the end of the load and the fade-out
    bool displayProgressBar = false;                // the bar on every load
    Engine::Ref<Engine::UI::Image> progressBar;     // its fill goes from 0 to 1
    float fakeProgressDuration = 1.0f;              // seconds the bar takes from empty to full
    bool showProgressBarOnlyAtLaunch = true;        // the bar only on the first load after launch
    Engine::Ref<Engine::GameObject> progressBarScreen;  // the cover's page with the bar
    Engine::Ref<Engine::GameObject> whiteScreen;        // the cover's plain page
    float fakePercentageLoaded = 0.5f;                  // share of the bar filled before the real load is awaited
    /// For listeners of a completed load; the switches here do not raise it.
    Engine::Event<std::string> LoadingNewSceneCompletedEvent;
    /// Raised when the cover has faded out at the end of a switch.
    Engine::Event<> ViewClosedEvent;
    std::string LoadingScene;         // the loading scene's name; not read here
    bool hasShowProgressBar = false;  // the first load after launch has completed

    /// Becomes the live instance and survives scene changes, or removes a later copy's object.
    void Awake() override;
    void OnDestroy() override;

    /// The progress bar is shown rather than the white page.
    bool IsBarShown() const;

    /// The full switch to `sceneToLoad`, run by the caller on the live instance. The load always replaces the
    /// current scenes; the two flags change nothing.
    Engine::Routine StartLoadNewScene(std::string sceneToLoad, std::string previousSceneToUnload,
                                      bool isSceneAdditive, bool setNewSceneAsActiveScene);
    /// Runs StartLoadNewScene on this loading screen.
    void StartLoadingNewScene(std::string sceneToLoad, std::string previousSceneToUnload, bool isSceneAdditive,
                              bool setNewSceneAsActiveScene);
    /// Reloads the active scene under the cover.
    Engine::Routine ReloadingCurrentScene();
    /// Runs ReloadingCurrentScene on this loading screen.
    void ReloadCurrentScene();
    /// Fades the cover in and out without any scene change.
    void StartEmptyLoading();
    Engine::Routine EmptyLoad();

    /// Fills the bar to `fakePercentageLoaded` over its share of `fakeProgressDuration`.
    Engine::Routine Fake();
    /// Fake, then the load of `sceneToLoad` (switched at the end of that frame).
    Engine::Routine LoadNewScene(std::string sceneToLoad, bool isAdditiveLoading, bool setNewSceneAsActiveScene);
    /// Unloads the named scene and waits until done; nothing for an empty name.
    Engine::Routine UnloadScene(std::string sceneToUnload);
    /// Shows the cover's page and fades its alpha to `targetValue` (a fade-in always starts from transparent).
    Engine::Routine FadeLoadingScreen(float targetValue, float duration);
    /// The bar's first part, then the wait for `operation`, then the rest of the bar.
    Engine::Routine FakeProgress(std::shared_ptr<Engine::AsyncOperation> operation);

private:
    void SetFill(float value) const;
    /// Release, fade-out and the end of a switch.
    Engine::Routine Close(bool markBarShown);
};

}  // namespace Glimmora
