#pragma once
// Runs a main level: waits for the step loader to order the level's steps, removes the unused ones, then plays
// the steps one after another, each with its own camera and UI, awards the keys of keyed stages, navigates the
// customization block and, after the last step, saves the doll's look and hands over to the next level.
//
// Three parallel hierarchies carry the level: the step objects are the children of this object, one camera per
// step is a child of `cameraParent`, one UI object per step a child of `stepUI`; child i of each belongs to step i.
#include "core/StepGradingManager.h"
#include "core/StepWrapper.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Light.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Glimmora {

class Step;
class StepGrade;
class StepLoader;
class DailyBonusView;
class DailyRewardView;
class DollVisualDataManager;

/// Raised each time a step begins.
using OnNextStepCallback = Engine::Event<>;

class StepsManager : public Engine::Component {
public:
    /// The live manager; the last created wins.
    static inline Engine::Ref<StepsManager> instance;

    Engine::Ref<Engine::Transform> cameraParent;      // parent of the per-step camera objects
    Engine::Ref<Engine::Transform> stepUI;            // parent of the per-step UI objects
    Engine::Ref<Engine::Transform> macroStepsParent;  // optional: one toggle per step
    Engine::Ref<Engine::Light> worldDirectionalLight;
    Engine::Ref<Glimmora::DailyBonusView> dailyBonusView;  // shown once a day from the third level on
    StepGradingManager gradingSystem;
    Engine::Ref<Engine::Transform> unusedStepsHolder;
    Engine::Ref<Glimmora::StepLoader> stepLoader;
    Engine::Ref<Glimmora::DollVisualDataManager> dollVisualDataManager;
    int customizeStepStartIndex = 0;  // index of the first customization step (set by the step loader)
    int customizeStepEndIndex = 0;    // index of the last customization step
    Engine::Ref<Glimmora::DailyRewardView> dailyRewardView;  // the chest reward opened with three keys
    bool canGoSecondPart = false;  // the customization block was jumped over or its last tab has begun
    bool endSecondPart = false;    // NextStepForSecondPart has run
    int currentIndex = 0;          // copy of currentStepIndex, refreshed each frame for inspection
    std::vector<int> stepCountOfEactEntreeStep;  // per stage, its number of steps (filled by the step loader)
    int tempStepCount = 0;         // index of the last step of the current stage
    int entreeStepCount = -1;      // 0-based stage of the current step
    Engine::Ref<Step> stepMainSelection;  // the main selection step after the customization block
    bool endCustomize = false;     // the customization flow has passed the main selection step
    bool isHairColoring = false;   // set and cleared by the hair colouring step
    bool isSkipStepByStep = false; // the customization steps are jumped over
    bool hasWatchedAnyRV = false;  // a rewarded video was watched during customization
    bool hasLogMLEForCustomizeStep = false;  // the "Customizations" mini-level start was reported
    OnNextStepCallback onNextStep;
    Engine::Ref<Step> currentStep;  // the step being played
    int currentStepIndex = -1;
    int totalStepsInTransform = 0;  // steps left once the skipped ones are removed

    int CurrentStepIndex() const { return currentStepIndex; }
    /// The object after the current step among this object's children, or null.
    Engine::Transform* NextStepParent() const;
    Engine::Transform* CameraParent() const { return cameraParent.Get(); }
    Glimmora::StepLoader* StepLoader() const;
    Glimmora::DollVisualDataManager* DollVisualDataManager() const;

    void Awake() override;
    /// The level's start sequence.
    void Start() override;
    /// Developer keys (space: next step, "r": restart) and the inspection copy of the index.
    void Update() override;
    void OnDestroy() override;

    /// Ends the current step and begins the next one, whoever asks (the developer key, the customization navigation).
    void NextStep();
    /// The way a step finishes: ends `requester` and begins the next step, once per activation. A request from a
    /// step that is not current, or a second one from the same activation (a second press, full progress reported
    /// again), is ignored with a debug line, so it can never end the step after it.
    void NextStep(const Step& requester);
    /// Makes the step at `currentStepIndex` current and begins it.
    void PrepareStep();
    /// Removes the steps marked `skipStep` with their cameras, UIs and toggles; ends one frame later.
    Engine::Routine DestroySkippedSteps();
    /// Whether `object` belongs to a step (its object or its UI) that the level's start is about to remove unseen:
    /// the step is marked skipped and the skipped steps have not been removed yet.
    bool IsRemovedUnseen(const Engine::Transform& object) const;
    /// Starts the level's end.
    void ProceedToNextLevel();
    /// Adds a grade to `gradingSystem`.
    void RecordGrade(const std::shared_ptr<StepGrade>& grade);
    /// Shows or hides the world light's object.
    void SetStateOfWorldLight(bool state);
    /// 1 to 3 stars for the finished doll.
    int GetStarsRating() const;
    /// The step with its camera and UI (the children at the step's index).
    StepWrapper Wrap(Step* step) const;
    /// The camera object at the step's index under `cameraParent`.
    Engine::Transform* GetCamera(const Step* step) const;
    /// The UI object at the step's index under `stepUI`.
    Engine::Transform* GetUI(const Step* step) const;

    // Customization navigation.
    /// Passes over the main selection step once and begins the step after it.
    void NextStepForCustomize();
    /// Within the customization block, begins the previous step again.
    void PreviousStepForCustomize();
    /// Begins the previous step again.
    void GoBackLastStep();
    /// GoBackLastStep after `waitTime` seconds.
    void GoBackLastStepWithDelay(float waitTime);
    /// Begins the step after the customization block.
    void NextStepForSecondPart();
    /// Jumps over the customization block without beginning a step, when the level asks for it.
    void CheckSkipStepByStep();
    void OverrideCurrentStepIndex(int index);
    /// The step after the current one, or null.
    Step* GetNextStepScript() const;
    void ResetCustomize();

    // Developer operations.
    void SkipStepForDebug();
    void SkipLevelForDebug();
    /// Reloads the active scene at once.
    void Restart();

    /// The key flag of a level index and stage, as stored ("{level}_{stage}").
    static std::string KeyFlagName(int levelIndex, int stage);
    /// Today's date as the daily bonus stores it under "TodayDate".
    static std::string TodayDateText();

private:
    Engine::Routine StartSequence();
    Engine::Routine ProceedingToNextLevel();
    Engine::Routine GoBackLastStepAfter(float waitTime);
    /// The rest of NextStep once any key reward has been played.
    void EndCurrentAndAdvance();
    /// Counts the current step's key (flag and "KEYS" stored together) and plays the reward.
    void AwardKey(Step& step);
    Step* StepAt(int i) const;

    bool keyRewardPlaying = false;  // NextStep waits for the key's flight to end
    bool endRequested = false;      // the current step's activation has been asked to end
    bool levelEnding = false;       // the last step has ended; the level's end runs
    bool skippedStepsRemoved = false;  // the level's start has removed the steps it does not play
};

}  // namespace Glimmora
