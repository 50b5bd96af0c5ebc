/*
 * Runs the shared part of a step's life: a start that sets up grade, accessories, light, analytics
 * and environment, and an end that hands the grade to the manager's grading and undoes the light
 * and environment changes. Between the two, progress flows through UpdateProgress into the grade
 * and, once full, into a request for the next step. Customization steps share one mini-level
 * report, coordinated through a flag and an index range on the steps manager; other steps report
 * under their own names.
 */
#include "core/Step.h"

#include "core/EnvironmentManager.h"
#include "core/GameManager.h"
#include "core/StepsManager.h"
#include "services/Brannic_Kestrova.h"
#include "services/HapticManager.h"

namespace Glimmora {

namespace {

constexpr const char* kCustomizationsMiniLevel = "Customizations";

/// Mini-levels are reported only while a normal (not fantasy) variant of a level is played.
bool MiniLevelsReported() {
    // A true result also proves that the game manager exists, so the reporting code uses it
    // without a further check.
    auto* gameManager = GameManager::instance.Get();
    return gameManager && !gameManager->GetFantasyLevelState();
}

}  // namespace

Step::Step() : gradeInfo(std::make_shared<StepGrade>()) {}

// The grade is copied by value; sharing the pointer would let one step's progress change the
// other's grade. The copied grade still refers to the source step until OnStepStart replaces it.
Step::Step(const Step& other)
    : Engine::Component(other),
      progressSlider(other.progressSlider),
      logMiniLevel(other.logMiniLevel),
      HaveKay(other.HaveKay),
      skipStep(other.skipStep),
      skipIndicator(other.skipIndicator),
      useCustomLightingOnStep(other.useCustomLightingOnStep),
      customEnvironment(other.customEnvironment),
      customFantasyEnvironment(other.customFantasyEnvironment),
      delayBeforeEndingStep(other.delayBeforeEndingStep),
      exitOnProgressFinished(other.exitOnProgressFinished),
      gradeInfo(std::make_shared<StepGrade>(other.gradeInfo ? *other.gradeInfo : StepGrade())),
      accessories(other.accessories),
      index(other.index),
      hasLogForMiniLevelStart(other.hasLogForMiniLevelStart),
      hasLogForMiniLevelEnd(other.hasLogForMiniLevelEnd) {}

StepsManager* Step::stepsManager() {
    // The cache is static, so all steps share it; it is refilled whenever the cached manager is
    // gone.
    if (!_stepsManager.Get()) _stepsManager = StepsManager::instance;
    return _stepsManager.Get();
}

void Step::OnStepStart() {
    // The old grade supplies its authored settings before it is replaced. The grading list may
    // still hold the old object, so a replay leaves that earlier result untouched.
    gradeInfo = std::make_shared<StepGrade>(gradeInfo.get(), this);
    accessories.OnEnter();
    auto* manager = stepsManager();
    if (useCustomLightingOnStep && manager) manager->SetStateOfWorldLight(false);

    if (logMiniLevel && MiniLevelsReported() && !hasLogForMiniLevelStart) {
        auto* gameManager = GameManager::instance.Get();
        auto* analytics = Brannic_Kestrova::instance.Get();
        const int position = GetTransform()->GetSiblingIndex();
        // Both ends belong to the range: with indices 4 and 7, the siblings at 4, 5, 6 and 7 count
        // as customization.
        const bool inCustomization = manager && position >= manager->customizeStepStartIndex &&
                                     position <= manager->customizeStepEndIndex;
        if (!inCustomization) {
            if (analytics) analytics->MiniLevelStarted(gameManager->missionID, gameManager->miniMissionID, GetName());
        } else if (!manager->hasLogMLEForCustomizeStep) {
            if (analytics)
                analytics->MiniLevelStarted(gameManager->missionID, gameManager->miniMissionID,
                                            kCustomizationsMiniLevel);
            // Set on the manager, not the step, so later customization steps do not start the
            // shared mini-level again.
            manager->hasLogMLEForCustomizeStep = true;
        }
        hasLogForMiniLevelStart = true;
    }

    if (auto* environment = customEnvironment.Get()) {
        if (auto* environments = EnvironmentManager::instance.Get()) environments->DisableDefaultEnvironment();
        environment->SetActive(true);
    }
}

void Step::OnStepEnd() {
    // Must precede Add, which judges the grade by its value and overwrites its status.
    if (gradeInfo->autoPass) gradeInfo->Pass();
    auto* manager = stepsManager();
    if (manager) manager->gradingSystem.Add(gradeInfo);
    if (auto* haptics = HapticManager::instance.Get()) haptics->StopContinousHaptic();
    accessories.OnExit();
    if (useCustomLightingOnStep && manager) manager->SetStateOfWorldLight(true);

    const int position = GetTransform()->GetSiblingIndex();
    const bool inCustomization =
        manager && position >= manager->customizeStepStartIndex && position <= manager->customizeStepEndIndex;
    // Within the range only the step at the end index reports, and only if the manager's current
    // index has reached it.
    if (!inCustomization) {
        LogMiniLevel();
    } else if (position == manager->customizeStepEndIndex && manager->currentStepIndex >= position &&
               logMiniLevel && MiniLevelsReported() && !hasLogForMiniLevelEnd) {
        auto* gameManager = GameManager::instance.Get();
        if (auto* analytics = Brannic_Kestrova::instance.Get()) {
            if (CheckMiniLevelPassFail())
                analytics->MiniLevelCompleted(gameManager->missionID, gameManager->miniMissionID,
                                              kCustomizationsMiniLevel);
            else
                analytics->MiniLevelFailed(gameManager->missionID, gameManager->miniMissionID,
                                           kCustomizationsMiniLevel);
        }
        // Called after the report, so that the report carries the ids as they were during the
        // mini-level; it runs even without analytics.
        gameManager->UpdateMiniMissionID(true, false);
        hasLogForMiniLevelEnd = true;
    }

    if (auto* environment = customEnvironment.Get()) {
        if (auto* environments = EnvironmentManager::instance.Get()) environments->EnableDefaultEnvironment();
        environment->SetActive(false);
    }
}

void Step::OnStepEnd2() {}

bool Step::CheckMiniLevelPassFail() { return true; }

void Step::OnProgressFinished() {
    if (!exitOnProgressFinished) return;
    if (auto* manager = stepsManager()) manager->NextStep(*this);
}

void Step::UpdateProgress(float progress) {
    // Clamping comes first, so 1.2 counts as full progress and NaN as none.
    progress = GradeValue(progress);
    // Stored before OnProgressFinished, since moving on can end the step and record this grade.
    gradeInfo->value = progress;
    if (auto* slider = progressSlider.Get()) slider->SetValue(progress);
    if (progress >= 1.0f) OnProgressFinished();
    accessories.OnProgress(progress);
}

void Step::PassGrade() { gradeInfo->Pass(); }

void Step::FailGrade() { gradeInfo->Fail(); }

void Step::LogMiniLevel() {
    if (!logMiniLevel || !MiniLevelsReported() || hasLogForMiniLevelEnd) return;
    auto* gameManager = GameManager::instance.Get();
    if (auto* analytics = Brannic_Kestrova::instance.Get()) {
        if (CheckMiniLevelPassFail())
            analytics->MiniLevelCompleted(gameManager->missionID, gameManager->miniMissionID, GetName());
        else
            analytics->MiniLevelFailed(gameManager->missionID, gameManager->miniMissionID, GetName());
    }
    gameManager->UpdateMiniMissionID(true, false);
    hasLogForMiniLevelEnd = true;
}

}  // namespace Glimmora
