/*
 * Assembles a small game out of a "Boot" and a "Main" scene and gives tests short ways to look at
 * its state. Templates are written to a temporary folder that the constructor makes the runtime's
 * assets directory, so a test writes them before the code under test asks for them. Launch
 * registers the scenes and loads both in turn; after that the accessors reach the live managers
 * through their static instances.
 */
#include "tests/core/LevelFlowFixture.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/UIImage.h"
#include "services/AdManager.h"
#include "services/Brannic_Kestrova.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Glimmora::Testing {

using Engine::GameObject;

LevelFlowTest::LevelFlowTest() {
    Engine::RuntimeOptions options = runtime->Options();
    // The folder is part of the options a runtime is built from, so the base fixture's runtime is
    // replaced rather than altered.
    options.assetsDirectory = assetsDir.Path();
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>(options);
    runtime->Scenes().Register("Empty", [] {});
    runtime->Scenes().LoadImmediately("Empty");
}

// Number 7 with fantasy set writes "Level 7 Fantasy.json" holding a rewardAmt of 70 and
// fantasyCustomize true. The reward differs for each number, so a test can tell from it which
// template was read.
void LevelFlowTest::WriteTemplate(int number, bool fantasy) {
    std::filesystem::create_directories(assetsDir.Path() / "Level Data");
    // The stream is a temporary, so the file is flushed and closed by the end of the statement.
    // The doubled braces in the format text come out as single ones.
    std::ofstream(assetsDir.Path() / "Level Data" / fmt::format("Level {}{}.json", number, fantasy ? " Fantasy" : ""))
        << fmt::format(R"({{"rewardAmt": {}, "fantasyCustomize": {}}})", number * 10, fantasy);
}

void LevelFlowTest::WriteTemplates(int first, int last) {
    // Both ends are included, and nothing is written when first is greater than last.
    for (int number = first; number <= last; ++number) WriteTemplate(number);
}

void LevelFlowTest::Launch(int32_t maxNumberOfLevels, bool disableAds, std::function<void()> extraMain) {
    // Kept in a member because the "Main" builder runs again whenever that scene is loaded, long
    // after the arguments of this call are gone.
    setup = FlowSetup{maxNumberOfLevels, disableAds, std::move(extraMain)};
    InstallSimulator();
    // These scenes are empty: a switch to one of them can be checked by the active scene's name
    // alone.
    for (const char* scene : {"DollRooms", "BonusLevel", "RevengeLevel", "ChallengeLevel", "Idle_DollHouse",
                              "Idle_Beach", "Idle_Camp", "Idle_Wedding"})
        runtime->Scenes().Register(scene, [] {});
    runtime->Scenes().Register("Boot", [this] {
        GameObject::Create("QeltManager")->AddComponent<QeltManager>(TestBridgeSettings());
        GameObject::Create("Analytics")->AddComponent<Brannic_Kestrova>();
        GameObject* root = GameObject::Create("LoadingScreen");
        auto* screen = root->AddComponent<LoadingScreen>();
        GameObject* cover = GameObject::CreateWithTransform<Engine::RectTransform>("Cover", root);
        screen->loadingScreen = cover;
        screen->canvasGroup = cover->AddComponent<Engine::CanvasGroup>();
        GameObject* barPage = GameObject::CreateWithTransform<Engine::RectTransform>("Bar page", cover);
        screen->progressBarScreen = barPage;
        screen->progressBar = GameObject::CreateWithTransform<Engine::RectTransform>("Bar", barPage)
                                  ->AddComponent<Engine::UI::Image>();
        screen->whiteScreen = GameObject::CreateWithTransform<Engine::RectTransform>("White page", cover);
        // Only the cover is hidden. The LoadingScreen component sits on the root, which stays
        // active and can therefore run its sequences.
        cover->SetActive(false);
        screen->ViewClosedEvent.Add([this] { ++viewsClosed; });
    });
    runtime->Scenes().Register("Main", [this] {
        auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->maxNumberOfLevels = setup.maxNumberOfLevels;
        GameObject::Create("DataContainer")->AddComponent<DataContainer>();
        GameObject::Create("AdManager")->AddComponent<AdManager>()->disableAds = setup.disableAds;
        if (setup.extraMain) setup.extraMain();
    });
    runtime->Scenes().LoadImmediately("Boot");
    // "Boot" gets a frame of its own before "Main" is loaded on top of what it set up.
    Frames(1);
    runtime->Scenes().LoadImmediately("Main");
}

// A fixed time, not a wait for a condition: the sequence with the bar takes 2 s from first shown
// to hidden, so 3 s leaves a margin. Longer fades or holds would need a larger value here.
void LevelFlowTest::FinishSwitch() { runtime->StepFor(3.0); }

GameManager& LevelFlowTest::Manager() const {
    // Looked up on every call, since each load of "Main" can bring a new manager. The exception
    // ends the test with a message where a null reference would crash the run.
    GameManager* manager = GameManager::instance.Get();
    if (!manager) throw std::runtime_error("no live game manager");
    return *manager;
}

DataContainer& LevelFlowTest::Data() const {
    DataContainer* data = DataContainer::instance.Get();
    if (!data) throw std::runtime_error("no live data container");
    return *data;
}

std::string LevelFlowTest::CurrentTemplate() const {
    // A missing container and a container without a template both give "none", so this can be
    // called at any point of a switch.
    DataContainer* data = DataContainer::instance.Get();
    LevelTemplate* level = data ? data->_levelData.Get() : nullptr;
    return level ? level->Path() : "none";
}

std::string LevelFlowTest::ActiveScene() const { return runtime->Scenes().ActiveScene().name; }

}  // namespace Glimmora::Testing
