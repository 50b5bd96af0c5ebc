#pragma once
// The scripted player: plays the game through the input layer only, as a person would. After each frame it
// looks at the screen (the current step, which buttons are shown and usable, whether the loading cover is up)
// and queues presses, drags and releases at the screen points of buttons and objects. Each kind of step has a
// playbook; a step without one is passed with the developer key that every level accepts.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Runtime;
class InputDriver;
class GameObject;
namespace UI {
class Button;
}
}  // namespace Engine

namespace Glimmora {

class Step;
class StepsManager;

/// What a playbook may do in a frame.
class PlayerContext {
public:
    explicit PlayerContext(Engine::Runtime& runtime);

    /// True when the button is shown and usable and nothing covers the screen; then it is clicked.
    bool Click(Engine::UI::Button* button);
    /// Taps a key (the developer key Space passes a step).
    void TapKey(int keyCode);
    /// Whether a queued gesture has not been played out yet.
    bool Busy() const;
    /// Game seconds the current step has been current.
    float StepSeconds() const { return stepSeconds; }
    Engine::InputDriver& Driver();

private:
    friend class ScriptedPlayer;
    Engine::Runtime& runtime;
    float stepSeconds = 0.0f;
};

/// How to play one kind of step.
class StepPlaybook {
public:
    virtual ~StepPlaybook() = default;
    virtual bool Handles(const Step& step) const = 0;
    /// Called after a frame while the step is current and no gesture is pending.
    virtual void Act(Step& step, PlayerContext& context) = 0;
};

struct PlayReport {
    int levelsCompleted = 0;
    bool stuck = false;
    std::string reason;
};

class ScriptedPlayer {
public:
    /// Plays `levels` whole levels, writing a line per step and per level to `out`.
    ScriptedPlayer(Engine::Runtime& runtime, int levels, std::ostream& out);
    ~ScriptedPlayer();

    /// Playbooks are tried in the order added.
    void AddPlaybook(std::unique_ptr<StepPlaybook> playbook);
    /// Observes the frame just run and queues input; false once done or stuck.
    bool AfterFrame();
    const PlayReport& Report() const { return report; }
    /// Game seconds without a new step after which the player gives up.
    float stallLimitSeconds = 120.0f;

private:
    void ObserveSteps(StepsManager& manager);
    void PrintStep(StepsManager& manager, int index);
    void PrintLevelEnd(StepsManager& manager);
    std::string LevelLabel() const;
    std::string BalanceText() const;
    bool CoverShown() const;
    /// The buttons shown now, for the report of a stuck run.
    std::string DescribeButtons() const;
    template <class View>
    Engine::GameObject* FindActiveView() const;

    Engine::Runtime& runtime;
    int levelsToPlay = 0;
    std::ostream& out;
    PlayerContext context;
    std::vector<std::unique_ptr<StepPlaybook>> playbooks;
    PlayReport report;
    uint32_t managerId = 0;        // the steps manager being watched (its id's index and generation)
    uint32_t managerGeneration = 0;
    int watchedIndex = -1;
    std::string watchedStepName;
    bool levelEnded = false;
    std::string levelLabel;
    float stallSeconds = 0.0f;
    std::string lastScene;
    float sceneSeconds = 0.0f;  // game seconds since the active scene changed
    float nextPassTapAt = 1.0f;
    std::vector<std::pair<int, std::string>> begun;  // steps begun and not yet reported: index and name  // step seconds at which a step without playbook is passed
};

/// The playbooks the game knows, in order.
void AddGamePlaybooks(ScriptedPlayer& player);

}  // namespace Glimmora
