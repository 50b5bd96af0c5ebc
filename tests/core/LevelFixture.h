#pragma once
// A small "Main" scene for the step framework's tests: the game manager, the analytics component and a steps
// manager with its three parallel hierarchies (steps, their cameras, their UIs), on a runtime whose calendar
// date the test sets.
#include "core/GameManager.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UISlider.h"
#include "engine/VirtualCamera.h"
#include "tests/services/SdkFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Glimmora::Testing {

/// A step that records what the steps manager asks of it.
class RecordingStep : public Step {
public:
    int starts = 0;
    int ends = 0;
    bool passes = true;  // answer of CheckMiniLevelPassFail
    std::vector<std::string>* journal = nullptr;

    void OnStepStart() override;
    void OnStepEnd() override;
    bool CheckMiniLevelPassFail() override { return passes; }
};

class LevelTest : public SdkTest {
protected:
    LevelTest();

    /// Builds "Main" with the managers and whatever `build` adds (steps through AddStep), at `levelIndex`.
    void BuildMain(int levelIndex, const std::function<void()>& build);
    /// A step object under the steps manager with its camera and UI objects (the UI with a slider on request).
    template <class T = RecordingStep>
    T* AddStep(const std::string& name, bool skipped = false, bool withSlider = false) {
        Engine::GameObject* object = AddStepObjects(name, withSlider);
        T* step = object->AddComponent<T>();
        step->skipStep = skipped;
        if constexpr (std::is_base_of_v<RecordingStep, T>) step->journal = &journal;
        return step;
    }
    /// Runs frames until the level's first step has begun.
    void StartLevel();

    StepsManager* Manager() const { return manager.Get(); }
    Step* Current() const { return manager->currentStep.Get(); }
    std::string CurrentName() const { return Current() ? Current()->GetName() : std::string("none"); }

    std::shared_ptr<Engine::FixedWallClock> wallClock;
    Engine::Ref<GameManager> gameManager;
    Engine::Ref<StepsManager> manager;
    Engine::Ref<Engine::Transform> cameras;
    Engine::Ref<Engine::Transform> uis;
    std::vector<std::string> journal;  // "start X" and "end X" of the recording steps

private:
    Engine::GameObject* AddStepObjects(const std::string& name, bool withSlider);
};

}  // namespace Glimmora::Testing
