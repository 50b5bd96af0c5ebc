/*
 * Runs a painting step as a small state machine held in initialClear and completed. OnStepStart
 * sets the scene and starts a coroutine that wipes the layer and then raises initialClear, which
 * lets FixedUpdate compare the counter's ratio with the goal. SelectItem, gated by
 * MakeUpPainting::MayTake, hands over the tool with the chosen picture, and OptionSelected(false)
 * takes it back. Completion goes through Finish, a wait and FinishStep, while a manual finish goes
 * through FinishCoroutine; both raise completed first and end in StepsManager::NextStep.
 */
#include "minigames/MakeUpOnly.h"

#include "core/DataContainer.h"
#include "core/EmojiTriggerScript.h"
#include "core/LevelTemplate.h"
#include "core/StepsManager.h"
#include "doll/DollAnim.h"
#include "doll/RotateHead.h"
#include "engine/Animator.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "engine/UIImage.h"
#include "engine/UIButton.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/PaintChangeCounter.h"
#include "engine/Paintable.h"
#include "engine/PaintableTexture.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "minigames/MoveRaycaster.h"
#include "modes/ClientManager.h"
#include "services/AdManager.h"

#include <algorithm>

namespace Glimmora {

using MakeUpPainting::Show;

MakeUpOnly::MakeUpOnly() { exitOnProgressFinished = false; }

// Null when the step's object carries no Animator, so callers test the result.
Engine::Animator* MakeUpOnly::OwnController() const { return GetGameObject()->GetComponent<Engine::Animator>(); }

void MakeUpOnly::OnStepStart() {
    exitOnProgressFinished = false;  // full coverage completes the make-up first; the step ends after it
    Step::OnStepStart();
    completed = false;
    coroutineRunning = false;
    initialClear = false;
    Show(tool, false);
    if (HasHeadTurn()) Invoke([this] { TurnOnHeadRotation(); }, 1.5f);
    Show(paintPartOfHead, true);
    Show(paintableDollHead, false);
    for (const auto& part : otherPartsOfHead) Show(part, true);
    Show(fillParent, true);
    Show(EmojiTriggerPoints, true);
    Show(optionSelector, true);
    Show(undoButton, false);
    Show(finishButton, true);
    Show(outline, true);
    if (auto* bar = fillBar.Get()) bar->SetFillAmount(0.0f);
    // Fills the layer that the measurement coroutine started next will wipe, so an override of
    // StartLayers has to leave it set.
    StartLayers();
    StartCoroutine(StartMeasurement());
    isGoal = false;
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    const ClientManager* clients = ClientManager::instance.Get();
    // The goal picture needs a level that shows clients and a current order of this step's own
    // kind; otherwise isGoal stays false and ShowEditing leaves goalParent alone.
    if (level && level->showClients && clients && clients->clientOrderType == kind.orderType) {
        isGoal = true;
        Show(goalParent, true);
        if (auto* picture = goalSprite.Get()) picture->sprite = clients->orderDisplay;
    }
    StartCoroutine(DelayActivation());
}

void MakeUpOnly::StartLayers() {
    paintLayers.clear();
    for (auto* found : MakeUpPainting::LayersOf(paintPartOfHead.Get())) paintLayers.emplace_back(found);
    layer = MakeUpPainting::LayerAt(MakeUpPainting::LayersOf(paintPartOfHead.Get()), kind.partLayerSlot);
    // The layer takes no strokes until an item is chosen and ShowEditing(true) switches it on.
    MakeUpPainting::SwitchLayer(layer.Get(), false);
    if (auto* counter = changeCounter.Get()) {
        if (layer) counter->Watch(layer.Get());
        counter->SetEnabled(true);
    }
}

Engine::Routine MakeUpOnly::StartMeasurement() { return ClearFuncCoroutine(); }

// Measuring begins only after the wipe and a further quarter second, so coverage left from before
// is not counted towards the goal.
Engine::Routine MakeUpOnly::ClearFuncCoroutine() {
    co_await Engine::WaitEndOfFrame();
    ClearFunc();
    co_await Engine::WaitSeconds(0.25f);
    // A finish during the wait has already closed the measurement, and it must not be opened
    // again.
    if (!completed) initialClear = true;
}

// The part head's paintable is restarted once the frame's set-up is over, so its textures bind afresh.
Engine::Routine MakeUpOnly::DelayActivation() {
    co_await Engine::WaitEndOfFrame();
    Engine::GameObject* part = paintPartOfHead.Get();
    auto* paintable = part ? part->GetComponent<Engine::Paintable>() : nullptr;
    if (!paintable) co_return;
    paintable->SetEnabled(false);
    // The paintable stays off across a frame boundary before it is switched on again.
    co_await Engine::NextFrame();
    co_await Engine::WaitEndOfFrame();
    // Looked up afresh, because the head or its component may have gone during the two waits.
    if (Engine::Paintable* again = paintPartOfHead.Get() ? paintPartOfHead->GetComponent<Engine::Paintable>() : nullptr)
        again->SetEnabled(true);
}

void MakeUpOnly::OnStepEnd() {
    LogMiniLevel();
    // The advertisement can outlast the step, so the callback goes through a reference and does
    // nothing once the step is gone.
    Engine::Ref<MakeUpOnly> self(this);
    auto end = [self] {
        MakeUpOnly* step = self.Get();
        if (!step) return;
        step->Step::OnStepEnd();
        if (!step->kind.restartsDollAnimation) return;
        if (DollAnim* anim = DollAnim::instance.Get()) anim->RestartAnim();
    };
    AdManager* ads = AdManager::instance.Get();
    // The first character is read directly, so postLocation may be an empty string but not a null
    // pointer. Without an advertisement the end runs at once; otherwise it runs only from the
    // callback.
    if (!*kind.postLocation || !ads || ads->DisableAds()) {
        end();
        return;
    }
    ads->ShowInterstitialAd(kind.postLocation, end);
}

float MakeUpOnly::FillFor(float ratio) const {
    const float goal = Goal();
    if (!(goal > 0.0f)) return 1.0f;  // nothing asked for: the bar is full, never 0/0
    return std::clamp(ratio / goal, 0.0f, 1.0f);
}

void MakeUpOnly::FixedUpdate() {
    // Idle before the first wipe has settled and after any kind of finish.
    if (!initialClear || completed) return;
    Engine::PaintChangeCounter* counter = changeCounter.Get();
    const float ratio = counter ? counter->Ratio() : 0.0f;
    Engine::UI::Image* bar = fillBar.Get();
    float fill = FillFor(ratio);
    if (bar) {
        // The bar follows the ratio, down as well as up, until it reaches 0.99; from then on it is
        // left as it is. Reading it back makes the progress and the quickFinish test use the value
        // on display.
        if (bar->FillAmount() < 0.99f) bar->SetFillAmount(fill);
        fill = bar->FillAmount();
    }
    UpdateProgress(fill);
    // Either test is enough. With a goal of 0.5 and a quickFinish of 0.75, a ratio of 0.375 fills
    // the bar to 0.75 and completes the step before the goal itself is met.
    if (ratio >= Goal() || fill >= quickFinish) {
        initialClear = false;
        Finish();
    }
}

// The result points into the AdManager's own lists, so it must not be kept beyond the manager's
// life. Null means that no manager exists or that this kind has no video list.
const std::vector<int>* MakeUpOnly::VideoList() const {
    const AdManager* ads = AdManager::instance.Get();
    if (!ads) return nullptr;
    const MakeUpRVs& lists = ads->makeUpRVs;
    switch (kind.customizeType) {
        case DataEnums::CustomizeTypes::EyeShadow: return &lists.eyeShadowRVs;
        case DataEnums::CustomizeTypes::EyeLash: return &lists.eyeLashRVs;
        case DataEnums::CustomizeTypes::EyeBrow: return &lists.eyeBrowRVs;
        case DataEnums::CustomizeTypes::LipPaint: return &lists.lipPaintRVs;
        default: return nullptr;
    }
}

bool MakeUpOnly::CheckForRV(int32_t index) const {
    const AdManager* ads = AdManager::instance.Get();
    const std::vector<int>* listed = VideoList();
    if (!ads || ads->DisableAds() || !listed) return false;
    return std::find(listed->begin(), listed->end(), index) != listed->end();
}

void MakeUpOnly::SelectItem(int32_t index) {
    // Tested again when a watched video calls back into this method, so a step completed in the
    // meantime ignores the late choice.
    if (completed || index < 0 || index >= static_cast<int32_t>(itemList.size())) return;
    MakeUpPainting::ItemOffer offer;
    offer.kind = kind.customizeType;
    offer.videoList = VideoList();
    offer.placement = kind.videoPlacement;
    offer.customizeUI = customizeUI;
    Engine::Ref<MakeUpOnly> self(this);
    // False means the item was refused or a video was requested. In the second case the lambda
    // repeats this call after the unlock, and the item then passes as a free one.
    if (!MakeUpPainting::MayTake(offer, index, self, [self, index] {
            if (MakeUpOnly* step = self.Get()) step->SelectItem(index);
        }))
        return;
    OptionSelected(true);
    AfterChoice(index);
    // Comes after AfterChoice, which records the new currentTexIndex.
    UpdateCheckmark();
}

// Indexes itemList without a check of its own and relies on the range test in SelectItem.
void MakeUpOnly::AfterChoice(int32_t index) {
    Engine::Texture2D* picture = itemList[static_cast<size_t>(index)].Get();
    MakeUpPainting::SwapBrushTexture(tool.Get(), picture);
    MakeUpPainting::SwapBrushTexture(copyTool.Get(), picture);
    SnapTool();
    // The whole head is still hidden, but it gets the picture now so that it already wears the
    // item when the end of the step reveals it.
    MakeUpPainting::SetSlotTexture(paintableDollHead.Get(), kind.fullHeadSlot, "_MainTex", picture);
    currentTexIndex = index;
    // Strokes made with the previous item are wiped, so two items do not mix on the layer.
    ClearFunc();
}

void MakeUpOnly::SnapTool() {
    if (Engine::GameObject* object = tool.Get())
        if (auto* mover = object->GetComponent<MoveRaycaster>()) mover->SnapToOrigin();
}

void MakeUpOnly::UpdateCheckmark() {
    const ClientManager* clients = ClientManager::instance.Get();
    const bool match = clients && clients->CheckIfCurrentIsGoal(kind.orderType);
    Show(checkmark, match);
}

// Swaps between choosing and painting: the selector and goal picture are shown in one state, the
// undo control, tool and live layer in the other. Both directions rearm the emoji triggers,
// looking at direct children only.
void MakeUpOnly::ShowEditing(bool painting) {
    if (Engine::GameObject* points = EmojiTriggerPoints.Get()) {
        Engine::Transform* t = points->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i)
            if (auto* trigger = t->GetChild(i)->GetGameObject()->GetComponent<EmojiTriggerScript>())
                trigger->Triggered = false;
    }
    Show(optionSelector, !painting);
    if (isGoal) Show(goalParent, !painting);
    Show(undoButton, painting);
    Show(tool, painting);
    MakeUpPainting::SwitchLayer(layer.Get(), painting);
}

void MakeUpOnly::OptionSelectedHandler(bool selected) { ShowEditing(selected); }

// Taking the tool up is immediate. Putting it away may first show an advertisement, and then the
// selector returns and the layer is wiped only in its callback.
void MakeUpOnly::OptionSelected(bool selected) {
    if (selected) {
        OptionSelectedHandler(true);
        return;
    }
    AdManager* ads = AdManager::instance.Get();
    if (!*kind.resetLocation || !ads || ads->DisableAds()) {
        OptionSelectedHandler(false);
        Wipe();
        return;
    }
    Engine::Ref<MakeUpOnly> self(this);
    ads->ShowInterstitialAd(kind.resetLocation, [self] {
        // The step may have been completed while the advertisement ran; bringing the selector back
        // then would disturb the finished picture.
        if (MakeUpOnly* step = self.Get(); step && !step->completed) {
            step->OptionSelectedHandler(false);
            step->Wipe();
        }
    });
}

void MakeUpOnly::ClearFunc() { MakeUpPainting::ClearLayer(layer.Get()); }

void MakeUpOnly::Finish() {
    if (completed) return;  // the finish control and the measurement may both ask: the step ends once
    // Raised before anything else, so that FixedUpdate, SelectItem and a pending undo callback all
    // stand down.
    completed = true;
    initialClear = false;
    BeforeCompletion();
    Show(sparkle, true);
    Show(optionSelector, false);
    Show(undoButton, false);
    Show(finishButton, false);
    Show(tool, false);
    MakeUpPainting::SwitchLayer(layer.Get(), false);
    Show(fillParent, false);
    // Puts the whole item into the slot that was painted, which also covers the gaps between
    // strokes. The range test leaves the painted picture in place when itemList is empty.
    if (currentTexIndex >= 0 && currentTexIndex < static_cast<int32_t>(itemList.size()))
        MakeUpPainting::SetSlotTexture(paintPartOfHead.Get(), kind.partLayerSlot, "_MainTex",
                                       itemList[static_cast<size_t>(currentTexIndex)].Get());
    AfterCompletionTexture();
    StartCoroutine(WaitAndFinishStep());
}

Engine::Routine MakeUpOnly::WaitAndFinishStep() {
    co_await Engine::WaitSeconds(waitTime);
    FinishStep();
}

void MakeUpOnly::SelectRule() {
    Engine::Animator* controller = OwnController();
    // The trigger is not set when layer 0 is already in that state, so the animation is not asked
    // for twice.
    if (controller && controller->CurrentStateName(0) != "Select") controller->SetTrigger("Select");
}

void MakeUpOnly::FinishStep() {
    // PaintOn may have switched the controller off; it has to run again before SelectRule sets its
    // trigger further down.
    if (HasControllerHandling())
        if (Engine::Animator* controller = OwnController()) controller->SetEnabled(true);
    Show(tool, false);
    MakeUpPainting::SwitchLayer(layer.Get(), false);
    Show(paintPartOfHead, false);
    Show(paintableDollHead, true);
    for (const auto& part : otherPartsOfHead) Show(part, false);
    if (HasControllerHandling()) SelectRule();
    if (StepsManager* manager = Step::stepsManager()) manager->NextStep(*this);
}

// Swaps the heads at once and then waits, whereas Finish keeps the part head in view during its
// wait. A repeated call, or one after completion, lasts one frame and does not advance the level.
Engine::Routine MakeUpOnly::FinishCoroutine() {
    if (coroutineRunning || completed) {
        co_await Engine::NextFrame();
        co_return;
    }
    coroutineRunning = true;
    completed = true;     // the automatic completion must not run after a manual finish
    initialClear = false;
    Show(finishButton, false);
    if (HasControllerHandling())
        if (Engine::Animator* controller = OwnController()) controller->SetEnabled(true);
    Show(tool, false);
    MakeUpPainting::SwitchLayer(layer.Get(), false);
    Show(paintPartOfHead, false);
    Show(paintableDollHead, true);
    for (const auto& part : otherPartsOfHead) Show(part, false);
    // The hooks choose both the length of the wait and whether it counts real time or game time.
    if (ManualFinishRealTime())
        co_await Engine::WaitRealSeconds(ManualFinishWaitSeconds());
    else
        co_await Engine::WaitSeconds(ManualFinishWaitSeconds());
    if (HasControllerHandling()) SelectRule();
    // Only this flag is released; completed stays set until the next OnStepStart, so later calls
    // still take the early exit.
    coroutineRunning = false;
    if (StepsManager* manager = Step::stepsManager()) manager->NextStep(*this);
}

// Dresses both heads alike. Where a layer paints the part head's slot, the picture also becomes
// what later wipes return to.
void MakeUpOnly::SetStartTex(Engine::Texture2D* tex) {
    MakeUpPainting::SetSlotTexture(paintableDollHead.Get(), kind.fullHeadSlot, "_MainTex", tex);
    MakeUpPainting::SetSlotTexture(paintPartOfHead.Get(), kind.partLayerSlot, "_MainTex", tex);
}

void MakeUpOnly::TurnOnHeadRotation() {
    if (RotateHead* turner = RotateHead::Nth(headRig.Get(), 0)) turner->SetEnabled(true);
}

// ClearFunc, ShowEditing and both finishes act on the layer given here until StartLayers next
// replaces it.
void MakeUpOnly::SetPaintLayer(Engine::PaintableTexture* tex) { layer = tex; }

// Stops the step's own Animator until PaintOff, FinishStep or FinishCoroutine starts it again.
void MakeUpOnly::PaintOn() {
    if (Engine::Animator* controller = OwnController()) controller->SetEnabled(false);
}

void MakeUpOnly::PaintOff() {
    if (Engine::Animator* controller = OwnController()) controller->SetEnabled(true);
}

}  // namespace Glimmora
