/*
 * Runs one play of the posing step as a chain of coroutines. OnStepStart resets the run state and
 * starts StartRoutine, which sets up slider 0 after a pause. While raycastMovement is on, Update
 * feeds drags to the slider, and the slider's value event comes back through CheckSliderValue,
 * which drives the pose animation. A full slider starts FinishedSliderRoutine, which sets up the
 * next one or ends in FinishPosing. The flags sliderFinished and raycastMovement keep input out
 * between sliders.
 */
#include "modes/NewPosing.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "core/StepsManager.h"
#include "doll/DollAnim.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <cmath>

namespace Glimmora {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Zero-based, and 0 when there is no current level. Animator triggers and the log count from 1, so
// pose 0 here is "pose1" there.
int SelectedPose() {
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    return level ? static_cast<int>(level->selectPose) : 0;
}

}  // namespace

void NewPosing::Awake() {
    Step::Awake();
    if (Engine::UI::Slider* s = slider.Get()) valueSubscription = s->onValueChanged.Add(this, &NewPosing::CheckSliderValue);
}

int NewPosing::SliderCount() const { return poseProfile ? static_cast<int>(poseProfile->poseData.size()) : 0; }

const PoseProfile* NewPosing::FindPoseProfile() const {
    const DataContainer* container = DataContainer::instance.Get();
    const int pose = SelectedPose();
    const PoseProfile* profile = nullptr;
    if (container && pose >= 0 && pose < static_cast<int>(container->poseProfiles.size()))
        profile = container->poseProfiles[static_cast<size_t>(pose)].Get();
    if (!profile || profile->poseData.empty()) {
        // A level whose pose has no sliders is posed as it stands rather than left waiting for a slider.
        Engine::Log::Warning(fmt::format("NewPosing: pose {} has no slider data; the posing ends at once", pose + 1));
        return nullptr;
    }
    return profile;
}

// The profile is looked up first because SliderCount, and with it the size of sliderStates,
// depends on it.
void NewPosing::OnStepStart() {
    Step::OnStepStart();
    poseProfile = FindPoseProfile();
    SetShown(nextButton, false);
    if (DollAnim* doll = DollAnim::instance.Get()) {
        if (Engine::Animator* parent = doll->ParentCharAnim(); parent && parent->Enabled() == Enabled()) {
            // Remembers that this step switched the parent animator off, so OnStepEnd switches it
            // back on only in that case.
            manipulatedParentAnim = true;
            doll->TurnOffParentAnimator();
        }
    }
    sliderStates.assign(static_cast<size_t>(SliderCount()), false);
    currentActiveSlider = 0;
    sliderFinished = false;
    raycastMovement = false;
    drag.isActicated = false;
    if (Engine::Animator* animator = anim.Get()) {
        animator->ResetTrigger("Wiggle");
        animator->SetTrigger("restart");
        animator->SetTrigger(fmt::format("pose{}", SelectedPose() + 1));
    }
    SetShown(sliderComponents, false);
    StartCoroutine(StartRoutine());
}

void NewPosing::OnStepEnd() {
    Step::OnStepEnd();
    raycastMovement = false;
    if (manipulatedParentAnim) {
        manipulatedParentAnim = false;
        if (DollAnim* doll = DollAnim::instance.Get()) doll->TurnOnParentAnimator();
    }
}

Engine::Routine NewPosing::StartRoutine() {
    co_await Engine::WaitSeconds(startWaitTime);
    // Without a usable pose there is no slider data to index, so the step goes straight to its
    // ending after the start pause.
    if (SliderCount() == 0) {
        co_await FinishPosing();
        co_return;
    }
    ToggleActiveSlider(0);
    SetUpSliderAt(0);
}

// Needs a profile and an index below SliderCount, as neither is checked here.
void NewPosing::SetUpSliderAt(int index) {
    const PoseData& data = poseProfile->poseData[static_cast<size_t>(index)];
    SetupSlider(data.sliderStartPos, data.sliderEndPos, data.quickFinishValue);
}

void NewPosing::SetupSlider(const Engine::Vector3& startPos, const Engine::Vector3& endPos, float quickFinish) {
    quickFinishValue = quickFinish;
    SetShown(tutorialParent, true);
    currentValue = 0.0f;
    const float laid = LimbRepair::SetUpGuideSlider(
        {sliderParent.Get(), endPoint.Get(), sliderComponents.Get(), sliderAreaImage.Get(), slider.Get()}, startPos,
        endPos, sliderRect);
    if (sliderParent && endPoint) distance = laid;
    GetDirectionOfSlider();
    raycastMovement = true;
}

// The larger of the two components wins. An offset of (3, 1) gives right, (1, -3) gives down and
// (-2, 2) gives left, since a tie goes to the horizontal. When a reference is missing or the ends
// coincide in x and y, the flags keep their earlier values.
void NewPosing::GetDirectionOfSlider() {
    drag.isActicated = false;
    const Engine::RectTransform* parent = sliderParent.Get();
    const Engine::RectTransform* end = endPoint.Get();
    if (!parent || !end) return;
    const Engine::Vector3 toEnd = end->LocalPosition() - parent->LocalPosition();
    if (glm::length(toEnd) <= 0.0f) return;
    const Engine::Vector3 direction = glm::normalize(toEnd);
    const float x = direction.x;
    const float y = direction.y;
    if (x == 0.0f && y == 0.0f) return;
    left = right = up = down = false;
    // A slider straight up or down takes drags its own way, not the way of the slider before it.
    if (x == 0.0f)
        (y > 0.0f ? up : down) = true;
    else if (x > 0.0f && y > 0.0f)
        (x < y ? up : right) = true;
    else if (x > 0.0f)
        (x < -y ? down : right) = true;
    else if (y > 0.0f)
        (y > -x ? up : left) = true;
    else
        (x > y ? down : left) = true;
}

void NewPosing::Update() {
    if (raycastMovement) RaycastSliderMovement();
}

void NewPosing::RaycastSliderMovement() {
    if (sliderFinished) return;
    drag.Read({left, right, up, down}, slider.Get(), sliderDragSpeed);
}

void NewPosing::CheckSliderValue(float value) {
    if (sliderFinished) return;
    SetShown(tutorialParent, false);
    const LimbRepair::SliderMove move =
        LimbRepair::TakeSliderValue(slider.Get(), value, value, currentValue, quickFinishValue, sliderFinished);
    // A refused value must touch neither the fill nor the animation, so both keep showing
    // currentValue.
    if (move == LimbRepair::SliderMove::Refused) return;
    if (move == LimbRepair::SliderMove::Finished) StartCoroutine(FinishedSliderRoutine());
    // The area empties as the slider fills: a value of 0.25 leaves 0.75 of it. The slider at index
    // 0 drives the animator's "motionTime1".
    if (Engine::UI::Image* area = sliderAreaImage.Get()) area->SetFillAmount(1.0f - currentValue);
    if (Engine::Animator* animator = anim.Get())
        animator->SetFloat(fmt::format("motionTime{}", currentActiveSlider + 1), currentValue);
}

Engine::Routine NewPosing::FinishedSliderRoutine() {
    raycastMovement = false;
    LimbRepair::CelebrateSlider(true, sliderComponents,
                                endPoint ? std::optional<Engine::Vector3>(endPoint->LocalPosition()) : std::nullopt);
    co_await Engine::WaitSeconds(1.0f);
    // With three sliders, indices 0 and 1 lead on to the next one and index 2 falls through to the
    // ending.
    if (currentActiveSlider < SliderCount() - 1) {
        ToggleActiveSlider(currentActiveSlider + 1);
        SetUpSliderAt(currentActiveSlider);
        // Cleared only after the next slider is set up, so CheckSliderValue ignores any value
        // event raised during the set-up. After the last slider it stays true and blocks further
        // drags.
        sliderFinished = false;
        co_return;
    }
    co_await FinishPosing();
}

Engine::Routine NewPosing::FinishPosing() {
    // The callback holds a handle instead of a bare pointer, so it does nothing if the step is
    // gone by the time it runs.
    Engine::Ref<NewPosing> self(this);
    co_await LimbRepair::HandOver(Engine::Ref<Step>(this), finishWaitTime, [self] {
        if (NewPosing* step = self.Get()) step->NextStepButton();
    });
}

void NewPosing::ToggleActiveSlider(int index) {
    if (index < 0 || index >= static_cast<int>(sliderStates.size())) return;
    sliderStates.assign(sliderStates.size(), false);
    sliderStates[static_cast<size_t>(index)] = true;
    currentActiveSlider = index;
}

void NewPosing::PlayConfetti() {
    for (const auto& effect : confettiFX) SetShown(effect, true);
}

void NewPosing::NextStepButton() {
    if (StepsManager* manager = stepsManager()) manager->NextStep(*this);
}

}  // namespace Glimmora
