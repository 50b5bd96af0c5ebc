#pragma once
// The base of every level step. The steps manager makes a step current (activates it and calls OnStepStart) and
// ends it (OnStepEnd) when the step asks for NextStep; the step reports progress through UpdateProgress.
#include "core/StepAccessories.h"
#include "core/StepGrade.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/UISlider.h"

#include <memory>

namespace Glimmora {

class StepsManager;

class Step : public Engine::Component {
public:
    Step();
    /// A copy gets its own grade object (a grade is never shared between two steps).
    Step(const Step& other);

    Engine::Ref<Engine::UI::Slider> progressSlider;  // set by the steps manager when the step begins; may be absent
    bool logMiniLevel = false;                       // reported to analytics as a mini-level
    bool HaveKay = false;                            // leaving the step awards a key (set by the step loader)
    bool skipStep = false;                           // not played in this level; removed before it begins
    bool skipIndicator = false;                      // left out of its stage's fragment count
    bool useCustomLightingOnStep = false;            // the world light is off while the step runs
    Engine::Ref<Engine::GameObject> customEnvironment;         // shown instead of the default environment
    Engine::Ref<Engine::GameObject> customFantasyEnvironment;  // its fantasy counterpart (read by derived steps)
    float delayBeforeEndingStep = 0.0f;              // seconds a derived step may wait before it ends
    bool exitOnProgressFinished = true;              // full progress advances to the next step
    std::shared_ptr<StepGrade> gradeInfo;            // replaced by a fresh grade each time the step begins
    StepAccessories accessories;
    int index = 0;                                   // 1-based stage of the template the step belongs to
    bool hasLogForMiniLevelStart = false;            // the mini-level start was reported in this level
    bool hasLogForMiniLevelEnd = false;              // the mini-level end was reported in this level

    /// Cache behind `stepsManager()`.
    static inline Engine::Ref<StepsManager> _stepsManager;
    /// The live steps manager (refilled from its instance when the cache is empty), or null.
    static StepsManager* stepsManager();

    /// The pause a derived step may wait before it ends.
    float Delay() const { return delayBeforeEndingStep; }

    // Overridable, in this order. Derived steps call the base version first.
    /// The step became current: fresh grade, accessories, light, mini-level start, environment.
    virtual void OnStepStart();
    /// The step is left: grade recorded, accessories, light, mini-level end, environment.
    virtual void OnStepEnd();
    /// A second end hook; nothing calls it.
    virtual void OnStepEnd2();
    /// Whether the mini-level counts as completed.
    virtual bool CheckMiniLevelPassFail();
    /// Full progress was reported: with `exitOnProgressFinished`, the next step begins.
    virtual void OnProgressFinished();

    /// Reports progress (clamped to 0..1, NaN as 0) to the grade, the slider and the progress events; full progress
    /// calls OnProgressFinished every time (the steps manager honours one request to move on per activation).
    void UpdateProgress(float progress);
    /// Full marks for this play.
    void PassGrade();
    /// No marks for this play.
    void FailGrade();
    /// Reports the end of the step's mini-level, at most once per level.
    void LogMiniLevel();
};

}  // namespace Glimmora
