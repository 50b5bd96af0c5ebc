/*
 * Times the loading cover frame by frame: its fades, the choice between bar page and white page,
 * the scene switch and the event at the end. BuildScreen puts the cover together by hand and adds
 * a CoverProbe, which appends one Sample per frame to the fixture's list and stays alive across
 * scene changes. Tests start a load, run a number of seconds and then search or index that list.
 * Expected counts rest on the frame length, so changing it means working them out again.
 */
#include "core/LoadingScreen.h"

#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/LoadLevelAsync.h"
#include "core/Loading.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/UIImage.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;
using ::testing::Pointwise;

// Fades from 0.6 go through values that float cannot hold exactly, so alphas are compared with a
// small tolerance.
MATCHER(AlphaEq, "") { return std::abs(std::get<0>(arg) - std::get<1>(arg)) < 1e-5f; }

// Eight frames make a second: a fade of 0.5 s takes four frames and moves a full alpha by 0.25 in
// each.
constexpr double kFrame = 0.125;  // exact in binary, so elapsed times land on the durations

// What the cover looked like at the end of one frame, copied so that it stays readable after the
// scene has changed.
struct Sample {
    float alpha = 0.0f;
    float fill = 0.0f;
    std::string scene;
    bool coverShown = false;
    bool barPage = false;
    bool whitePage = false;
};

/// Samples the cover after every frame's sequences; survives scene changes.
struct CoverProbe : Engine::Component {
    std::vector<Sample>* samples = nullptr;
    // Without this the probe would go away with the scene it was built in, and the list would end
    // at the switch.
    void Awake() override { Engine::DontDestroyOnLoad(GetGameObject()); }
    void LateUpdate() override {
        LoadingScreen* screen = LoadingScreen::instance.Get();
        // Frames without a screen add no entry, so an index into the list counts recorded frames,
        // not frames run.
        if (!screen || !samples) return;
        samples->push_back({screen->canvasGroup->Alpha(), screen->progressBar->FillAmount(),
                            Engine::Runtime::Current().Scenes().ActiveScene().name,
                            screen->loadingScreen->ActiveSelf(), screen->progressBarScreen->ActiveSelf(),
                            screen->whiteScreen->ActiveSelf()});
    }
};

// What a test may vary on the cover; by default the bar is tied to the launch only.
struct ScreenSettings {
    bool displayProgressBar = false;
    bool showProgressBarOnlyAtLaunch = true;
};

class LoadingScreenTest : public Testing::EngineTest {
protected:
    // Each scene holds one named object, so a test can find it and tell one copy of the scene from
    // the next.
    LoadingScreenTest() {
        runtime->Scenes().Register("Main", [] { GameObject::Create("Main object"); });
        runtime->Scenes().Register("DollRooms", [] { GameObject::Create("Room object"); });
    }

    /// Builds the cover into the scene being built.
    LoadingScreen* BuildScreen(ScreenSettings settings = {}) {
        GameObject* root = GameObject::Create("LoadingScreen");
        auto* screen = root->AddComponent<LoadingScreen>();
        screen->displayProgressBar = settings.displayProgressBar;
        screen->showProgressBarOnlyAtLaunch = settings.showProgressBarOnlyAtLaunch;
        GameObject* cover = GameObject::CreateWithTransform<Engine::RectTransform>("Cover", root);
        screen->loadingScreen = cover;
        screen->canvasGroup = cover->AddComponent<Engine::CanvasGroup>();
        GameObject* barPage = GameObject::CreateWithTransform<Engine::RectTransform>("Bar page", cover);
        screen->progressBarScreen = barPage;
        screen->progressBar =
            GameObject::CreateWithTransform<Engine::RectTransform>("Bar", barPage)->AddComponent<Engine::UI::Image>();
        screen->whiteScreen = GameObject::CreateWithTransform<Engine::RectTransform>("White page", cover);
        // The component sits on the root and only this child is switched off, so the sequences can
        // run while nothing is visible.
        cover->SetActive(false);
        screen->ViewClosedEvent.Add([this] { ++viewsClosed; });
        // The samples go to the fixture, so they are still there when the scene or even the
        // runtime is replaced.
        GameObject::Create("Probe")->AddComponent<CoverProbe>()->samples = &samples;
        return screen;
    }

    /// Launches from a scene named `sceneName` holding the cover.
    LoadingScreen* LaunchFrom(const std::string& sceneName, ScreenSettings settings = {}) {
        LoadingScreen* screen = nullptr;
        // The builder has run by the time LoadScene returns, so the pointer it fills can be handed
        // on.
        LoadScene(sceneName, [&] { screen = BuildScreen(settings); });
        return screen;
    }

    void Run(double seconds) { runtime->StepFor(seconds, kFrame); }
    std::string ActiveSceneName() const { return runtime->Scenes().ActiveScene().name; }

    /// The alphas sampled while the cover was shown, first to last, without repeats.
    std::vector<float> Alphas(size_t from, size_t to) const {
        // Only neighbouring repeats are dropped: 1, 1, 1, 0.75 becomes 1, 0.75, while a value that
        // returns later is kept. The range excludes `to` and is cut off at the end of the list.
        std::vector<float> alphas;
        for (size_t i = from; i < to && i < samples.size(); ++i)
            if (alphas.empty() || alphas.back() != samples[i].alpha) alphas.push_back(samples[i].alpha);
        return alphas;
    }

    std::vector<Sample> samples;
    int viewsClosed = 0;
};

TEST_F(LoadingScreenTest, LaunchFromTheLoadingSceneShowsTheBarThenTheWhitePage) {
    LoadScene("Loading", [&] {
        BuildScreen();
        GameObject::Create("Loader")->AddComponent<Loading>();
    });
    // Four frames, which is not yet enough for the loader to have started the cover.
    Run(0.5);
    EXPECT_FALSE(LoadingScreen::instance->loadingScreen->ActiveSelf()) << "nothing before the loader's wait";
    Run(3.0);
    ASSERT_EQ(ActiveSceneName(), "Main");
    EXPECT_EQ(viewsClosed, 1);
    EXPECT_TRUE(LoadingScreen::instance->hasShowProgressBar);

    // The fade-in, the bar's half, the switch, the hold and the fade-out, frame by frame.
    size_t firstShown = 0;
    while (firstShown < samples.size() && !samples[firstShown].coverShown) ++firstShown;
    // Guards the indexing below in case the cover never appeared.
    ASSERT_LT(firstShown, samples.size());
    // The cover first shows in the fifth sample, index 4: (4 + 1) * 0.125 = 0.625.
    EXPECT_NEAR((firstShown + 1) * kFrame, 0.625, 1e-6) << "after the loader's 0.5 s, counted from its first frame";
    EXPECT_TRUE(samples[firstShown].barPage);
    EXPECT_FALSE(samples[firstShown].whitePage);
    // Five samples hold the whole fade-in: the transparent start and four steps of 0.25.
    EXPECT_THAT(Alphas(firstShown, firstShown + 5), Pointwise(AlphaEq(), {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    size_t switched = firstShown;
    while (switched < samples.size() && samples[switched].scene != "Main") ++switched;
    // The fade-in ends at offset 4 and the bar's four frames at offset 8. The new scene becomes
    // active after that sample is taken, so its name first appears at offset 9.
    EXPECT_EQ(switched - firstShown, 9u) << "0.5 s of fade-in, 0.5 s of bar, then the switch at the frame's end";
    // This is the last sample taken in the old scene.
    EXPECT_FLOAT_EQ(samples[switched - 1].fill, 0.5f) << "the bar stops at the loaded share";
    size_t closed = switched;
    while (closed < samples.size() && samples[closed].coverShown) ++closed;
    // 16 frames of 0.125 s are 2 s, of which the seven from offset 9 on belong to the new scene.
    EXPECT_EQ(closed - firstShown, 16u) << "with the hold and the fade-out, 2 s in all";
    // The hold at 1 shows up as a single value, since repeats are dropped. The final 0 is missing
    // because the cover is already hidden in that frame, so it is read from the canvas group
    // below.
    EXPECT_THAT(Alphas(switched, closed), Pointwise(AlphaEq(), {1.0f, 0.75f, 0.5f, 0.25f}));
    EXPECT_EQ(LoadingScreen::instance->canvasGroup->Alpha(), 0.0f);

    // Emptied so that the first entry belongs to the second load. The bar has had its one showing
    // at launch, so the white page is expected now.
    samples.clear();
    LoadingScreen::instance->StartLoadingNewScene("DollRooms", "", false, false);
    Run(3.0);
    EXPECT_EQ(ActiveSceneName(), "DollRooms");
    ASSERT_FALSE(samples.empty());
    EXPECT_TRUE(samples.front().whitePage);
    EXPECT_FALSE(samples.front().barPage);
    EXPECT_EQ(viewsClosed, 2);
}

TEST_F(LoadingScreenTest, WhenTheBarIsShown) {
    struct Case {
        const char* launchScene;
        ScreenSettings settings;
        bool firstSwitch;
        bool secondSwitch;
    };
    // With only-at-launch set, the bar shows on the first switch alone, and only if the game
    // started in "Loading". With it off, displayProgressBar decides for both switches, whatever
    // the launch scene was.
    const Case cases[] = {
        {"Loading", {false, true}, true, false},
        {"Main", {false, true}, false, false},
        {"Loading", {true, true}, true, false},  // the every-load switch is cleared while only-at-launch is set
        {"Loading", {true, false}, true, true},
        {"Main", {true, false}, true, true},
        {"Loading", {false, false}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.launchScene << " display " << c.settings.displayProgressBar
                                          << " only at launch " << c.settings.showProgressBarOnlyAtLaunch);
        const Engine::RuntimeOptions options = runtime->Options();
        // Whether the bar has been shown and where the launch took place are remembered by the
        // screen, so each case needs a new runtime. The options are copied first because they are
        // read from the old one.
        runtime.reset();
        // The list belongs to the fixture and would otherwise still hold the previous case.
        samples.clear();
        runtime = std::make_unique<Engine::Runtime>(options);
        // Scene registrations belong to a runtime, so the ones made in the constructor are gone.
        runtime->Scenes().Register("DollRooms", [] {});
        runtime->Scenes().Register("Main", [] {});
        LoadingScreen* screen = LaunchFrom(c.launchScene, c.settings);
        // Checked before any switch: loading the scene is enough for only-at-launch to clear the
        // other setting.
        EXPECT_FALSE(screen->displayProgressBar && c.settings.showProgressBarOnlyAtLaunch);
        screen->StartLoadingNewScene("DollRooms", "", false, false);
        // Two frames, still within the 0.5 s fade-in, when the page has been chosen but the scene
        // has not changed yet.
        Run(0.25);
        ASSERT_FALSE(samples.empty());
        EXPECT_EQ(samples.back().barPage, c.firstSwitch);
        EXPECT_EQ(samples.back().whitePage, !c.firstSwitch);
        // Lets the first switch finish, so that the second one starts from a hidden cover.
        Run(3.0);
        samples.clear();
        screen->StartLoadingNewScene("Main", "", false, false);
        Run(0.25);
        ASSERT_FALSE(samples.empty());
        EXPECT_EQ(samples.back().barPage, c.secondSwitch);
    }
}

TEST_F(LoadingScreenTest, AFadeInStartsTransparentAFadeOutFromTheCurrentAlpha) {
    LoadingScreen* screen = LaunchFrom("Main");
    screen->canvasGroup->SetAlpha(0.6f);
    // The fade runs on its own, outside a loading sequence, so nothing follows it that would hide
    // the cover.
    screen->StartCoroutine(screen->FadeLoadingScreen(0.0f, 0.5f));
    Run(1.0);
    // From 0.6 to 0 in four frames is 0.15 a frame. A fade-out that began at full alpha would jump
    // up to 1 first.
    EXPECT_THAT(Alphas(0, samples.size()), Pointwise(AlphaEq(), {0.6f, 0.45f, 0.3f, 0.15f, 0.0f}));
    EXPECT_TRUE(screen->loadingScreen->ActiveSelf()) << "a fade shows the cover; the sequence's end hides it";

    samples.clear();
    // A visible starting value, so that the check below can show that a fade-in throws it away.
    screen->canvasGroup->SetAlpha(0.6f);
    screen->StartCoroutine(screen->FadeLoadingScreen(1.0f, 0.5f));
    // No frame has run yet: the first part of the coroutine is carried out inside StartCoroutine.
    // The samples therefore begin at 0.25 and not at 0.
    EXPECT_EQ(screen->canvasGroup->Alpha(), 0.0f);
    Run(1.0);
    EXPECT_THAT(Alphas(0, samples.size()), Pointwise(AlphaEq(), {0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(LoadingScreenTest, EmptyLoadingClosesOnceAndChangesNoScene) {
    LoadingScreen* screen = LaunchFrom("Loading");
    // Plays the cover without a load behind it, so the closing event still has to fire, and fire
    // once.
    screen->StartEmptyLoading();
    Run(2.0);
    EXPECT_EQ(viewsClosed, 1);
    EXPECT_EQ(ActiveSceneName(), "Loading");
    EXPECT_FALSE(screen->loadingScreen->ActiveSelf());
    // An empty loading must not use up the one showing of the bar that is meant for the launch.
    EXPECT_FALSE(screen->hasShowProgressBar) << "the first real load still shows the bar";
    EXPECT_EQ(Alphas(0, samples.size()).front(), 0.0f);
}

TEST_F(LoadingScreenTest, ReloadingRebuildsTheActiveScene) {
    LoadingScreen* screen = LaunchFrom("Loading");
    screen->StartLoadingNewScene("Main", "", false, false);
    Run(3.0);
    // The id is kept instead of the pointer, because reloading destroys the object and only the id
    // can still be compared.
    const Engine::ObjectId before = runtime->Find("Main object")->Id();
    screen->ReloadCurrentScene();
    Run(3.0);
    // Has to hold before the next line reads the id through the pointer.
    ASSERT_NE(runtime->Find("Main object"), nullptr);
    EXPECT_FALSE(runtime->Find("Main object")->Id() == before) << "a fresh copy of the scene";
    // One closing for the load and one for the reload.
    EXPECT_EQ(viewsClosed, 2);
    EXPECT_FALSE(screen->loadingScreen->ActiveSelf());
}

TEST_F(LoadingScreenTest, ASecondLoadingScreenRemovesItselfAndPersistentManagersSurvive) {
    LoadingScreen* first = nullptr;
    // All three managers start in the same scene, so what remains after the switch shows which of
    // them outlive it.
    LoadScene("Loading", [&] {
        first = BuildScreen();
        GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameObject::Create("DataContainer")->AddComponent<DataContainer>();
    });
    runtime->Scenes().Register("Main", [] {
        GameObject::Create("Second screen")->AddComponent<LoadingScreen>();
        GameObject::Create("Second container")->AddComponent<DataContainer>();
    });
    // Taken before the switch, to check afterwards that the same container is still in charge and
    // not a new one from "Main".
    DataContainer* container = DataContainer::instance.Get();
    first->StartLoadingNewScene("Main", "", false, false);
    Run(3.0);
    EXPECT_EQ(ActiveSceneName(), "Main");
    EXPECT_EQ(LoadingScreen::instance.Get(), first);
    EXPECT_EQ(DataContainer::instance.Get(), container);
    // Being passed over as the instance is not enough: the extra objects have to be gone from the
    // scene as well.
    EXPECT_EQ(runtime->Find("Second screen"), nullptr);
    EXPECT_EQ(runtime->Find("Second container"), nullptr);
    EXPECT_EQ(GameManager::instance.Get(), nullptr) << "the manager lives with its scene";
    EXPECT_EQ(viewsClosed, 1);
}

TEST_F(LoadingScreenTest, TheCoverlessLoaderLogsUntilTheLoadIsDone) {
    // Capturing begins before the scene loads, so a message from the loader's first frame is
    // counted too.
    Engine::LogCapture log;
    LoadScene("Start", [] { GameObject::Create("Loader")->AddComponent<LoadLevelAsync>(); });
    Run(0.5);
    EXPECT_EQ(ActiveSceneName(), "Main");
    // Four frames have run but the message appears once, so the loader stops logging when the load
    // is done.
    EXPECT_EQ(log.Count("Async Loading"), 1);
}

}  // namespace
}  // namespace Glimmora
