/*
 * Takes the step from an opening bubble count to one closing sequence. OnStepStart shows the
 * layout and starts a coroutine that, a frame later, counts and arms the bubbles; AddBubbles then
 * measures progress against that total. Update separately holds back head turning until the
 * bottle's intro is over. An empty layout and the 0.9 threshold both lead to BeginEnd, which lets
 * EndSequence start only once.
 */
#include "minigames/SoapFace.h"

#include "core/Bubble.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "core/Shown.h"
#include "core/StepsManager.h"
#include "doll/RotateHead.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/UISlider.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/WashingFlow.h"
#include "services/AudioManager.h"

namespace Glimmora {

namespace {

constexpr float kEndAt = 0.9f;
constexpr float kEndSeconds = 1.0f;

}  // namespace

void SoapFace::Awake() {
    instance = this;
    // The head's object carries its turning components in a set order; the third serves this step. With fewer
    // the referenced one stays.
    if (RotateHead* head = headRotationScript.Get()) {
        const std::vector<RotateHead*> turners = head->GetGameObject()->GetComponents<RotateHead>();
        if (turners.size() >= 3) headRotationScript = turners[2];
    }
}

void SoapFace::OnDestroy() {
    // Clears the shared reference only while it still points here, so another instance that has
    // since registered in its Awake is kept.
    if (instance.Get() == this) instance.Reset();
}

void SoapFace::OnStepStart() {
    Step::OnStepStart();
    Show(bubblesParent, true);
    StartCoroutine(OpeningSequence());
    // Only an intro still pending at this moment sets the flag. Without one, Update returns at its
    // first line and leaves the head script's enabled state alone.
    if (MoveRaycaster* bottle = raycaster.Get()) checkForIntro = bottle->WaitForIntro();
    // The first entry decides for the whole list: if it is active, all parts are hidden here and
    // the flag makes EndSequence show them again.
    if (!partList.empty() && partList.front() && partList.front()->ActiveSelf()) resetFaceParts = true;
    if (resetFaceParts)
        for (const auto& part : partList) Show(part, false);
}

Engine::Routine SoapFace::OpeningSequence() {
    co_await Engine::NextFrame();
    maxBubbles = 0;
    if (Engine::GameObject* parent = bubblesParent.Get()) {
        Engine::Transform* layout = parent->GetTransform();
        for (int i = 0; i < layout->ChildCount(); ++i) {
            Engine::GameObject* child = layout->GetChild(i)->GetGameObject();
            auto* bubble = child->GetComponent<Bubble>();
            if (!child->ActiveSelf() || !bubble) continue;
            ++maxBubbles;
            ArmBubble(*bubble, "in");
        }
    }
    // Nothing to soap: the step is done as soon as it opens.
    if (maxBubbles <= 0) {
        progress = 1.0f;
        gradeInfo->value = 1.0f;
        BeginEnd();
    }
}

void SoapFace::Update() {
    if (!checkForIntro) return;
    const MoveRaycaster* bottle = raycaster.Get();
    if (bottle && bottle->WaitForIntro()) return;
    checkForIntro = false;
    if (RotateHead* head = headRotationScript.Get()) head->SetEnabled(true);
}

void SoapFace::AddBubbles() {
    if (!IsCurrentStep(*this)) return;
    ++currentBubbles;
    progress = BubbleProgress(currentBubbles, maxBubbles);
    gradeInfo->value = GradeValue(progress);
    if (auto* slider = progressSlider.Get()) slider->SetValue(gradeInfo->value);
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayCleaningBubbleAudio();
    if (progress >= kEndAt) BeginEnd();
}

void SoapFace::BeginEnd() {
    if (ranAlready) return;
    // Set before the coroutine starts, because bubbles counted during the closing second call this
    // again and would otherwise bring a second NextStep.
    ranAlready = true;
    StartCoroutine(EndSequence());
}

Engine::Routine SoapFace::EndSequence() {
    if (resetFaceParts)
        for (const auto& part : partList) Show(part, true);
    Show(progressSlider, false);
    if (auto* spray = sprayParticle.Get()) spray->GetGameObject()->SetActive(false);
    if (MoveRaycaster* bottle = raycaster.Get()) bottle->SetEnabled(false);
    if (RotateHead* head = headRotationScript.Get()) head->ReturnHeadToOrigin();
    if (auto* tween = bottleTween.Get()) {
        tween->UpdateTarget(outroEndPoint.Get());
        tween->SetEnabled(true);
    }
    co_await Engine::WaitSeconds(kEndSeconds);
    if (StepsManager* manager = stepsManager()) manager->NextStep(*this);
}

}  // namespace Glimmora
