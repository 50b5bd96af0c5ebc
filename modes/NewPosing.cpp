#include "modes/NewPosing.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "core/ParticleController.h"
#include "core/StepsManager.h"
#include "core/Utility.h"
#include "doll/DollAnim.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/AdManager.h"
#include "services/HapticManager.h"

#include <fmt/format.h>

#include <cmath>

namespace Glimmora {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool PointerOverUI() {
    Utility* utility = Utility::instance.Get();
    return utility && utility->CustomIsFingerOverUI();
}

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

void NewPosing::OnStepStart() {
    Step::OnStepStart();
    poseProfile = FindPoseProfile();
    SetShown(nextButton, false);
    if (DollAnim* doll = DollAnim::instance.Get()) {
        if (Engine::Animator* parent = doll->ParentCharAnim(); parent && parent->Enabled() == Enabled()) {
            manipulatedParentAnim = true;
            doll->TurnOffParentAnimator();
        }
    }
    sliderStates.assign(static_cast<size_t>(SliderCount()), false);
    currentActiveSlider = 0;
    sliderFinished = false;
    raycastMovement = false;
    isActicated = false;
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
    if (SliderCount() == 0) {
        co_await FinishPosing();
        co_return;
    }
    ToggleActiveSlider(0);
    SetUpSliderAt(0);
}

void NewPosing::SetUpSliderAt(int index) {
    const PoseData& data = poseProfile->poseData[static_cast<size_t>(index)];
    SetupSlider(data.sliderStartPos, data.sliderEndPos, data.quickFinishValue);
}

void NewPosing::SetupSlider(const Engine::Vector3& startPos, const Engine::Vector3& endPos, float quickFinish) {
    Engine::RectTransform* parent = sliderParent.Get();
    Engine::RectTransform* end = endPoint.Get();
    if (end) end->SetLocalPosition(endPos);
    if (parent) parent->SetLocalPosition(startPos);
    quickFinishValue = quickFinish;

    SetShown(tutorialParent, true);
    SetShown(sliderComponents, true);
    if (Engine::UI::Image* area = sliderAreaImage.Get()) area->SetFillAmount(1.0f);
    Engine::UI::Slider* s = slider.Get();
    if (!sliderRect && s) sliderRect = dynamic_cast<Engine::RectTransform*>(s->GetTransform());
    currentValue = 0.0f;
    if (s) {
        s->SetValueWithoutNotify(0.0f);
        s->SetInteractable(true);
    }

    if (parent && end) {
        parent->LookAt(end->Position(), Engine::Vectors::Up);
        Engine::Vector3 scale = parent->LocalScale();
        const float turn = parent->LocalRotation().y;
        if ((turn > 0.0f && scale.x < 0.0f) || (turn < 0.0f && scale.x > 0.0f)) {
            scale.x = -scale.x;
            parent->SetLocalScale(scale);
        }
        distance = glm::distance(parent->AnchoredPosition(), end->AnchoredPosition());
        if (Engine::RectTransform* rect = sliderRect.Get(); rect && rect->LocalScale().x != 0.0f) {
            const Engine::Vector2 size = rect->SizeDelta();
            rect->SetSizeDelta({distance / rect->LocalScale().x, size.y});
        }
    }
    GetDirectionOfSlider();
    raycastMovement = true;
}

void NewPosing::GetDirectionOfSlider() {
    isActicated = false;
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
    if (sliderFinished || PointerOverUI()) return;
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    const Engine::Vector2 pointer{mouse.x, mouse.y};
    if (Engine::Input::GetMouseButtonDown(0)) {
        lastMousePos = pointer;
        isActicated = true;
    }
    if (!isActicated) return;
    if (Engine::Input::GetMouseButton(0)) {
        delta = pointer - lastMousePos;
        const bool moved = (right && delta.x > 0.0f) || (left && delta.x < 0.0f) || (up && delta.y > 0.0f) ||
                           (down && delta.y < 0.0f);
        if (moved)
            if (Engine::UI::Slider* s = slider.Get()) s->SetValue(s->Value() + sliderDragSpeed * Engine::Time::DeltaTime());
        lastMousePos = pointer;
    }
    if (Engine::Input::GetMouseButtonUp(0)) isActicated = false;
}

void NewPosing::CheckSliderValue(float value) {
    if (sliderFinished) return;
    SetShown(tutorialParent, false);
    Engine::UI::Slider* s = slider.Get();
    if (value < currentValue) {
        if (s) s->SetValueWithoutNotify(currentValue);
        return;
    }
    currentValue = value;
    if (currentValue >= quickFinishValue) {
        sliderFinished = true;
        currentValue = 1.0f;
        if (s) {
            s->SetValueWithoutNotify(1.0f);
            s->SetInteractable(false);
        }
        StartCoroutine(FinishedSliderRoutine());
    }
    if (Engine::UI::Image* area = sliderAreaImage.Get()) area->SetFillAmount(1.0f - currentValue);
    if (Engine::Animator* animator = anim.Get())
        animator->SetFloat(fmt::format("motionTime{}", currentActiveSlider + 1), currentValue);
}

Engine::Routine NewPosing::FinishedSliderRoutine() {
    if (HapticManager* haptics = HapticManager::instance.Get()) haptics->LightHaptic();
    raycastMovement = false;
    SetShown(sliderComponents, false);
    if (ParticleController* particles = ParticleController::instance.Get(); particles && endPoint)
        particles->PlaySliderFinishParticle(endPoint->LocalPosition());
    co_await Engine::WaitSeconds(1.0f);
    if (currentActiveSlider < SliderCount() - 1) {
        ToggleActiveSlider(currentActiveSlider + 1);
        SetUpSliderAt(currentActiveSlider);
        sliderFinished = false;
        co_return;
    }
    co_await FinishPosing();
}

Engine::Routine NewPosing::FinishPosing() {
    co_await Engine::WaitSeconds(finishWaitTime);
    LogMiniLevel();
    Engine::Ref<NewPosing> self(this);
    auto next = [self] {
        if (NewPosing* step = self.Get()) step->NextStepButton();
    };
    AdManager* ads = AdManager::instance.Get();
    if (!ads || ads->DisableAds())
        next();
    else
        ads->ShowInterstitialAd("PostPoseFix", next);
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
