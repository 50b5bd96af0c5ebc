/*
 * Drives the whole face make-up as a small state machine, where the phase field decides which
 * finish control counts. Selecting an item loads its texture into the matching tool and, for
 * painted items, clears that layer. Most finishes start a coroutine that pauses, swaps tools and
 * layers and only then advances the phase; the eyeball finish advances at once, and the blush
 * finish hands over to the steps manager. The layers are looked up by material slot at the start
 * of the step, and everything that switches, watches or clears them depends on that lookup.
 */
#include "minigames/EyeShadow.h"

#include "core/StepsManager.h"
#include "doll/Eyeball.h"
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
#include "engine/Material.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "minigames/MakeUpPainting.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/OverlayController.h"

namespace Glimmora {

using MakeUpPainting::Show;

namespace {

// Equals the integer value of Phase::Done, so dividing a phase by it gives the share of phases
// already completed.
constexpr int kPhases = 6;

// Follows the first child three levels down from the tool. A missing tool or a missing level turns
// the pointer null, which ends the loop and gives a null result.
Engine::Renderer* ModelRenderer(Engine::GameObject* tool) {
    Engine::Transform* t = tool ? tool->GetTransform() : nullptr;
    for (int depth = 0; depth < 3 && t; ++depth) t = t->ChildCount() > 0 ? t->GetChild(0) : nullptr;
    return t ? t->GetGameObject()->GetComponent<Engine::Renderer>() : nullptr;
}

}  // namespace

EyeShadow::EyeShadow() { exitOnProgressFinished = false; }

Engine::Animator* EyeShadow::OwnController() const { return GetGameObject()->GetComponent<Engine::Animator>(); }

// Every layer of the head goes into paintLayers, but only slots 2 to 6 get a named reference. If
// two layers share a slot, the later one in the list wins.
void EyeShadow::LayerLookup() {
    paintLayers.clear();
    for (auto* layer : MakeUpPainting::LayersOf(paintableDollHead.Get())) {
        paintLayers.emplace_back(layer);
        switch (layer->materialSlot) {
            case 2: eyeShadowLayer = layer; break;
            case 3: eyeLashLayer = layer; break;
            case 4: eyeBrowLayer = layer; break;
            case 5: lipPaintLayer = layer; break;
            case 6: blushLayer = layer; break;
            default: break;
        }
    }
}

void EyeShadow::OnStepStart() {
    exitOnProgressFinished = false;  // the phases are the step's progress; only the last finish moves on
    Step::OnStepStart();
    // Phase and coroutineRunning are reset together because TakeFinish tests both; a leftover
    // running flag would refuse every finish control.
    phase = Phase::EyeShadow;
    coroutineRunning = false;
    Show(EyeLashTool, false);
    Show(EyeBrowTool, false);
    Show(eyeball, false);
    Show(blushTool, false);
    Show(lipPaintTool, false);
    // Later phases' controls come up as their phase begins; the first is live from the start.
    for (const auto* control : {&FinishEyeLashO, &FinishEyeBrowO, &FinishEyeBallO, &FinishLipPaintO, &FinishBlushO})
        Show(*control, false);
    Show(FinishEyeShadowO, true);
    Show(LipUI, false);
    Invoke([this] { TurnOnHeadRotation(); }, 1.5f);
    // Must come before the layer is switched off and before the counter is told what to watch, as
    // both use the references filled here.
    LayerLookup();
    // The shadow layer stays off until an item is picked; SelectEyeItem switches it on.
    MakeUpPainting::SwitchLayer(eyeShadowLayer.Get(), false);
    Show(EyeShadowTool, true);
    if (Engine::GameObject* head = paintableDollHead.Get())
        if (auto* overlay = head->GetComponent<OverlayController>()) overlay->TurnOnPaintMakeUp();
    if (auto* counter = changeCounter.Get()) {
        // The layer to watch is set before the counter is enabled, so counting does not begin on
        // another target. Without a shadow layer the counter keeps its previous one.
        if (eyeShadowLayer) counter->Watch(eyeShadowLayer.Get());
        counter->SetEnabled(true);
    }
    StartCoroutine(MakeUpPainting::OwnLayersAhead(paintLayers));
}

void EyeShadow::TurnOnHeadRotation() {
    if (RotateHead* turner = RotateHead::Nth(headRig.Get(), 1)) turner->SetEnabled(true);
}

// Shared path for the shadow, lash and brow items. An index outside the list returns before
// anything is shown, switched or cleared, so the current item and its paint survive.
void EyeShadow::SelectEyeItem(const Engine::Ref<Engine::GameObject>& tool, const Engine::Ref<Engine::GameObject>& copy,
                              const std::vector<Engine::Ref<Engine::Texture2D>>& list, int32_t index,
                              const Engine::Ref<Engine::PaintableTexture>& layer) {
    if (index < 0 || index >= static_cast<int32_t>(list.size())) return;
    Show(tool, true);
    MakeUpPainting::SwitchLayer(layer.Get(), true);
    MakeUpPainting::SwapBrushTexture(tool.Get(), list[static_cast<size_t>(index)].Get());
    // The copy tool receives the same texture as the main tool, so the two do not show different
    // items.
    MakeUpPainting::SwapBrushTexture(copy.Get(), list[static_cast<size_t>(index)].Get());
    if (Engine::Animator* ui = animUI.Get()) ui->SetTrigger("Paint");
    // PaintOn disables this animator, so the trigger is sent only while it is enabled.
    if (Engine::Animator* own = OwnController(); own && own->Enabled()) own->SetTrigger("Paint");
    if (auto* mover = tool->GetComponent<MoveRaycaster>()) mover->SnapToOrigin();
    // A new choice erases what was painted with the previous one.
    MakeUpPainting::ClearLayer(layer.Get());
}

void EyeShadow::SelectEyeShadow(int32_t eyeShadowIndex) {
    SelectEyeItem(EyeShadowTool, copyEyeShadowTool, eyeShadowList, eyeShadowIndex, eyeShadowLayer);
}

void EyeShadow::SelectEyeLash(int32_t eyeLashIndex) {
    SelectEyeItem(EyeLashTool, copyEyeLashTool, eyeLashList, eyeLashIndex, eyeLashLayer);
}

void EyeShadow::SelectEyeBrow(int32_t eyeBrowIndex) {
    SelectEyeItem(EyeBrowTool, copyEyeBrowTool, eyeBrowList, eyeBrowIndex, eyeBrowLayer);
}

// Eyeballs are not painted: the choice changes the _BaseMap of the draggable eyeball's material
// and touches no paint layer. Without an Eyeball component nothing happens.
void EyeShadow::SelectEyeBall(int32_t eyeBallIndex) {
    if (eyeBallIndex < 0 || eyeBallIndex >= static_cast<int32_t>(eyeBallList.size())) return;
    Engine::GameObject* holder = eyeball.Get();
    Eyeball* script = holder ? holder->GetComponent<Eyeball>() : nullptr;
    if (!script) return;
    if (!script->eyeballRenderer)
        if (Engine::GameObject* dragged = script->eyeballObj.Get())
            script->eyeballRenderer = dragged->GetComponentInChildren<Engine::Renderer>(true);
    if (Engine::Renderer* renderer = script->eyeballRenderer.Get())
        if (Engine::Material* material = renderer->GetMaterial())
            material->SetTexture("_BaseMap", eyeBallList[static_cast<size_t>(eyeBallIndex)].Get());
    script->ResetEye();
}

void EyeShadow::SelectLipPaint(int32_t lipPaintIndex) {
    if (lipPaintIndex < 0 || lipPaintIndex >= static_cast<int32_t>(lipPaintList.size())) return;
    StartCoroutine(ClearLipPaint());
    Engine::Texture2D* picture = lipPaintList[static_cast<size_t>(lipPaintIndex)].Get();
    MakeUpPainting::SwapBrushTexture(lipPaintTool.Get(), picture);
    // The picture goes on the model's material 2, so at least three materials are needed; a model
    // with fewer keeps its look while the brush still changes.
    if (Engine::Renderer* model = ModelRenderer(lipPaintTool.Get()); model && model->MaterialCount() > 2)
        if (Engine::Material* material = model->Materials()[2]) material->SetTexture("_BaseMap", picture);
}

void EyeShadow::SelectBlush(int32_t blushIndex) {
    if (blushIndex < 0 || blushIndex >= static_cast<int32_t>(blushList.size())) return;
    // The clearing waits for the end of the frame, while the brush texture below is swapped right
    // away.
    StartCoroutine(ClearBlush());
    MakeUpPainting::SwapBrushTexture(blushTool.Get(), blushList[static_cast<size_t>(blushIndex)].Get());
}

void EyeShadow::SelectFaceAccessory(int32_t accIndex) {
    if (accIndex < 0 || accIndex >= static_cast<int32_t>(faceAccessoryList.size())) return;
    // The old accessory is hidden before the new one is shown, so at most one picked accessory is
    // visible. Picking the same one again hides and reshows it, leaving it on.
    Show(currentFaceAccessory, false);
    currentFaceAccessory = faceAccessoryList[static_cast<size_t>(accIndex)];
    Show(currentFaceAccessory, true);
}

// During the pause in PhaseChange, phase still names the finished phase, so coroutineRunning is
// what turns away a second press. After the pause the phase test does: a lash press while phase is
// EyeBrow returns false and hides nothing.
bool EyeShadow::TakeFinish(Phase finished, const Engine::Ref<Engine::GameObject>& control) {
    // A control stays usable no longer than its phase: pressed again later it would switch phases back and
    // clear a layer already painted.
    if (phase != finished || coroutineRunning) return false;
    Show(control, false);
    return true;
}

void EyeShadow::FinishEyeShadow() {
    Show(SparkleEyeShadow, true);
    if (TakeFinish(Phase::EyeShadow, FinishEyeShadowO)) StartCoroutine(PhaseChange(Phase::EyeShadow));
}

void EyeShadow::FinishEyeLash() {
    Show(SparkleEyeLash, true);
    if (TakeFinish(Phase::EyeLash, FinishEyeLashO)) StartCoroutine(PhaseChange(Phase::EyeLash));
}

void EyeShadow::FinishEyeBrow() {
    Show(SparkleEyeBrow, true);
    if (TakeFinish(Phase::EyeBrow, FinishEyeBrowO)) StartCoroutine(PhaseChange(Phase::EyeBrow));
}

// Unlike the painted phases, this one switches to lip paint at once, with no pause and no
// coroutine.
void EyeShadow::FinishEyeBall() {
    if (!TakeFinish(Phase::EyeBall, FinishEyeBallO)) return;
    Show(FinishLipPaintO, true);
    Apply({false, false, false, false, false, false, true, true, false});
    Show(LipUI, true);
    StartCoroutine(ClearLipPaint());
    // Loads the first lip item so that the brush has a texture before the player chooses. With an
    // empty list this returns early, and the separate clearing above still empties the layer.
    SelectLipPaint(0);
    phase = Phase::LipPaint;
    // Four of the six phases are done here, about 0.67, the same value that PhaseChange would
    // compute for LipPaint.
    UpdateProgress(4.0f / kPhases);
}

void EyeShadow::FinishLipPaint() {
    Show(SparkleLips, true);
    Show(LipUI, false);
    if (TakeFinish(Phase::LipPaint, FinishLipPaintO)) StartCoroutine(PhaseChange(Phase::LipPaint));
}

void EyeShadow::FinishBlush() {
    if (!TakeFinish(Phase::Blush, FinishBlushO)) return;
    // No finish control passes Phase::Done to TakeFinish, so from here on every further press is
    // refused and NextStep is requested once.
    phase = Phase::Done;
    Show(blushTool, false);
    MakeUpPainting::SwitchLayer(blushLayer.Get(), false);  // it keeps its paint
    UpdateProgress(1.0f);
    if (StepsManager* manager = Step::stepsManager()) manager->NextStep(*this);
}

// Sets the tools and layers of the shadow, lash, brow and lip phases plus the eyeball in one go,
// so nothing stays on from the previous phase. The flags are positional and follow the order in
// Switch. Blush is not included; callers that need it changed must do so themselves.
void EyeShadow::Apply(const Switch& s) {
    Show(EyeShadowTool, s.shadowTool);
    MakeUpPainting::SwitchLayer(eyeShadowLayer.Get(), s.shadowLayer);
    Show(EyeLashTool, s.lashTool);
    MakeUpPainting::SwitchLayer(eyeLashLayer.Get(), s.lashLayer);
    Show(EyeBrowTool, s.browTool);
    MakeUpPainting::SwitchLayer(eyeBrowLayer.Get(), s.browLayer);
    Show(lipPaintTool, s.lipTool);
    MakeUpPainting::SwitchLayer(lipPaintLayer.Get(), s.lipLayer);
    Show(eyeball, s.eyeballShown);
}

// Moves from a finished phase to the next after two seconds. The flag is held for the whole
// change, so finish controls are refused until the new phase is in place.
Engine::Routine EyeShadow::PhaseChange(Phase finished) {
    coroutineRunning = true;
    co_await Engine::WaitSeconds(2.0f);
    // Painting may have left the animator disabled through PaintOn, and it has to be running again
    // to take the Select trigger further down.
    if (Engine::Animator* own = OwnController()) own->SetEnabled(true);
    if (Engine::GameObject* ui = EyeUI.Get())
        if (auto* controller = ui->GetComponent<Engine::Animator>()) controller->SetTrigger("Select");
    switch (finished) {
        case Phase::EyeShadow:
            Show(FinishEyeLashO, true);
            // Only the third and fourth flags are true, so the lash tool and lash layer come on
            // and the other tools and layers in the set go off.
            Apply({false, false, true, true, false, false, false, false, false});
            Show(blushTool, false);
            MakeUpPainting::SwitchLayer(blushLayer.Get(), false);
            // The new layer is emptied at the end of the frame, after it has been switched on, so
            // the phase starts without old paint.
            StartCoroutine(ClearEyeLash());
            phase = Phase::EyeLash;
            break;
        case Phase::EyeLash:
            Show(FinishEyeBrowO, true);
            Apply({false, false, false, false, true, true, false, false, false});
            Show(blushTool, false);
            MakeUpPainting::SwitchLayer(blushLayer.Get(), false);
            StartCoroutine(ClearEyeBrow());
            phase = Phase::EyeBrow;
            break;
        case Phase::EyeBrow:
            Show(FinishEyeBallO, true);
            // Only the last flag is true: the eyeball is shown while the brushes and their layers
            // go off. No clearing follows, because this phase has no paint layer.
            Apply({false, false, false, false, false, false, false, false, true});
            Show(blushTool, false);
            MakeUpPainting::SwitchLayer(blushLayer.Get(), false);
            phase = Phase::EyeBall;
            break;
        case Phase::LipPaint:
            Show(FinishBlushO, true);
            Apply({false, false, false, false, false, false, false, true, false});
            // The blush phase shows its own tool and layer: without them its items would paint nowhere.
            Show(blushTool, true);
            MakeUpPainting::SwitchLayer(blushLayer.Get(), true);
            phase = Phase::Blush;
            break;
        default: break;
    }
    // Only the transitions that lead on to another eye item send this animator back to item
    // selection. The state check avoids leaving a trigger pending when it is already in Select.
    if (finished == Phase::EyeShadow || finished == Phase::EyeLash || finished == Phase::EyeBrow) {
        Engine::Animator* own = OwnController();
        if (own && own->CurrentStateName(0) != "Select") own->SetTrigger("Select");
    }
    coroutineRunning = false;
    // Uses the phase just entered: after eye shadow it is EyeLash, value 1, giving 1/6 or about
    // 0.17; after lip paint it is Blush, value 5, giving about 0.83.
    UpdateProgress(static_cast<float>(static_cast<int>(phase)) / kPhases);
}

void EyeShadow::ClearShadowFunc() { MakeUpPainting::ClearLayer(eyeShadowLayer.Get()); }
void EyeShadow::ClearLashFunc() { MakeUpPainting::ClearLayer(eyeLashLayer.Get()); }
void EyeShadow::ClearBrowFunc() { MakeUpPainting::ClearLayer(eyeBrowLayer.Get()); }

Engine::Routine EyeShadow::ClearEyeLash() {
    co_await Engine::WaitEndOfFrame();
    MakeUpPainting::ClearLayer(eyeLashLayer.Get());
}

Engine::Routine EyeShadow::ClearEyeBrow() {
    co_await Engine::WaitEndOfFrame();
    MakeUpPainting::ClearLayer(eyeBrowLayer.Get());
}

Engine::Routine EyeShadow::ClearBlush() {
    co_await Engine::WaitEndOfFrame();
    MakeUpPainting::ClearLayer(blushLayer.Get());
}

Engine::Routine EyeShadow::ClearLipPaint() {
    co_await Engine::WaitSeconds(0.0f);
    MakeUpPainting::ClearLayer(lipPaintLayer.Get());
}

// Clears a layer only when its tool is active, so paint from finished phases is kept. Eyeball and
// blush are not covered. The lip tool is hidden after the loop because the loop reads its active
// state.
void EyeShadow::UndoAllTools() {
    const std::pair<const Engine::Ref<Engine::GameObject>*, const Engine::Ref<Engine::PaintableTexture>*> tools[] = {
        {&EyeShadowTool, &eyeShadowLayer}, {&EyeLashTool, &eyeLashLayer},
        {&EyeBrowTool, &eyeBrowLayer},     {&lipPaintTool, &lipPaintLayer}};
    for (const auto& [tool, layer] : tools)
        if (Engine::GameObject* object = tool->Get(); object && object->ActiveSelf())
            MakeUpPainting::ClearLayer(layer->Get());
    Show(lipPaintTool, false);
}

// Stops the step's own animator while painting; PaintOff or the next PhaseChange turns it back on.
void EyeShadow::PaintOn() {
    if (Engine::Animator* own = OwnController()) own->SetEnabled(false);
}

void EyeShadow::PaintOff() {
    if (Engine::Animator* own = OwnController()) own->SetEnabled(true);
}

}  // namespace Glimmora
