/*
 * Turns downward strokes into progress on one hair part at a time. Update moves the slider, and
 * the slider's value in turn sets the blend shapes, the tool's place and the grade. A part that
 * reaches 0.99 starts GoNextPart, which pauses and then either resets the slider for the next part
 * or leaves the step. allowNext and isActivated gate this loop: the first keeps a part from
 * completing twice, the second stops Update once the step has ended.
 */
#include "minigames/CombHair.h"

#include "core/StepsManager.h"
#include "core/Utility.h"
#include "doll/RotateHead.h"
#include "engine/Animator.h"
#include "engine/Cloth.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UISlider.h"
#include "minigames/CombStepInfo.h"
#include "services/AdManager.h"
#include "services/AudioManager.h"
#include "services/HapticManager.h"

#include <algorithm>

namespace Glimmora {

namespace {

constexpr const char* kInterstitialLocation = "PostHairComb";
constexpr float kPartDone = 0.99f;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool state) {
    if (auto* o = object.Get()) o->SetActive(state);
}

void IronSound(bool state, bool removeClip) {
    if (auto* audio = AudioManager::instance.Get()) audio->SetHairIronAudio(state, removeClip);
}

bool PointerOverUI() {
    auto* utility = Utility::instance.Get();
    return utility && utility->CustomIsFingerOverUI();
}

}  // namespace

void CombHair::OnStepStart() {
    Step::OnStepStart();
    auto* model = hairModelInUse.Get();
    combInfo = model ? model->GetComponent<CombStepInfo>() : nullptr;
    currentPartIndex = 0;
    isActivated = true;
    allowNext = true;
    // Uses combInfo and currentPartIndex, so both must be set first.
    FindDistanceBetweenPoints();
    TurnOffRotateHeadScripts();
    SetActive(EmojiTriggerPoints, true);
    clothComp = model ? model->GetComponentInChildren<Engine::Cloth>(true) : nullptr;
    if (auto* cloth = clothComp.Get()) cloth->SetEnabled(false);
}

// Zero without comb info, which makes the index checks in the other methods return early.
int CombHair::PartCount() const {
    const CombStepInfo* info = combInfo.Get();
    return info ? static_cast<int>(info->resizeInfoList.size()) : 0;
}

void CombHair::FindDistanceBetweenPoints() {
    const CombStepInfo* info = combInfo.Get();
    if (!info || currentPartIndex < 0 || currentPartIndex >= PartCount()) return;
    const ResizeInfo& part = info->resizeInfoList[static_cast<size_t>(currentPartIndex)];
    distance = part.endPosForToolModel - part.startPosForToolModel;
}

void CombHair::TurnOffRotateHeadScripts() {
    auto* head = headRig.Get();
    if (!head) return;
    for (RotateHead* turning : head->GetComponents<RotateHead>()) turning->SetEnabled(false);
}

float CombHair::SliderValue() const {
    const auto* s = slider.Get();
    return s ? s->Value() : 0.0f;
}

void CombHair::SetSlider(float value) {
    if (auto* s = slider.Get()) s->SetValue(value);
}

void CombHair::Update() {
    if (!isActivated) return;
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    if (Engine::Input::GetMouseButtonDown(0) && !PointerOverUI()) {
        // Resets the reference point, so a press without movement has no downward delta and combs
        // nothing.
        lastMousePos = pointer;
        inputDetected = true;
        if (auto* anim = modelAnim.Get()) anim->SetTrigger("Close");
        SetActive(EmojiTriggerCollider, true);
    }
    if (inputDetected) {
        if (Engine::Input::GetMouseButton(0)) {
            delta = pointer - lastMousePos;
            if (delta.y < 0.0f) {
                // Progress depends on the time spent moving down, not on the distance dragged:
                // with dragSpeed 1, a 0.02 s frame adds 0.02 whether the finger moved 1 pixel or
                // 50.
                SetSlider(SliderValue() + dragSpeed * Engine::Time::DeltaTime());
                if (auto* steam = smokeParticle.Get(); steam && !steam->IsEmitting()) {
                    steam->Play();
                    IronSound(true, false);
                }
                auto* haptics = HapticManager::instance.Get();
                // The flag limits the start to once until StopStroke clears it; this code can run
                // on many frames of a stroke.
                if (!disableHaptic && !hapticCalled && haptics) {
                    hapticCalled = true;
                    haptics->StartContinousHaptic();
                }
            }
            lastMousePos = pointer;
        }
        if (Engine::Input::GetMouseButtonUp(0)) {
            inputDetected = false;
            StopStroke();
            if (auto* anim = modelAnim.Get()) anim->SetTrigger("Open");
            SetActive(EmojiTriggerCollider, false);
        }
        // The shapes follow the slider before its jump to full, so the jump shows on the next stroke frame.
        ApplyBlendShapes(SliderValue());
        // With the default 0.9, a slider at 0.91 goes straight to 1 and passes the check below in
        // the same frame.
        if (SliderValue() >= quickFinishValue) SetSlider(1.0f);
        PlaceTool(SliderValue());
    }
    if (SliderValue() >= kPartDone && allowNext) {
        // Cleared before the coroutine starts: the slider can stay full during the pause, and each
        // frame would then start another.
        allowNext = false;
        StartCoroutine(GoNextPart());
    }
    // Refreshed on each active frame, so the grade is current whenever the step ends.
    gradeInfo->value = GradeValue(CombedShare());
}

void CombHair::StopStroke() {
    if (auto* steam = smokeParticle.Get()) steam->Stop();
    IronSound(false, false);
    // The vibration is stopped only if this step started it.
    if (!disableHaptic && hapticCalled) {
        hapticCalled = false;
        if (auto* haptics = HapticManager::instance.Get()) haptics->StopContinousHaptic();
    }
}

void CombHair::ApplyBlendShapes(float sliderValue) const {
    const CombStepInfo* info = combInfo.Get();
    if (!info || currentPartIndex < 0 || currentPartIndex >= PartCount()) return;
    for (const Resizers& resizer : info->resizeInfoList[static_cast<size_t>(currentPartIndex)].resizers)
        if (auto* mesh = resizer.clotheMesh.Get())
            mesh->SetBlendShapeWeight(resizer.meshBlendShapeIndex, resizer.BlendShapeWeight(sliderValue));
}

void CombHair::PlaceTool(float sliderValue) const {
    const CombStepInfo* info = combInfo.Get();
    auto* tool = combModel.Get();
    if (!info || !tool || currentPartIndex < 0 || currentPartIndex >= PartCount()) return;
    const ResizeInfo& part = info->resizeInfoList[static_cast<size_t>(currentPartIndex)];
    // distance is the whole path as a vector, so a slider of 0.5 puts the tool halfway between
    // start and end.
    tool->GetTransform()->SetPosition(part.startPosForToolModel + distance * sliderValue);
}

Engine::Routine CombHair::GoNextPart() {
    if (auto* fx = sparkleFX.Get()) fx->Play();
    if (auto* steam = smokeParticle.Get()) steam->Stop();
    IronSound(false, false);
    co_await Engine::WaitSeconds(endWaitTime);
    IncreasePartIndex();
}

void CombHair::IncreasePartIndex() {
    // With three parts, index 2 is the last. allowNext stays false on this path, so the full
    // slider can't complete the part again.
    if (currentPartIndex >= PartCount() - 1) {
        IronSound(false, true);
        Invoke([this] { FinishCombing(); }, endWaitTime, "FinishCombing");
        return;
    }
    // The slider has to be empty before allowNext turns true; a full one would complete the new
    // part on the next Update.
    SetSlider(0.0f);
    ++currentPartIndex;
    FindDistanceBetweenPoints();
    PlaceTool(0.0f);
    allowNext = true;
}

void CombHair::FinishCombing() { GoNextStep(); }

void CombHair::FinishComb() {
    SetActive(nextButton, false);
    if (!disableHaptic && hapticCalled) {
        hapticCalled = false;
        if (auto* haptics = HapticManager::instance.Get()) haptics->StopContinousHaptic();
    }
    if (auto* fx = sparkleFX.Get()) fx->Play();
    Invoke([this] { GoNextStep(); }, 1.5f, "GoNextStep");
}

void CombHair::GoNextStep() {
    if (auto* manager = stepsManager()) manager->NextStep(*this);
}

float CombHair::CombedShare() const {
    const int parts = PartCount();
    if (parts <= 0) return 0.0f;
    // A part counts as combed once it has completed; the current part adds its slider.
    const bool currentDone = !allowNext && SliderValue() >= kPartDone;
    const float current = currentDone ? 1.0f : SliderValue();
    // With four parts, index 1 and a slider of 0.5 this gives (1 + 0.5) / 4 = 0.375. The clamp
    // keeps the index within the parts.
    return (static_cast<float>(std::clamp(currentPartIndex, 0, parts - 1)) + current) / static_cast<float>(parts);
}

void CombHair::OnStepEnd() {
    // Update does nothing from here on, so no stroke can restart sound or vibration while the ad
    // is shown.
    isActivated = false;
    inputDetected = false;
    LogMiniLevel();
    if (auto* haptics = HapticManager::instance.Get()) haptics->StopAllHaptics();
    // The steps manager begins the next step as soon as this returns, so the step's grade and props end now; only
    // the hair's own settling waits behind the advertisement.
    Step::OnStepEnd();
    // Shared by both paths below; the Ref lets it do nothing when the step is gone by the time the
    // ad closes.
    auto rest = [self = Engine::Ref<CombHair>(this)] {
        CombHair* step = self.Get();
        if (!step) return;
        SetActive(step->EmojiTriggerPoints, false);
        SetActive(step->EmojiTriggerCollider, false);
        if (auto* cloth = step->clothComp.Get()) cloth->SetEnabled(true);
    };
    auto* ads = AdManager::instance.Get();
    if (!ads || ads->DisableAds()) {
        rest();
        return;
    }
    ads->ShowInterstitialAd(kInterstitialLocation, rest);
}

}  // namespace Glimmora
