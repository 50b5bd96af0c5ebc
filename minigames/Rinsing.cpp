/*
 * Rinsed bubbles reported through AddBubbles are counted against maxBubbles, taken from the
 * soaping step at step start, and become the step's progress. The progress event stores that value
 * in waterPercent, and LateUpdate smooths it into the water animator. One tweener serves both
 * shower flights: OnStepStart sends it in, Update frees the shower on arrival, and EndSequence
 * sends it out. Full progress starts EndSequence once, and its waits lead to NextStep.
 */
#include "minigames/Rinsing.h"

#include "core/Bubble.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "core/SetOrientation.h"
#include "core/Shown.h"
#include "core/StepsManager.h"
#include "core/TurnOff.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "minigames/Soaping.h"
#include "minigames/WashingFlow.h"
#include "services/AudioManager.h"

#include <algorithm>

namespace Glimmora {

namespace {

constexpr float kTutorialFrom = 0.1f;
constexpr float kTutorialUntil = 0.9f;
constexpr float kBeforeFadeSeconds = 1.0f;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void Rinsing::Awake() {
    instance = this;
    waterAnimatorParameter = Engine::Animator::StringToHash("percent");
    if (Engine::Animator* water = waterAnimator.Get()) water->SetFloat(waterAnimatorParameter, 0.0f);
    // This subscription is how UpdateProgress reaches the water; without it waterPercent would
    // stay at 0.
    accessories.events.onProgress.Add(this, &Rinsing::UpdateWaterAnimation);
}

void Rinsing::OnDestroy() {
    // Another instance may have registered itself since, and its entry must survive this one's
    // destruction.
    if (instance.Get() == this) instance.Reset();
}

void Rinsing::ShowRaycaster(bool shown) {
    if (Engine::Component* raycaster = raycasterObj.Get()) raycaster->GetGameObject()->SetActive(shown);
}

void Rinsing::OnStepStart() {
    Step::OnStepStart();
    if (Engine::Transform* head = shower.Get()) {
        showerTween = head->GetGameObject()->GetComponent<Kestrova::Utility::Tweener>();
        if (auto* tween = showerTween.Get()) {
            tween->UpdateTarget(showerStartPosition.Get());
            tween->SetEnabled(true);
        }
    }
    if (Soaping* soaping = soapingScript.Get()) maxBubbles = soaping->currentBubbles;
    // The raycaster also moves the shower, so it stays hidden until the flight in is over.
    ShowRaycaster(false);
    if (Engine::Transform* parent = bubblesParent.Get())
        for (Bubble* bubble : parent->GetGameObject()->GetComponentsInChildren<Bubble>(true)) ArmBubble(*bubble, "out");
    // Full progress runs the end sequence instead of moving on at once.
    exitOnProgressFinished = false;
    Show(EmojiTriggerPoints, true);
    if (AudioManager* audio = AudioManager::instance.Get()) audio->SetWaterRinsingAudio(true, false);
    // Nothing was soaped, so nothing is left to rinse: done as soon as it opens.
    if (maxBubbles <= 0) UpdateProgress(1.0f);
}

void Rinsing::Update() {
    auto* tween = showerTween.Get();
    if (!tween || !tween->Enabled() || !tween->finishedTweening) return;
    // Clearing the target and disabling the tweener hands the shower over to the raycaster. It
    // also makes the check above return early on later frames, so this runs once per flight.
    tween->UpdateTarget(nullptr);
    tween->SetEnabled(false);
    // The shower's flight out at the end leaves the raycaster hidden.
    if (!ranAlready) ShowRaycaster(true);
}

void Rinsing::LateUpdate() {
    if (Engine::Animator* water = waterAnimator.Get())
        water->SetFloat(waterAnimatorParameter,
                        std::clamp(waterAnimationSmooth.Dampen(waterPercent), 0.0f, 1.0f));
}

void Rinsing::UpdateWaterAnimation(float percent) { waterPercent = percent; }

void Rinsing::AddBubbles() {
    // Bubbles that report while another step is being played are not counted.
    if (!IsCurrentStep(*this)) return;
    ++currentBubbles;
    progress = BubbleProgress(currentBubbles, maxBubbles);
    UpdateProgress(progress);
    if (auto* fx = bubbleFX.Get()) fx->Play();
    // Both bounds are exclusive, so the hint is not ended at exactly 0.1 or 0.9. Within them each
    // rinsed bubble sets the trigger again for as long as the hint is enabled.
    if (progress > kTutorialFrom && progress < kTutorialUntil)
        if (Engine::Animator* hint = TutorialAnim.Get(); hint && hint->Enabled()) hint->SetTrigger("EndTutorial");
}

void Rinsing::OnProgressFinished() {
    Step::OnProgressFinished();
    BeginEnd();
}

void Rinsing::BeginEnd() {
    if (ranAlready) return;
    // The flag goes up before the coroutine starts, so a repeated finish event cannot run the
    // ending twice. Update reads it too, to leave the raycaster hidden after the flight out.
    ranAlready = true;
    StartCoroutine(EndSequence());
}

Engine::Routine Rinsing::EndSequence() {
    if (auto* fx = sparkleFX.Get()) fx->Play();
    if (AudioManager* audio = AudioManager::instance.Get()) audio->SetWaterRinsingAudio(false, true);
    if (auto* tween = showerTween.Get()) {
        tween->UpdateTarget(showerDestination.Get());
        tween->SetEnabled(true);
    }
    ShowRaycaster(false);
    // Bubbles still marked as activated are cleaned here, so none stay on the doll when the level
    // moves on.
    if (Engine::Transform* parent = bubblesParent.Get())
        for (Bubble* bubble : parent->GetGameObject()->GetComponentsInChildren<Bubble>(true))
            if (bubble->isActivated) bubble->CleanBubble();
    // With the default timeToPause of 0.5, the fade starts 1.5 s after the sequence begins and the
    // step changes at 1.75 s.
    co_await Engine::WaitSeconds(timeToPause);
    co_await Engine::WaitSeconds(kBeforeFadeSeconds);
    if (TurnOff* fader = TurnOff::instance.Get()) fader->FadeInOut();
    co_await Engine::WaitSeconds(kFadeSeconds);
    StepsManager* manager = stepsManager();
    if (!manager) co_return;
    // The next step's orientation is applied before NextStep and during the fade, so the turn is
    // less visible.
    if (Step* next = manager->GetNextStepScript())
        if (auto* orientation = next->GetComponent<SetOrientation>()) orientation->DirectChange();
    manager->NextStep(*this);
}

void Rinsing::OnStepEnd() {
    LogMiniLevel();
    // The rest of the ending waits for the interstitial's callback, and the Ref lets that callback
    // do nothing if the step has been destroyed by then.
    Engine::Ref<Rinsing> self(this);
    ContinueAfterInterstitial("PostBodyClean", [self] {
        Rinsing* step = self.Get();
        if (!step) return;
        Show(step->mat, true);
        // The qualified call runs the base version; a plain OnStepEnd() would enter this override
        // again and request another interstitial.
        step->Step::OnStepEnd();
        Show(step->EmojiTriggerPoints, false);
    });
}

}  // namespace Glimmora
