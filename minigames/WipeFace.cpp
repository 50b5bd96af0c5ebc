/*
 * Runs one wiping step from the tool's entrance to the hand-over to the next step. OnStepStart
 * sends the tool in with wiping off; Update polls the counter through CheckProgress and turns on
 * wiping and head turning once the tween has finished. Full progress and the Next button both lead
 * to Closing, and isDone lets just the first of them through. Closing asks the steps manager to
 * move on, at once or after the end effect, and OnStepEnd tidies up once the interstitial lets the
 * game continue.
 */
#include "minigames/WipeFace.h"

#include "core/Bubble.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "core/Shown.h"
#include "core/StepsManager.h"
#include "doll/BodyTextureHandler.h"
#include "doll/RotateHead.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintStroke.h"
#include "engine/PaintableTexture.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UISlider.h"
#include "minigames/MakeUpPainting.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/RaycastFromObject.h"
#include "minigames/WashingFlow.h"

namespace Glimmora {

namespace {

constexpr float kTutorialEndsAt = 0.1f;
constexpr float kNextButtonFrom = 0.9f;
constexpr float kShowToolSeconds = 1.0f;

template <class T>
void Switch(const Engine::Ref<T>& component, bool on) {
    if (T* c = component.Get()) c->SetEnabled(on);
}

}  // namespace

void WipeFace::OnStepStart() {
    Step::OnStepStart();
    isDone = false;
    Show(normalHead, false);
    Show(paintableHead, true);
    Show(tool, true);
    Show(EmojiTriggerPoints, true);
    // Without this a second start would list the same bubbles twice.
    bubbleArray.clear();
    if (Engine::GameObject* parent = bubblesParent.Get()) {
        Engine::Transform* layout = parent->GetTransform();
        for (int i = 0; i < layout->ChildCount(); ++i) {
            Engine::GameObject* child = layout->GetChild(i)->GetGameObject();
            auto* bubble = child->GetComponent<Bubble>();
            // Children skipped here are neither armed now nor cleaned up at the end.
            if (!child->ActiveSelf() || !bubble) continue;
            ArmBubble(*bubble, "out");
            bubbleArray.push_back(bubble);
        }
    }
    if (auto* tween = toolTween.Get()) {
        tween->UpdateTarget(startPos.Get());
        tween->SetEnabled(true);
    }
    // Stays off until Update sees the tween finished, so the finger does not take over the tool
    // during its flight in.
    Switch(raycastScript, false);
    // The wiping brush paints every live layer of the head it touches.
    if (const auto* counter = changeCounter.Get()) {
        std::vector<Engine::Ref<Engine::PaintableTexture>> layers;
        for (Engine::PaintableTexture* layer : MakeUpPainting::LayersOf(counter->GetGameObject())) layers.emplace_back(layer);
        StartCoroutine(MakeUpPainting::OwnLayersAhead(std::move(layers)));
    }
}

void WipeFace::Update() {
    CheckProgress();
    auto* tween = toolTween.Get();
    if (!tween || !tween->Enabled() || !tween->finishedTweening) return;
    tween->SetEnabled(false);
    // The same tween serves the flight in and the flight out. Once the step is done the arrival is
    // the flight out, and wiping must not come on again.
    if (isDone) return;
    TurnOnHeadRotateScript();
    Switch(raycastScript, true);
}

void WipeFace::CheckProgress() {
    if (isDone) return;
    const float ratio = changeCounter ? changeCounter->Ratio() : 0.0f;
    // A face with nothing to wipe (no share set) is clean already.
    progress = endingValue > 0.0f ? ratio / endingValue : 1.0f;
    // The grade follows the same progress the player sees.
    gradeInfo->value = GradeValue(progress);
    if (auto* slider = progressSlider.Get()) slider->SetValue(gradeInfo->value);
    if (progress >= kTutorialEndsAt)
        if (Engine::Animator* hint = TutorialAnim.Get()) hint->SetTrigger("EndTutorial");
    if (progress >= kNextButtonFrom) Show(nextButton, true);
    // Full progress ends the step even when quickFinishPercent is above 1; a lower setting such as
    // 0.95 ends it sooner.
    if (progress < 1.0f && progress < quickFinishPercent) return;
    // Set before the closing work, so the next frame's check returns early and Closing is not
    // started twice.
    isDone = true;
    Show(nextButton, false);
    Switch(raycastScript, false);
    if (Engine::GameObject* sponge = tool.Get())
        if (auto* painter = sponge->GetComponent<RaycastFromObject>()) painter->SetEnabled(false);
    if (auto* tween = toolTween.Get()) {
        tween->UpdateTarget(endPos.Get());
        tween->SetEnabled(true);
    }
    CleanBubbles();
    Closing(true);
}

// Unlike the progress route, this one does not send the tool out and leaves the slider showing.
void WipeFace::NextButtonPress() {
    if (isDone) return;
    isDone = true;
    Show(nextButton, false);
    CleanBubbles();
    Closing(false);
}

void WipeFace::CleanBubbles() {
    for (const auto& ref : bubbleArray)
        if (Bubble* bubble = ref.Get(); bubble && bubble->isActivated) bubble->CleanBubble();
}

void WipeFace::Closing(bool fromProgress) {
    Engine::ParticleSystem* fx = endFX.Get();
    // With no effect to wait for, the head's return and the whole-face stroke are skipped here;
    // OnStepEnd still applies the stroke.
    if (!fx) {
        NextStep();
        return;
    }
    if (RotateHead* head = headRotationScript.Get()) head->ReturnHeadToOrigin();
    if (auto* stroke = undoRef.Get()) stroke->Apply();
    if (fromProgress) Show(progressSlider, false);
    fx->Play();
    // The delayed call holds a reference and looks the step up again when it fires, rather than
    // trusting a raw pointer for endFXDuration seconds.
    Engine::Ref<WipeFace> self(this);
    Invoke([self] {
        if (WipeFace* step = self.Get()) step->NextStep();
    }, endFXDuration);
}

void WipeFace::ShowTool() {
    Engine::Ref<WipeFace> self(this);
    Invoke([self] {
        if (WipeFace* step = self.Get()) step->ActivateTool();
    }, kShowToolSeconds);
}

void WipeFace::ActivateTool() { Show(tool, true); }

void WipeFace::TurnOnHeadRotateScript() {
    if (RotateHead* head = headRotationScript.Get()) head->SetEnabled(true);
}

void WipeFace::NextStep() {
    if (StepsManager* manager = stepsManager()) manager->NextStep(*this);
}

void WipeFace::OnStepEnd() {
    LogMiniLevel();
    Show(bubblesParent, false);
    Engine::Ref<WipeFace> self(this);
    ContinueAfterInterstitial("PostFaceClean", [self] {
        WipeFace* step = self.Get();
        if (!step) return;
        // The qualified name runs the base class's ending. A plain virtual call would enter this
        // method again and ask for another interstitial.
        step->Step::OnStepEnd();
        if (StepsManager* manager = stepsManager())
            if (auto* body = manager->GetComponent<BodyTextureHandler>()) body->SetHeadClean();
        if (auto* stroke = step->undoRef.Get()) stroke->Apply();
        Show(step->EmojiTriggerPoints, false);
    });
}

}  // namespace Glimmora
