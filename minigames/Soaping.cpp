/*
 * Drives the hands through one play of the step and keeps its score. OnStepStart switches off the
 * left hand's collider and starts OpeningSequence, which fixes the bubble total, arms the bubbles,
 * sends the hands in and finally switches the collider back on. AddBubbles then updates progress,
 * grade and slider until BeginEnd starts EndSequence, which asks the steps manager for the next
 * step. SoapingControl works independently of the bubble count.
 */
#include "minigames/Soaping.h"

#include "core/Bubble.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "core/StepsManager.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UISlider.h"
#include "minigames/WashingFlow.h"
#include "services/AudioManager.h"

namespace Glimmora {

namespace {

constexpr float kHandsArriveSeconds = 0.5f;
constexpr float kEndSeconds = 1.0f;
constexpr float kEndAt = 0.9f;
constexpr float kTutorialEndsAfter = 0.1f;

Engine::GameObject* LeftHand(const Engine::Ref<Kestrova::Utility::Tweener>& tweener) {
    Kestrova::Utility::Tweener* t = tweener.Get();
    return t ? t->GetGameObject() : nullptr;
}

void SwitchCollider(Engine::GameObject* hand, bool on) {
    if (!hand) return;
    if (auto* box = hand->GetComponent<Engine::BoxCollider>()) box->SetEnabled(on);
}

void Retarget(const Engine::Ref<Kestrova::Utility::Tweener>& tweener, Engine::Transform* target) {
    if (auto* t = tweener.Get()) t->UpdateTarget(target);
}

}  // namespace

void Soaping::Awake() { instance = this; }

void Soaping::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void Soaping::OnStepStart() {
    Step::OnStepStart();
    ending = false;
    // The hand counts no bubble while it moves in.
    SwitchCollider(LeftHand(leftHandTweener), false);
    distance = endPos - startPos;
    if (Engine::Transform* parent = bubblesParent.Get()) parent->GetGameObject()->SetActive(true);
    StartCoroutine(OpeningSequence());
}

Engine::Routine Soaping::OpeningSequence() {
    maxBubbles = 0;
    if (Engine::Transform* parent = bubblesParent.Get()) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            Engine::GameObject* child = parent->GetChild(i)->GetGameObject();
            // Only active direct children enter the total that progress is measured against; the
            // arming below is a separate pass from the same parent.
            if (child->ActiveSelf() && child->GetComponent<Bubble>()) ++maxBubbles;
        }
        for (Bubble* bubble : parent->GetGameObject()->GetComponentsInChildren<Bubble>(true)) ArmBubble(*bubble, "in");
    }
    if (maxBubbles <= 0) {
        // Nothing to soap: the step is done as soon as it opens.
        progress = 1.0f;
        gradeInfo->value = 1.0f;
        // Returning right after this skips the hands' entrance, so the left hand's collider stays
        // off as OnStepStart left it.
        BeginEnd();
        co_return;
    }
    // The right hand is aimed at the other hand's own transform, a frame before that one gets its
    // destination, so its target is itself a moving object.
    if (auto* hand = handTweener.Get()) Retarget(righthandTweener, hand->GetTransform());
    co_await Engine::NextFrame();
    Retarget(characterTweener, characterDestination.Get());
    Retarget(handTweener, handDestination.Get());
    Retarget(leftHandTweener, leftHandRaycastFollowTarget.Get());
    if (Engine::GameObject* hand = LeftHand(leftHandTweener)) {
        // The left hand's own renderer gives way to its first child, which becomes the visible
        // scrubbing hand.
        if (auto* renderer = hand->GetComponent<Engine::Renderer>()) renderer->SetEnabled(false);
        if (hand->GetTransform()->ChildCount() > 0) {
            scrubHand = hand->GetTransform()->GetChild(0)->GetGameObject();
            scrubHand->SetActive(true);
        }
    }
    co_await Engine::WaitSeconds(kHandsArriveSeconds);
    SwitchCollider(LeftHand(leftHandTweener), true);
}

void Soaping::AddBubbles() {
    // A bubble of another step's layout, touched while this step waits, is not this step's progress.
    if (!IsCurrentStep(*this)) return;
    ++currentBubbles;
    progress = BubbleProgress(currentBubbles, maxBubbles);
    // Set directly, not through UpdateProgress: the progress event is not raised.
    gradeInfo->value = GradeValue(progress);
    if (auto* slider = progressSlider.Get()) slider->SetValue(gradeInfo->value);
    if (auto* fx = soapFX.Get()) fx->Play();
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayCleaningBubbleAudio();
    if (progress >= kEndAt) BeginEnd();
    if (progress > kTutorialEndsAfter)
        if (Engine::Animator* hint = TutorialAnim.Get(); hint && hint->Enabled()) hint->SetTrigger("EndTutorial");
}

void Soaping::BeginEnd() {
    if (ending) return;
    // Raised before the coroutine starts, so bubbles counted during the closing wait cannot start
    // it twice. OnStepStart lowers it for a new play.
    ending = true;
    StartCoroutine(EndSequence());
}

Engine::Routine Soaping::EndSequence() {
    if (auto* fx = endSoapFX.Get()) fx->Play();
    // The left hand was told to follow this target, so moving the target through the tweener above
    // it takes the hand along.
    if (Engine::Transform* follow = leftHandRaycastFollowTarget.Get())
        if (auto* tweener = follow->GetGameObject()->GetComponentInParent<Kestrova::Utility::Tweener>(true))
            tweener->UpdateTarget(leftHandRaycastFollowTargetLastPos.Get());
    co_await Engine::WaitSeconds(kEndSeconds);
    if (StepsManager* manager = stepsManager()) manager->NextStep(*this);
}

void Soaping::OnStepEnd() {
    Retarget(characterTweener, nullptr);
    Retarget(handTweener, nullptr);
    Retarget(righthandTweener, nullptr);
    if (Engine::GameObject* hand = LeftHand(leftHandTweener)) hand->SetActive(false);
    Step::OnStepEnd();
}

// The slider advances with the time held, not with the distance dragged: at a dragSpeed of 1, half
// a second adds 0.5. The hand is then placed by that value, so with x running from 0 to 4 a value
// of 0.25 gives x = 1. OnStepStart must have run first, since it computes `distance`.
void Soaping::SoapingControl() {
    if (Engine::Input::GetMouseButtonDown(0)) {
        inputDetected = true;
        lastMousePos = Engine::Input::MousePosition();
    }
    Engine::UI::Slider* slider = sliderForDetectDistance.Get();
    // A hold counts only if this method also saw its press; without a slider the hand is placed at
    // `startPos`.
    if (inputDetected && Engine::Input::GetMouseButton(0) && slider)
        slider->SetValue(slider->Value() + dragSpeed * Engine::Time::DeltaTime());
    if (Engine::Input::GetMouseButtonUp(0)) inputDetected = false;
    if (Engine::GameObject* hand = handModel.Get())
        hand->GetTransform()->SetPosition(startPos + distance * (slider ? slider->Value() : 0.0f));
}

}  // namespace Glimmora
