/*
 * Drives a bent limb back to its good pose through a queue of sliders. SetupRotation must store
 * the good and broken angles first; OnStepStart then picks the pose profile and sizes sliderStates
 * from it, and OpeningSequence arms slider 0. Drags move the slider, whose change event runs
 * CheckSliderValue, which bends the bone and reports progress. A finished slider starts
 * FinishSequence, which arms the next one or goes through FinishLimb to NextStep. The flag
 * sliderFinished blocks both the input and the change handler between sliders.
 */
#include "minigames/FixingBodyPart_DragPoint.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "core/StepsManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Glimmora {

using Engine::Vector3;
using LimbRepair::SetShown;

FixingBodyPart_DragPoint::FixingBodyPart_DragPoint() {
    // The grade follows the sliders; the step itself decides when it ends (after its finish sequence).
    exitOnProgressFinished = false;
}

void FixingBodyPart_DragPoint::SetupRotation(const Vector3& rotationOffset, std::optional<Vector3> secondRotationOffset) {
    // Read while the limb is still straight; afterwards the bent angles would be stored as the
    // good ones.
    if (Engine::Transform* bone = targetRig.Get()) originalRigRotation = bone->LocalEulerAngles();
    targetRigRotation = rotationOffset;
    if (!secondRotationOffset) return;
    if (Engine::Transform* bone = secondRig.Get()) originalSecondRigRotation = bone->LocalEulerAngles();
    targetSecondRigRotation = *secondRotationOffset;
}

void FixingBodyPart_DragPoint::Awake() {
    Step::Awake();
    // Subscribed once for the object's life: the slider belongs to this step alone.
    if (Engine::UI::Slider* s = slider.Get())
        valueSubscription = s->onValueChanged.Add(this, &FixingBodyPart_DragPoint::CheckSliderValue);
}

const std::vector<BodyPartsSliderPoseData>& FixingBodyPart_DragPoint::ListOf(
    std::vector<BodyPartsSliderPoseData> BodyPartsPoseProfile::*member) const {
    // Static, so the reference returned without a profile stays valid after the call.
    static const std::vector<BodyPartsSliderPoseData> kNone;
    return poseProfile ? poseProfile->*member : kNone;
}

void FixingBodyPart_DragPoint::OnStepStart() {
    Step::OnStepStart();
    leaving = false;
    sliderFinished = false;
    raycastMovement = false;
    currentActiveSlider = 0;
    poseProfile = nullptr;
    const DataContainer* container = DataContainer::instance.Get();
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    // The pose's number is the index into the profile list, and no level means index 0. An index
    // outside the list leaves poseProfile null; the warning prints it counted from 1, so index 2
    // reads as 3.
    const int pose = level ? static_cast<int>(level->bodyPartsPose) : 0;
    if (container && pose >= 0 && pose < static_cast<int>(container->bodyPartsPoseProfiles.size()))
        poseProfile = container->bodyPartsPoseProfiles[static_cast<size_t>(pose)].Get();
    if (!poseProfile)
        Engine::Log::Warning(fmt::format("{}: no limb pose profile {}; the repair has no sliders", GetName(), pose + 1));
    // Needs poseProfile already chosen, because the limb's list is read through it. Without a
    // profile the list is empty, SliderCount is 0 and OpeningSequence goes straight to the finish.
    InitializeSliderStates();
    SetShown(sliderComponents, false);
    SetShown(tutorialParent, true);
    SetShown(fixTheDollLabel, true);
    StartCoroutine(OpeningSequence());
}

Engine::Routine FixingBodyPart_DragPoint::OpeningSequence() {
    co_await Engine::WaitSeconds(startWaitTime);
    if (SliderCount() == 0) {
        // Nothing to straighten: the limb is as good as repaired, so the level goes on through the usual finish.
        SetShown(tutorialParent, false);
        UpdateProgress(1.0f);
        co_await FinishLimb();
        co_return;
    }
    // Sets currentActiveSlider, which SetupSlider uses to pick its entry, so it must come first.
    ToggleActiveSlider(0);
    SetupSlider();
}

void FixingBodyPart_DragPoint::SetupSliderFrom(const std::vector<BodyPartsSliderPoseData>& list) {
    if (currentActiveSlider < 0 || currentActiveSlider >= static_cast<int>(list.size())) return;
    const BodyPartsSliderPoseData& data = list[static_cast<size_t>(currentActiveSlider)];
    SetupSlider(data.sliderStartPos, data.sliderEndPos, data.quickFinishValue);
}

void FixingBodyPart_DragPoint::SetupSlider(const Vector3& start, const Vector3& end, float quickFinish) {
    quickFinishValue = quickFinish;
    currentValue = 0.0f;
    const float laid = LimbRepair::SetUpGuideSlider(
        {sliderParent.Get(), endPoint.Get(), sliderComponents.Get(), sliderAreaImage.Get(), slider.Get()}, start, end,
        sliderRect);
    if (sliderParent && endPoint) distance = laid;
    // The direction is measured from the positions just laid out, so this follows
    // SetUpGuideSlider; the input opens last.
    GetDirectionOfSlider();
    raycastMovement = true;
}

void FixingBodyPart_DragPoint::GetDirectionOfSlider() {
    drag.isActicated = false;
    const Engine::RectTransform* parent = sliderParent.Get();
    const Engine::RectTransform* marker = endPoint.Get();
    if (!parent || !marker) return;
    // Measured from the slider's start: the finger is asked to move the way the drawn track runs.
    const Vector3 toEnd = marker->LocalPosition() - parent->LocalPosition();
    const float length = glm::length(toEnd);
    if (!(length > 0.0f)) return;
    const Vector3 d = toEnd / length;
    if (d.x == 0.0f) return;
    left = right = up = down = false;
    // The longer axis wins and a tie counts as horizontal. A track of (30, -40) has length 50 and
    // direction (0.6, -0.8), so down is set. Two points in the same place have already returned
    // above with the old flags kept.
    if (std::fabs(d.y) > std::fabs(d.x))
        (d.y > 0.0f ? up : down) = true;
    else
        (d.x > 0.0f ? right : left) = true;
}

void FixingBodyPart_DragPoint::Update() {
    if (raycastMovement) RaycastSliderMovement();
}

void FixingBodyPart_DragPoint::RaycastSliderMovement() {
    if (sliderFinished) return;
    drag.Read({left, right, up, down}, slider.Get(), sliderDragSpeed);
}

void FixingBodyPart_DragPoint::CheckSliderValue(float value) {
    if (sliderFinished) return;
    SetShown(tutorialParent, false);
    Engine::UI::Slider* s = slider.Get();
    const LimbRepair::SliderMove move = LimbRepair::TakeSliderValue(s, value, s ? s->Value() : value, currentValue,
                                                                    quickFinishValue, sliderFinished);
    if (move == LimbRepair::SliderMove::Refused) return;
    // No return here: the finishing value still has to bend the bone and count as progress below.
    // FinishSequence waits a second before it changes currentActiveSlider, so those lines still
    // work on this slider.
    if (move == LimbRepair::SliderMove::Finished) StartCoroutine(FinishSequence());
    if (Engine::UI::Image* area = sliderAreaImage.Get()) area->SetFillAmount(1.0f - currentValue);
    const float t = std::clamp(currentValue, 0.0f, 1.0f);
    const bool second = currentActiveSlider != 0;
    Engine::Transform* bone = (second ? secondRig : targetRig).Get();
    const Vector3& good = second ? originalSecondRigRotation : originalRigRotation;
    const Vector3& broken = second ? targetSecondRigRotation : targetRigRotation;
    // From the first accepted change on, x and y are those of the good pose and z alone follows
    // the slider. A missing bone is skipped while progress still counts.
    if (bone) bone->SetLocalEulerAngles({good.x, good.y, LimbRepair::Bend(broken.z, good.z, t)});
    ReportProgress();
}

void FixingBodyPart_DragPoint::ReportProgress() {
    const int count = SliderCount();
    if (count == 0) return;
    // With two sliders, the second at 0.5 gives (1 + 0.5) / 2 = 0.75.
    UpdateProgress((static_cast<float>(currentActiveSlider) + currentValue) / static_cast<float>(count));
}

Engine::Routine FixingBodyPart_DragPoint::FinishSequence() {
    raycastMovement = false;
    LimbRepair::CelebrateSlider(false, sliderComponents,
                                endPoint ? std::optional<Vector3>(endPoint->LocalPosition()) : std::nullopt);
    co_await Engine::WaitSeconds(1.0f);
    if (currentActiveSlider < SliderCount() - 1) {
        ToggleActiveSlider(currentActiveSlider + 1);
        SetupSlider();  // reset to 0 while still finished, so the reset bends no bone
        sliderFinished = false;
        co_return;
    }
    co_await FinishLimb();
}

Engine::Routine FixingBodyPart_DragPoint::FinishLimb() {
    Engine::Ref<FixingBodyPart_DragPoint> self(this);
    co_await LimbRepair::HandOver(Engine::Ref<Step>(this), finishWaitTime, [self] {
        if (FixingBodyPart_DragPoint* step = self.Get()) step->NextStep();
    });
}

// An index outside the list leaves currentActiveSlider alone, and the vector keeps its size, which
// SliderCount reports.
void FixingBodyPart_DragPoint::ToggleActiveSlider(int index) {
    const bool inside = index >= 0 && index < static_cast<int>(sliderStates.size());
    sliderStates.assign(sliderStates.size(), false);
    if (!inside) return;
    sliderStates[static_cast<size_t>(index)] = true;
    currentActiveSlider = index;
}

bool FixingBodyPart_DragPoint::CannotEnableAnim() const {
    const StepsManager* manager = StepsManager::instance.Get();
    return manager && LimbRepair::IsRepairStep(manager->GetNextStepScript());
}

void FixingBodyPart_DragPoint::NextStep() {
    // A second call would ask for the next step twice, so leaving stays set until the next
    // OnStepStart.
    if (leaving) return;
    leaving = true;
    // The exact stored angles replace whatever the last Bend gave, before the animator may take
    // the bones over.
    if (Engine::Transform* bone = targetRig.Get()) bone->SetLocalEulerAngles(originalRigRotation);
    if (Engine::Transform* bone = secondRig.Get()) bone->SetLocalEulerAngles(originalSecondRigRotation);
    // An enabled animator could overwrite the broken pose of a repair that follows, so it stays
    // off until the last repair in a row.
    if (!CannotEnableAnim())
        if (Engine::Animator* animator = dollRefAnim.Get()) animator->SetEnabled(true);
    if (StepsManager* manager = stepsManager()) manager->NextStep(*this);
}

void FixingRightArm::InitializeSliderStates() { sliderStates.assign(SliderData().size(), false); }
void FixingLeftArm::InitializeSliderStates() { sliderStates.assign(SliderData().size(), false); }
void FixingRightLeg::InitializeSliderStates() { sliderStates.assign(SliderData().size(), false); }
void FixingLeftLeg::InitializeSliderStates() { sliderStates.assign(SliderData().size(), false); }

}  // namespace Glimmora
