/*
 * Runs the real game inside a test by loading its scenes, stepping frames until a condition holds
 * and sending clicks through the input driver. Boot has to come first, because it registers the
 * scenes and brings up the steps manager that the other helpers look up. Waiting goes through
 * RunUntil, whose limit is a number of frames.
 */
#include "tests/scenes/GameFixture.h"

#include "core/DataContainer.h"
#include "core/LoadingScreen.h"
#include "core/TurnOff.h"
#include "core/LevelTemplate.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/UIButton.h"
#include "scenes/GameScenes.h"

namespace Glimmora::Testing {

GameTest::GameTest() : wallClock(std::make_shared<Engine::FixedWallClock>(Engine::DateTime{2026, 3, 14, 9, 0, 0})) {
    // The options are copied out before the existing runtime is destroyed, and it is destroyed
    // before its replacement is built, so the two never exist together.
    Engine::RuntimeOptions options = runtime->Options();
    options.assetsDirectory = GLIMMORA_SOURCE_DIR "/assets";
    options.wallClock = wallClock;
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>(options);
}

void GameTest::Boot(int levelIndex, Harvane::QeltPlugins::SdkSimulatorSettings sdk) {
    InstallSimulator(sdk);
    Scenes::RegisterAll(runtime->Scenes());
    // A negative index leaves the saved preferences as they are. The values have to be written
    // before the Loading scene is loaded below.
    if (levelIndex >= 0) {
        Engine::PlayerPrefs::SetInt("Level", levelIndex);
        Engine::PlayerPrefs::SetInt("IsTutorial", 0);
        Engine::PlayerPrefs::SetString("TodayDate", StepsManager::TodayDateText());
    }
    runtime->Scenes().LoadImmediately("Loading");
    ASSERT_TRUE(RunUntil([this] { return Steps() && Steps()->currentStep.Get() && !CoverShown(); }))
        << "the level never began";
}

bool GameTest::CoverShown() const {
    LoadingScreen* loading = LoadingScreen::instance.Get();
    Engine::GameObject* cover = loading ? loading->loadingScreen.Get() : nullptr;
    return cover && cover->ActiveInHierarchy();
}

bool GameTest::RunUntil(const std::function<bool()>& done, double seconds) {
    // Seconds become frames at 60 per second with the fraction dropped, so 0.2 gives 12 frames and
    // 0.01 gives none.
    return runtime->StepUntil(done, static_cast<int>(seconds * 60.0));
}

Step* GameTest::RunUntilStep(const std::string& name) {
    // A step that awards a key moves on once the key has flown: frames pass between the requests.
    RunUntil([this, &name] {
        StepsManager* steps = Steps();
        // The name is tested before advancing, so a step that is already current is not skipped.
        // Steps() must exist by now, as it is used unchecked.
        if (steps->currentStep.Get() && steps->currentStep->GetName() == name) return true;
        steps->NextStep();
        return false;
    });
    Step* current = Steps()->currentStep.Get();
    return current && current->GetName() == name ? current : nullptr;
}

void GameTest::Click(Engine::UI::Button* button) {
    ASSERT_NE(button, nullptr);
    // Frames run during the wait, so the button is fetched again through the reference and checked
    // each time.
    Engine::Ref<Engine::UI::Button> ref(button);
    // The loading cover and the shared fade cover the screen (and take the touches) while they play.
    ASSERT_TRUE(RunUntil([this, ref] {
        Engine::UI::Button* b = ref.Get();
        TurnOff* fade = TurnOff::instance.Get();
        return b && b->IsActiveAndEnabled() && b->IsInteractable() && !CoverShown() &&
               !(fade && fade->GetGameObject()->ActiveInHierarchy());
    })) << button->GetName() << " never became usable";
    auto* rect = dynamic_cast<Engine::RectTransform*>(button->GetTransform());
    ASSERT_NE(rect, nullptr);
    auto& driver = runtime->Service<Engine::InputDriver>();
    driver.Click(*rect);
    // Gives the driver up to 60 frames to work through the queued input before the caller goes on.
    RunUntil([&driver] { return !driver.HasPending(); }, 1.0);
}

bool GameTest::RunUntilNextLevel() {
    // Remembers the present manager by id, so call this before the level changes; a manager with
    // another id marks the next level.
    const Engine::ObjectId before = Steps() ? Steps()->Id() : Engine::ObjectId{};
    return RunUntil([this, before] {
        StepsManager* steps = Steps();
        return steps && steps->Id() != before && steps->currentStep.Get() && !CoverShown();
    });
}

Intro* GameTest::Hub() const {
    StepsManager* steps = Steps();
    return steps ? dynamic_cast<Intro*>(steps->currentStep.Get()) : nullptr;
}

std::string GameTest::ActiveScene() const { return runtime->Scenes().ActiveScene().name; }

std::string GameTest::CurrentTemplate() const {
    DataContainer* data = DataContainer::instance.Get();
    LevelTemplate* level = data ? data->_levelData.Get() : nullptr;
    return level ? level->Path() : "none";
}

}  // namespace Glimmora::Testing
