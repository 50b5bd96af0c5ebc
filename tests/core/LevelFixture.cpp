/*
 * Sets up the "Main" scene in which step tests run and records when steps start and end. The
 * constructor rebuilds the runtime around a fixed clock, BuildMain loads the scene with its
 * managers, and StartLevel runs it up to the first step. Steps have to be added from the build
 * callback, because they attach to objects that BuildMain creates just before calling it.
 */
#include "tests/core/LevelFixture.h"

#include "core/Utility.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "services/Brannic_Kestrova.h"

namespace Glimmora::Testing {

void RecordingStep::OnStepStart() {
    Step::OnStepStart();
    ++starts;
    // The journal is shared by the steps, so it shows their order relative to each other, which
    // the separate counters cannot.
    if (journal) journal->push_back("start " + GetName());
}

void RecordingStep::OnStepEnd() {
    Step::OnStepEnd();
    ++ends;
    if (journal) journal->push_back("end " + GetName());
}

LevelTest::LevelTest() : wallClock(std::make_shared<Engine::FixedWallClock>(Engine::DateTime{2026, 3, 14, 9, 0, 0})) {
    Engine::RuntimeOptions options = runtime->Options();
    options.wallClock = wallClock;
    // The old runtime is destroyed first; a plain assignment would construct the new one while the
    // old one was still alive.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>(options);
    runtime->Scenes().Register("Empty", [] {});
    runtime->Scenes().LoadImmediately("Empty");
    InstallSimulator();
}

void LevelTest::BuildMain(int levelIndex, const std::function<void()>& build) {
    // Stored before the scene loads, so the value is already there when the managers wake.
    Engine::PlayerPrefs::SetInt("Level", levelIndex);
    LoadScene("Main", [this, build] {
        gameManager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Engine::GameObject::Create("Utility")->AddComponent<Utility>();
        Engine::GameObject::Create("Analytics")->AddComponent<Brannic_Kestrova>();
        cameras = Engine::GameObject::Create("Cameras")->GetTransform();
        uis = Engine::GameObject::Create("StepUI")->GetTransform();
        auto* steps = Engine::GameObject::Create("Steps")->AddComponent<StepsManager>();
        steps->cameraParent = cameras;
        steps->stepUI = uis;
        manager = steps;
        build();
    });
    // The level the test plays, whatever the stored progress made of it.
    gameManager->currentLevelIndex = levelIndex;
    // Mission numbers start at 1: level index 0 is mission 1.
    gameManager->missionID = levelIndex + 1;
}

Engine::GameObject* LevelTest::AddStepObjects(const std::string& name, bool withSlider) {
    // Each call adds one child to each of the three parents, so children at the same position
    // belong to the same step. The slider goes below the UI object and does not disturb that
    // count.
    Engine::GameObject* object = Engine::GameObject::Create(name, manager->GetGameObject());
    Engine::GameObject::Create(name + " Camera", cameras->GetGameObject())->AddComponent<Engine::VirtualCamera>();
    Engine::GameObject* ui = Engine::GameObject::Create(name + " UI", uis->GetGameObject());
    if (withSlider) Engine::GameObject::Create("Progress", ui)->AddComponent<Engine::UI::Slider>();
    return object;
}

void LevelTest::StartLevel() {
    runtime->StepUntil([this] { return manager && manager->currentStep.Get() != nullptr; }, 10);
}

}  // namespace Glimmora::Testing
