#pragma once
// The scripted player: plays the game through the input layer only, as a person would. After each frame it
// looks at the screen and the game's state (the current step, the grades of the steps that ended, which buttons
// are shown and usable, whether the loading cover is up) and queues presses, drags and releases at the screen
// points of buttons and objects; it never writes the game's state. Each kind of step it has learnt has a
// playbook; a step without one is passed with the developer key that every level accepts, and reported skipped.
#include "core/StepGrade.h"
#include "engine/Object.h"

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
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
namespace Scenes {
class ModeSceneStandIn;
}

/// What a playbook may do in a frame.
class PlayerContext {
public:
    explicit PlayerContext(Engine::Runtime& runtime);

    /// True when the button is shown and usable; then it is clicked.
    bool Click(const Engine::UI::Button* button);
    /// Taps a key. The developer key Space passes a step: the step is then reported skipped.
    void TapKey(int keyCode);
    /// Whether a queued gesture has not been played out yet.
    bool Busy() const;
    /// Game seconds the current step has been current.
    float StepSeconds() const { return stepSeconds; }
    /// A remark for the current step's line, such as what its screen paid; the latest one stands.
    void Note(std::string text) { note = std::move(text); }
    Engine::InputDriver& Driver();

private:
    friend class ScriptedPlayer;
    Engine::Runtime& runtime;
    float stepSeconds = 0.0f;
    std::string note;
};

/// How to play one kind of step. It reads the step and acts through the context's input only.
class StepPlaybook {
public:
    virtual ~StepPlaybook() = default;
    virtual bool Handles(const Step& step) const = 0;
    /// Called after a frame while the step is current and no gesture is pending.
    virtual void Act(const Step& step, PlayerContext& context) = 0;
};

/// What became of one step of a main level, as the player saw it.
struct StepRecord {
    enum class End {
        Graded,      // it ended and the steps manager graded it
        LeftLevel,   // it handed over to another scene (a side level's start)
        PassedUnseen,  // the level moved past it between two frames (jumped over, or begun and ended at once)
    };
    std::string level;            // "Level 3", "Level 3 Fantasy"
    int index = -1;               // its place among the level's steps
    std::string name;
    bool playbook = false;        // a playbook played it
    int developerKeyPresses = 0;  // developer-key presses while it was current
    End end = End::PassedUnseen;
    StepGradeStatus status = StepGradeStatus::Passed;  // its grade, when graded
    float grade = 0.0f;
    std::string leftFor;  // the scene it handed over to
    std::string note;     // its playbook's remark, printed with its line

    /// Passed with the developer key.
    bool Skipped() const { return developerKeyPresses > 0; }
    /// Ran to its own end (or its own hand-over) without the developer key.
    bool Played() const { return !Skipped() && end != End::PassedUnseen; }
};

/// The slowest frame seen, scene switches aside.
struct SlowestFrame {
    double seconds = 0.0;
    int64_t frame = 0;
    std::string where;  // scene, level and step
};

struct PlayReport {
    int levelsCompleted = 0;              // main levels whose last step ended
    std::vector<StepRecord> steps;        // every step of the main levels, in the order they ended
    std::vector<std::string> sideScenes;  // side scenes left through their way back without being played
    SlowestFrame slowestFrame;
    int64_t frames = 0;
    double gameSeconds = 0.0;  // unscaled game time the run covered
    double wallSeconds = 0.0;  // real time the frames took (and the boot and the quit, when they were told)
    bool stuck = false;
    std::string reason;

    int StepsPlayed() const;
    int StepsSkipped() const;
    int StepsPassedUnseen() const;
    /// "Completed 3 main levels; steps: 5 played, 21 skipped, 1 passed unseen; side scenes left unplayed: 1".
    std::string Summary() const;
    /// Game time per wall second and the slowest frame.
    std::string SpeedText() const;
};

class ScriptedPlayer {
public:
    /// Plays `levels` whole main levels, writing a line per step, per level and per side scene to `out`.
    ScriptedPlayer(Engine::Runtime& runtime, int levels, std::ostream& out);
    ~ScriptedPlayer();

    /// Playbooks are tried in the order added.
    void AddPlaybook(std::unique_ptr<StepPlaybook> playbook);
    /// Observes the frame just run and queues input; false once done or stuck.
    bool AfterFrame();
    /// The game is about to boot: the run's real time counts from here, so the first scene's build is in it.
    void BeforeBoot();
    /// The game quit: the time since the last frame (the quit's saves and the writes still on their way) is
    /// added to the run's real time.
    void AfterQuit();
    const PlayReport& Report() const { return report; }
    /// Game seconds without a new step after which the player gives up.
    float stallLimitSeconds = 120.0f;
    /// Game seconds a playbook may take over its step before the developer key passes it (reported skipped).
    float playbookPatienceSeconds = 60.0f;
    /// After each step that ended, the main camera's view is written to the data folder (see Screenshots).
    bool screenshots = false;

private:
    /// The step being watched while it is current.
    struct Watched {
        bool open = false;
        Engine::ObjectId stepId;
        const StepGrade* grade = nullptr;  // the grade the step began with: a step begun again gets a new one
        StepRecord record;
    };

    bool Look();
    void MeasureFrame(bool sceneSwitched);
    void ObserveSteps(const StepsManager& manager);
    void BeginLevel(const StepsManager& manager);
    void LeaveLevel();
    void Finish(StepRecord record);
    void PassedUnseenUpTo(const StepsManager& manager, int index);
    void PrintStep(const StepRecord& record);
    void PrintLevelEnd(const StepsManager& manager);
    void PlayCurrentStep(const StepsManager& manager);
    bool CloseOpenDialog(const StepsManager& manager);
    std::string LevelLabel() const;
    std::string BalanceText() const;
    bool CoverShown() const;
    /// The buttons shown now, for the report of a stuck run.
    std::string DescribeButtons() const;

    Engine::Runtime& runtime;
    int levelsToPlay = 0;
    std::ostream& out;
    PlayerContext context;
    std::vector<std::unique_ptr<StepPlaybook>> playbooks;
    // The playbook found for the current step (null: none): which one handles a step never changes while it lives.
    Engine::ObjectId matchedStep;
    StepPlaybook* matchedPlaybook = nullptr;
    PlayReport report;

    // The level being watched.
    Engine::ObjectId managerId;
    bool watchingLevel = false;
    bool levelEnded = false;
    std::string levelLabel;
    size_t gradesSeen = 0;
    int highestIndex = -1;  // the furthest step reached
    std::vector<const StepGrade*> endedGrades;
    Watched watched;
    /// Steps the level moved past before their grade came (a step's end waiting for an advertisement): their
    /// records wait for it here.
    std::vector<Watched> awaitingGrade;
    float stallSeconds = 0.0f;
    float nextPassTapAt = 1.0f;  // step seconds at which the developer key is pressed next

    // The scene on screen.
    int sceneHandle = 0;
    std::string sceneName;
    float sceneSeconds = 0.0f;  // game seconds since the active scene changed
    int64_t sceneFrames = 0;    // frames since then
    Engine::Ref<Scenes::ModeSceneStandIn> standIn;  // found once per scene
    bool standInLeft = false;

    std::chrono::steady_clock::time_point lastLook{};
};

/// The playbooks the game knows, in order.
void AddGamePlaybooks(ScriptedPlayer& player);

}  // namespace Glimmora
