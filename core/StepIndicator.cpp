/*
 * Chooses how a marker looks from the step or stage the manager is at, on each next-step event and
 * on enabling. Group markers match the current step's name and remember their progress in a pair
 * of active and done flags, while clean-up markers compare indices afresh each time. Both ways end
 * in one of three methods that set background, icon and scale together.
 */
#include "core/StepIndicator.h"

#include "core/Step.h"
#include "core/StepsManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace Glimmora {

namespace {

// Compared exactly with the names of the step objects, so renaming a step there without changing
// these lists stops its marker from following it.
constexpr std::array<std::string_view, 13> kRepairSteps = {
    "FixHead",     "FixRightArm",      "FixRightUpperArm", "FixRightForeArm", "FixLeftArm",
    "FixLeftUpperArm", "FixLeftForeArm", "FixRightLeg",   "FixRightUpperLeg", "FixRightLowerLeg",
    "FixLeftLeg",  "FixLeftUpperLeg",  "FixLeftLowerLeg"};
constexpr std::array<std::string_view, 4> kCustomizeSteps = {"CustomizeHair", "CustomizeTop", "CustomizeShoe",
                                                             "CustomizeJewelry"};
constexpr std::string_view kPosingStep = "NewPosing";
constexpr std::string_view kDollBoxStep = "Box";

template <size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void StepIndicator::Awake() {
    FindImages();
    if (StepsManager* manager = StepsManager::instance.Get())
        manager->onNextStep.Add(this, &StepIndicator::UpdateStepUIState);
}

void StepIndicator::OnEnable() { UpdateStepUIState(); }

void StepIndicator::FindImages() {
    // Only unset references are looked up, so images assigned beforehand stay and repeated calls
    // are harmless.
    if (!imageRef) imageRef = GetGameObject()->GetComponent<Engine::UI::Image>();
    if (!iconRef)
        if (Engine::Transform* first = GetTransform()->GetChild(0))
            iconRef = first->GetGameObject()->GetComponent<Engine::UI::Image>();
}

void StepIndicator::UpdateStepUIState() {
    const StepsManager* manager = StepsManager::instance.Get();
    const Step* step = manager ? manager->currentStep.Get() : nullptr;
    const std::string name = step ? step->GetName() : std::string();
    // The first flag set decides the kind of marker; with none set it is a clean-up marker.
    if (fixDollStep) {
        UpdateGroup(IsOneOf(name, kRepairSteps), fixDollIsActive, fixDollIsDone);
    } else if (customizeStep) {
        UpdateGroup(IsOneOf(name, kCustomizeSteps), customizeIsActive, customizeIsDone);
    } else if (posingStep) {
        UpdateGroup(name == kPosingStep, posingIsActive, posingIsDone);
    } else if (dollBoxStep) {
        UpdateGroup(name == kDollBoxStep, dollBoxIsActive, dollBoxIsDone);
    } else {
        // A clean-up marker follows the stage the manager is in, counted as the level's list counts them.
        const int stage = manager ? manager->entreeStepCount : -1;
        // At stage 2, index 1 is done, 2 is current and 3 is still to come. Without a manager the
        // stage is -1, so indices from 0 up are to come.
        if (entreeIndex < stage)
            ActivateDoneSprite();
        else if (entreeIndex == stage)
            ActivateCurrentSprite();
        else
            ActivateFutureSprite();
    }
}

void StepIndicator::UpdateGroup(bool matches, bool& active, bool& done) {
    // Done is final: a later step of the same group does not make the marker current again.
    if (done) return;
    if (matches) {
        if (!active) {
            active = true;
            ActivateCurrentSprite();
        }
        return;
    }
    // The first update without a match after an active one finishes the group: FixHead makes the
    // repair marker current, FixLeftArm leaves it so, and Box turns it done.
    if (active) {
        active = false;
        done = true;
        ActivateDoneSprite();
    } else {
        ActivateFutureSprite();
    }
}

void StepIndicator::ActivateCurrentSprite() {
    if (Engine::UI::Image* image = imageRef.Get()) image->sprite = currentStepSprite;
    if (Engine::UI::Image* icon = iconRef.Get(); icon && stepIconSprite) icon->sprite = stepIconSprite;
    GetTransform()->SetLocalScale(Engine::Vector3(kCurrentScale));
}

void StepIndicator::ActivateDoneSprite() {
    if (Engine::UI::Image* image = imageRef.Get()) image->sprite = doneStepSprite;
    // The tick replaces only the shown icon; stepIconSprite keeps the step's own, which the other
    // two states put back.
    if (Engine::UI::Image* icon = iconRef.Get()) icon->sprite = tickIconSprite;
    GetTransform()->SetLocalScale(Engine::Vector3(1.0f));
}

void StepIndicator::ActivateFutureSprite() {
    if (Engine::UI::Image* image = imageRef.Get()) image->sprite = futureStepSprite;
    if (Engine::UI::Image* icon = iconRef.Get(); icon && stepIconSprite) icon->sprite = stepIconSprite;
    GetTransform()->SetLocalScale(Engine::Vector3(1.0f));
}

void StepIndicator::SetStepIndicatorSprites(Engine::Sprite* iconSprite) {
    stepIconSprite = iconSprite;
    if (!iconSprite) return;
    // Looked up here too, so the icon can be set before Awake has run.
    FindImages();
    if (Engine::UI::Image* icon = iconRef.Get()) icon->sprite = iconSprite;
}

}  // namespace Glimmora
