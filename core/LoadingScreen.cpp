/*
 * Fades a cover in, changes the scene behind it, holds, and fades the cover out again.
 * StartLoadNewScene and ReloadingCurrentScene chain the smaller routines with co_await, so each
 * step begins only when the one before it has finished; both end in Close. The two void starters
 * run those sequences as coroutines on this component, whose object is kept across scene changes.
 * The flag hasShowProgressBar links the switches: it decides through IsBarShown which page is
 * shown, and Close sets it at the end of a switch.
 */
#include "core/LoadingScreen.h"

#include "engine/Assets.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/UIImage.h"

#include <algorithm>

namespace Glimmora {

using Engine::NextFrame;
using Engine::Routine;

namespace {

/// Waits until `operation` is done; the caller keeps the operation alive across the wait.
Engine::WaitAwaiter WaitUntilDone(const Engine::AsyncOperation* operation) {
    // A null operation counts as done, so a caller with nothing to wait for is not held up.
    return Engine::WaitUntil([operation] { return !operation || operation->isDone; });
}

}  // namespace

void LoadingScreen::Awake() {
    // A live instance already marked for destruction does not block a new one; the newcomer then
    // takes its place.
    if (LoadingScreen* live = instance.Get(); live && live != this && !live->IsMarkedForDestroy()) {
        Engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
    // With the launch-only mode on, the permanent bar is switched off, so that hasShowProgressBar
    // alone decides in IsBarShown.
    if (showProgressBarOnlyAtLaunch) displayProgressBar = false;
    // Started from the loading scene the flag is false and the first switch shows the bar; started
    // from another scene it counts as already shown.
    hasShowProgressBar = Engine::Runtime::Current().Scenes().ActiveScene().name != kLoadingSceneName;
}

void LoadingScreen::OnDestroy() {
    // A rejected copy comes through here too and must not clear the reference to the live screen.
    if (instance.Get() == this) instance.Reset();
}

bool LoadingScreen::IsBarShown() const {
    return displayProgressBar || (showProgressBarOnlyAtLaunch && !hasShowProgressBar);
}

void LoadingScreen::SetFill(float value) const {
    if (Engine::UI::Image* bar = progressBar.Get()) bar->SetFillAmount(value);
}

Routine LoadingScreen::FadeLoadingScreen(float targetValue, float duration) {
    // The cover is activated and its page chosen before any alpha is written; the page is chosen
    // anew on each call, also for a fade-out.
    if (Engine::GameObject* cover = loadingScreen.Get(); cover && !cover->ActiveSelf()) cover->SetActive(true);
    const bool barShown = IsBarShown();
    if (Engine::GameObject* page = whiteScreen.Get()) page->SetActive(!barShown);
    if (Engine::GameObject* page = progressBarScreen.Get()) page->SetActive(barShown);
    if (targetValue > 0.0f)
        if (Engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
    // A fade-in starts from the 0 just written, a fade-out from whatever alpha the cover has now.
    const float start = canvasGroup.Get() ? canvasGroup->Alpha() : 0.0f;
    float elapsed = 0.0f;
    // A duration of 0 skips the loop, and with it the division. Fading from 1 to 0 over 0.5 s, the
    // alpha at 0.125 s is 1 + 0.25 * (0 - 1) = 0.75.
    while (elapsed < duration) {
        if (Engine::CanvasGroup* group = canvasGroup.Get())
            group->SetAlpha(start + std::clamp(elapsed / duration, 0.0f, 1.0f) * (targetValue - start));
        elapsed += Engine::Time::DeltaTime();
        co_await NextFrame();
    }
    // The loop writes the alpha before it adds the frame's time, so its last value falls short of
    // the target; this sets it exactly.
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(targetValue);
}

Routine LoadingScreen::Fake() {
    float elapsed = 0.0f;
    // With the defaults this runs for 1.0 * 0.5 = 0.5 s and leaves the bar about half full.
    while (elapsed < fakeProgressDuration * fakePercentageLoaded) {
        elapsed += Engine::Time::DeltaTime();
        SetFill(elapsed / fakeProgressDuration);
        co_await NextFrame();
    }
}

Routine LoadingScreen::FakeProgress(std::shared_ptr<Engine::AsyncOperation> operation) {
    co_await Fake();
    co_await WaitUntilDone(operation.get());
    // The second part resumes from the planned share, not from the time really spent, so a long
    // wait for the operation does not make the bar jump.
    float elapsed = fakeProgressDuration * fakePercentageLoaded;
    while (elapsed < fakeProgressDuration) {
        elapsed += Engine::Time::DeltaTime();
        SetFill(elapsed / fakeProgressDuration);
        co_await NextFrame();
    }
}

Routine LoadingScreen::UnloadScene(std::string sceneToUnload) {
    if (sceneToUnload.empty()) co_return;
    // Held in a local of the coroutine, because the wait below captures just the raw pointer.
    const std::shared_ptr<Engine::AsyncOperation> operation =
        Engine::Runtime::Current().Scenes().UnloadSceneAsync(sceneToUnload);
    co_await WaitUntilDone(operation.get());
}

Routine LoadingScreen::LoadNewScene(std::string sceneToLoad, bool, bool) {
    // The time of the fake progress is spent whether or not the bar is the visible page.
    co_await Fake();
    Engine::Runtime::Current().Scenes().LoadScene(sceneToLoad);
}

Routine LoadingScreen::Close(bool markBarShown) {
    Engine::Resources::UnloadUnusedAssets();
    co_await FadeLoadingScreen(0.0f, fadeDuration);
    // Listeners run while the cover's object is still active, though already faded to 0.
    ViewClosedEvent.Invoke();
    if (Engine::GameObject* cover = loadingScreen.Get()) cover->SetActive(false);
    // Set last, because the fade-out asks IsBarShown again; set any earlier, the bar page would
    // turn into the white one during the fade.
    if (markBarShown) hasShowProgressBar = true;
}

Routine LoadingScreen::StartLoadNewScene(std::string sceneToLoad, std::string previousSceneToUnload,
                                         bool isSceneAdditive, bool setNewSceneAsActiveScene) {
    // Emptied before the cover appears, so the fill left by an earlier switch is not seen.
    if (IsBarShown()) SetFill(0.0f);
    // The cover must be opaque before the old scene is unloaded, or the change would be visible.
    co_await FadeLoadingScreen(1.0f, fadeDuration);
    co_await UnloadScene(std::move(previousSceneToUnload));
    co_await LoadNewScene(std::move(sceneToLoad), isSceneAdditive, setNewSceneAsActiveScene);
    co_await Engine::WaitSeconds(holdAfterCompleteDuration);
    co_await Close(true);
}

void LoadingScreen::StartLoadingNewScene(std::string sceneToLoad, std::string previousSceneToUnload,
                                         bool isSceneAdditive, bool) {
    StartCoroutine(StartLoadNewScene(std::move(sceneToLoad), std::move(previousSceneToUnload), isSceneAdditive, false));
}

Routine LoadingScreen::ReloadingCurrentScene() {
    if (IsBarShown()) SetFill(0.0f);
    co_await FadeLoadingScreen(1.0f, fadeDuration);
    Engine::SceneManager& scenes = Engine::Runtime::Current().Scenes();
    // Loaded asynchronously, so that there is an operation to wait for while the cover keeps
    // updating.
    const std::shared_ptr<Engine::AsyncOperation> operation = scenes.LoadSceneAsync(scenes.ActiveScene().buildIndex);
    if (IsBarShown()) {
        co_await FakeProgress(operation);
    } else {
        // Without the bar just the real load is awaited, and no fake progress time is added.
        co_await WaitUntilDone(operation.get());
    }
    co_await Engine::WaitSeconds(holdAfterCompleteDuration);
    co_await Close(true);
}

void LoadingScreen::ReloadCurrentScene() { StartCoroutine(ReloadingCurrentScene()); }

// Does not go through Close: no assets are released and hasShowProgressBar is left alone, so the
// launch bar is still kept for the first real load.
Routine LoadingScreen::EmptyLoad() {
    co_await FadeLoadingScreen(1.0f, fadeDuration);
    co_await Engine::WaitSeconds(holdAfterCompleteDuration);
    co_await FadeLoadingScreen(0.0f, fadeDuration);
    ViewClosedEvent.Invoke();
    if (Engine::GameObject* cover = loadingScreen.Get()) cover->SetActive(false);
}

void LoadingScreen::StartEmptyLoading() { StartCoroutine(EmptyLoad()); }

}  // namespace Glimmora
