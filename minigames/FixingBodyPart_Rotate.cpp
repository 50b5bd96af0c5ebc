/*
 * Lets the player turn one bone back to its good angles by filling a slider. SetupRotation stores
 * the good and broken angles; OnStepStart then leads through OpeningSequence to SetupSlider, which
 * turns the guide to the side the bone must go and opens the input. A slider change runs
 * CheckSliderValue, which poses the bone from currentValue and starts FinishSequence when the
 * slider is finished. That arms another slider if one is left, or hands over to NextStep, which
 * restores the good angles and moves on.
 */
#include "minigames/FixingBodyPart_Rotate.h"

#include "core/StepsManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <cmath>

namespace Glimmora {

using Engine::Vector3;
using LimbRepair::SetShown;

FixingBodyPart_Rotate::FixingBodyPart_Rotate() {
    // The grade follows the slider; the step itself decides when it ends (after its finish sequence).
    exitOnProgressFinished = false;
}

void FixingBodyPart_Rotate::SetupRotation(float rotationOffset) {
    if (Engine::Transform* bone = targetRig.Get()) originalRigRotation = bone->LocalEulerAngles();
    Vector3 offset{0.0f};
    // One axis takes the offset, z before y before x; with no flag set the broken pose equals the
    // good one. The offset is relative here: a good z of 10 with offset 35 gives a broken z of 45.
    if (rotateOnZAxis)
        offset.z = rotationOffset;
    else if (rotateOnYAxis)
        offset.y = rotationOffset;
    else if (rotateOnXAxis)
        offset.x = rotationOffset;
    targetRigRotation = originalRigRotation + offset;
}

void HeadFixing::SetupRotation(float rotationOffset) {
    FixingBodyPart_Rotate::SetupRotation(rotationOffset);
    // For a y turn the offset is the absolute broken angle, not an addition: with a good y of 10
    // and offset 35, the base gives 45 and this sets 35. The z test follows the base's order, in
    // which z wins.
    if (rotateOnYAxis && !rotateOnZAxis) targetRigRotation.y = rotationOffset;
}

void FixingBodyPart_Rotate::Awake() {
    Step::Awake();
    if (Engine::UI::Slider* s = slider.Get())
        valueSubscription = s->onValueChanged.Add(this, &FixingBodyPart_Rotate::CheckSliderValue);
}

Engine::RectTransform* FixingBodyPart_Rotate::SliderStart() const {
    const Engine::UI::Slider* s = slider.Get();
    // The slider's parent marks the start of the track; a null parent or one of another type makes
    // the cast return null, which callers check.
    Engine::Transform* parent = s ? s->GetTransform()->Parent() : nullptr;
    return dynamic_cast<Engine::RectTransform*>(parent);
}

void FixingBodyPart_Rotate::OnStepStart() {
    Step::OnStepStart();
    leaving = false;
    sliderFinished = false;
    raycastMovement = false;
    currentActiveSlider = 0;
    SetShown(sliderComponents, false);
    SetShown(fixTheDollLabel, true);
    StartCoroutine(OpeningSequence());
}

Engine::Routine FixingBodyPart_Rotate::OpeningSequence() {
    co_await Engine::WaitSeconds(startWaitTime);
    ToggleActiveSlider(0);
    SetupSlider();
}

void FixingBodyPart_Rotate::SetupSlider() {
    SetShown(tutorialParent, true);
    SetShown(sliderComponents, true);
    // Swapping the two points reverses the track, and moving the start carries the slider along,
    // as it is its child. The start's position is copied first because the next line overwrites
    // it.
    auto mirror = [this](bool alsoY) {
        if (Engine::GameObject* hint = tutorialParent.Get()) {
            Vector3 scale = hint->GetTransform()->LocalScale();
            scale.x = -scale.x;
            if (alsoY) scale.y = -scale.y;
            hint->GetTransform()->SetLocalScale(scale);
        }
        Engine::RectTransform* start = SliderStart();
        Engine::RectTransform* end = endPoint.Get();
        if (start && end) {
            const Vector3 at = start->LocalPosition();
            start->SetLocalPosition(end->LocalPosition());
            end->SetLocalPosition(at);
        }
    };
    const Vector3& broken = targetRigRotation;
    const Vector3& good = originalRigRotation;
    if (rotateOnYAxis) {
        // For y, broken 30 against good 0 mirrors when isInversedRotation is off, broken -30
        // mirrors when it is on, and equal angles leave the layout alone.
        if ((broken.y > good.y && !isInversedRotation) || (broken.y < good.y && isInversedRotation)) mirror(false);
    } else if (rotateOnZAxis) {
        if (broken.z > good.z && !isInversedRotation) mirror(true);
    }
    currentValue = 0.0f;
    if (Engine::UI::Slider* s = slider.Get()) {
        // Set without notifying, so the reset does not reach CheckSliderValue, which would hide
        // the hint just shown.
        s->SetValueWithoutNotify(0.0f);
        s->SetInteractable(true);
    }
    // Comes after the swap, since the direction is read from the two points: a track from x -100
    // to 100, once mirrored, asks for left instead of right.
    GetDirectionOfSlider();
    raycastMovement = true;
}

void FixingBodyPart_Rotate::GetDirectionOfSlider() {
    drag.isActicated = false;
    const Engine::RectTransform* start = SliderStart();
    const Engine::RectTransform* end = endPoint.Get();
    if (!start || !end) return;
    const Vector3 toEnd = end->LocalPosition() - start->LocalPosition();
    const float length = glm::length(toEnd);
    if (!(length > 0.0f)) return;
    const Vector3 d = toEnd / length;
    left = right = up = down = false;
    if (std::fabs(d.y) > std::fabs(d.x))
        (d.y > 0.0f ? up : down) = true;
    else
        (d.x >= 0.0f ? right : left) = true;
}

void FixingBodyPart_Rotate::Update() {
    if (raycastMovement) RaycastSliderMovement();
}

void FixingBodyPart_Rotate::RaycastSliderMovement() {
    if (sliderFinished) return;
    drag.Read({left, right, up, down}, slider.Get(), sliderDragSpeed);
}

void FixingBodyPart_Rotate::CheckSliderValue(float value) {
    if (sliderFinished) return;
    SetShown(tutorialParent, false);
    Engine::UI::Slider* s = slider.Get();
    const LimbRepair::SliderMove move = LimbRepair::TakeSliderValue(s, value, s ? s->Value() : value, currentValue,
                                                                    quickFinishValue, sliderFinished);
    if (move == LimbRepair::SliderMove::Refused) return;
    if (move == LimbRepair::SliderMove::Finished) StartCoroutine(FinishSequence());
    const float t = std::clamp(currentValue, 0.0f, 1.0f);
    const Vector3& broken = targetRigRotation;
    const Vector3& good = originalRigRotation;
    // Bending each axis serves whichever one SetupRotation offset, with no need to choose it again
    // here.
    if (Engine::Transform* bone = targetRig.Get())
        bone->SetLocalEulerAngles({LimbRepair::Bend(broken.x, good.x, t), LimbRepair::Bend(broken.y, good.y, t),
                                   LimbRepair::Bend(broken.z, good.z, t)});
    UpdateProgress((static_cast<float>(currentActiveSlider) + currentValue) / static_cast<float>(SliderCount()));
}

Engine::Routine FixingBodyPart_Rotate::FinishSequence() {
    raycastMovement = false;
    LimbRepair::CelebrateSlider(false, sliderComponents,
                                facePoint ? std::optional<Vector3>(facePoint->LocalPosition()) : std::nullopt);
    co_await Engine::WaitSeconds(1.0f);
    if (currentActiveSlider < SliderCount() - 1) {
        ToggleActiveSlider(currentActiveSlider + 1);
        SetupSlider();
        sliderFinished = false;
        co_return;
    }
    Engine::Ref<FixingBodyPart_Rotate> self(this);
    co_await LimbRepair::HandOver(Engine::Ref<Step>(this), finishWaitTime, [self] {
        if (FixingBodyPart_Rotate* step = self.Get()) step->NextStep();
    });
}

void FixingBodyPart_Rotate::ToggleActiveSlider(int index) {
    const bool inside = index >= 0 && index < static_cast<int>(sliderStates.size());
    sliderStates.assign(sliderStates.size(), false);
    if (!inside) return;
    sliderStates[static_cast<size_t>(index)] = true;
    currentActiveSlider = index;
}

void FixingBodyPart_Rotate::NextStep() {
    if (leaving) return;
    leaving = true;
    if (Engine::Transform* bone = targetRig.Get()) bone->SetLocalEulerAngles(originalRigRotation);
    StepsManager* manager = stepsManager();
    // Without a manager the next step cannot be asked for, so the animator is switched on.
    if (manager && LimbRepair::IsRepairStep(manager->GetNextStepScript())) {
        Engine::Log::Info("Not going to enable the dollRefAnim yet.");
    } else if (Engine::Animator* animator = dollRefAnim.Get()) {
        animator->SetEnabled(true);
    }
    if (manager) manager->NextStep(*this);
}

}  // namespace Glimmora
