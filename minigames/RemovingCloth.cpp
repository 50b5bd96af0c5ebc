/*
 * Upward drag adds up in progress, which drives the dress's blend shape in Update and the
 * scissors' place on their path in LateUpdate. OnStepStart has to come first, as it fetches the
 * dress, its renderer and the shape index. At 1 the cut ends in Finish, which stops the sound and
 * haptics and leaves EndSequence to the interstitial's callback. EndSequence sends the scissors
 * and dress away and reports full progress a second later.
 */
#include "minigames/RemovingCloth.h"

#include "core/DragInput_UI.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "core/Shown.h"
#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "doll/PickBlendShapeForCutting.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Mathf.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "minigames/WashingFlow.h"
#include "services/AudioManager.h"
#include "services/HapticManager.h"

#include <algorithm>

namespace Glimmora {

namespace {

constexpr float kEndSeconds = 1.0f;

HapticManager* Haptics() { return HapticManager::instance.Get(); }

}  // namespace

void RemovingCloth::OnStepStart() {
    Step::OnStepStart();
    finishing = false;
    // Without a dress in the loader, dressCut keeps the object it already had.
    if (StepsManager* manager = stepsManager())
        if (StepLoader* loader = manager->stepLoader.Get(); loader && loader->dirtyDressCurrent)
            dressCut = loader->dirtyDressCurrent;
    if (Engine::GameObject* dress = dressCut.Get()) {
        skinnedMeshRenderer = dress->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
        if (auto* pick = dress->GetComponent<PickBlendShapeForCutting>()) blendShapeIndex = pick->blendShapeIndexToUse;
        dress->SetActive(true);
    }
    hasEnded = false;
    // The smoother starts from where the scissors are now, so the first damped move does not begin
    // at an old position.
    if (Engine::Transform* scissors = scissor.Get()) scissorPositionSmoother.SetCurrent(scissors->Position());
    Show(EmojiTriggerPoints, true);
    // A dress already cut through (the step begun again) goes straight to its end: no drag could finish it now.
    if (progress >= 1.0f) {
        finishing = true;
        StartCoroutine(EndSequence());
        return;
    }
    if (AudioManager* audio = AudioManager::instance.Get()) audio->SetScissorSnippingAudio(true, false);
}

void RemovingCloth::Update() {
    // The release is handled before the progress check below, so letting go after the full cut
    // still stops the haptics.
    if (Engine::Input::GetMouseButtonUp(0))
        if (HapticManager* haptics = Haptics()) haptics->StopContinousHaptic();
    if (progress >= 1.0f) return;
    if (Engine::Input::GetMouseButtonDown(0)) {
        if (HapticManager* haptics = Haptics()) haptics->StartContinousHaptic();
        Show(tutorialSwipe, false);
    }
    // Only upward drags cut.
    const float drag = input ? std::clamp(input->y(), 0.0f, 1.0f) : 0.0f;
    // At the default speed of 2, a drag value of 1 over a 0.02 s frame adds 0.04, so half a second
    // of such dragging cuts the dress through. The sum may pass 1, which is why the blend weight
    // is capped separately.
    progress += drag * speed * Engine::Time::DeltaTime();
    if (auto* dress = skinnedMeshRenderer.Get())
        dress->SetBlendShapeWeight(blendShapeIndex, 100.0f * std::min(progress, 1.0f));
    // Full progress is not reported here: EndSequence does it after the flight, so the step is not
    // completed while the dress is still leaving.
    if (progress >= 1.0f)
        Finish();
    else
        UpdateProgress(progress);
}

void RemovingCloth::LateUpdate() {
    // After the end has begun the tweener moves the scissors, and setting the path position here
    // would pull them back.
    if (hasEnded) return;
    Engine::Transform* scissors = scissor.Get();
    const Engine::Transform* a = scissorPosA.Get();
    const Engine::Transform* b = scissorPosB.Get();
    if (!scissors || !a || !b) return;
    // The falloff maps progress to a place on the path; the clamp keeps the scissors between A and
    // B. With the default linear curve, progress 0.25 puts the target a quarter of the way along.
    const float along = std::clamp(scissorPathFalloff.Evaluate(progress), 0.0f, 1.0f);
    const Engine::Vector3 target = a->Position() + (b->Position() - a->Position()) * along;
    scissors->SetPosition(scissorPositionSmoother.Dampen(target));
}

void RemovingCloth::Finish() {
    if (finishing) return;
    finishing = true;
    if (AudioManager* audio = AudioManager::instance.Get()) audio->SetScissorSnippingAudio(false, true);
    if (HapticManager* haptics = Haptics()) haptics->StopAllHaptics();
    LogMiniLevel();
    // The callback may run after the step is gone, so it holds a Ref instead of this and starts
    // the coroutine only on a live step whose object is active.
    Engine::Ref<RemovingCloth> self(this);
    ContinueAfterInterstitial("PostCuttingDress", [self] {
        if (RemovingCloth* step = self.Get(); step && step->GetGameObject()->ActiveInHierarchy())
            step->StartCoroutine(step->EndSequence());
    });
}

Engine::Routine RemovingCloth::EndSequence() {
    Show(dotLines, false);
    Show(scissorCutUI, false);
    // This has to be set before the tweener gets its target, so that LateUpdate lets go of the
    // scissors.
    hasEnded = true;
    if (auto* tweener = scissionTweener.Get()) tweener->UpdateTarget(scissorDestination.Get());
    if (Engine::GameObject* dress = dressCut.Get())
        if (auto* tweener = dress->GetComponent<Kestrova::Utility::Tweener>())
            tweener->UpdateTarget(dressCutDestination.Get());
    co_await Engine::WaitSeconds(kEndSeconds);
    UpdateProgress(1.0f);
}

void RemovingCloth::OnStepEnd() {
    Show(dressCut, false);
    Show(EmojiTriggerPoints, false);
    Step::OnStepEnd();
}

}  // namespace Glimmora
