/*
 * Runs one hair dye step from setup to grade. OnStepStart looks up the part's outline, cloth, dye
 * counter and brush limits through the style step and its hair model, then picks the first colour
 * and connects the gauge to the dye sound. SelectPaint puts a chosen colour on painter, brush tip
 * and splash once its lock is dealt with. The finish button stores the grade and asks the steps
 * manager to move on after a pause. When another colouring step follows, the cloth, the hair's
 * rotation and the advertisement are left to that later step.
 */
#include "minigames/ColorHair.h"

#include "core/DataContainer.h"
#include "core/DataEnums.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "core/LevelTemplate.h"
#include "core/StepsManager.h"
#include "core/WaitForFill.h"
#include "doll/PopulateGroupUI.h"
#include "engine/Canvas.h"
#include "engine/Cloth.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintSphere.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/SelectColorStyle.h"
#include "modes/ClientManager.h"
#include "services/AdManager.h"
#include "services/AudioManager.h"
#include "services/ConvertToRV.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmora {

namespace {

using CustomizeTypes = DataEnums::CustomizeTypes;
using ItemTypes = DataEnums::ItemTypes;

constexpr const char* kInterstitialLocation = "PostHairDye";
constexpr const char* kRewardedLocation = "HairDyeColor";

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool state) {
    if (auto* o = object.Get()) o->SetActive(state);
}

void DyeSound(bool state, bool removeClip) {
    if (auto* audio = AudioManager::instance.Get()) audio->SetHairDyeAudio(state, removeClip);
}

}  // namespace

void ColorHair::Start() {
    if (auto* light = customLight.Get()) light->SetEnabled(false);
}

Engine::GameObject* ColorHair::HairModel() const {
    const SelectColorStyle* style = selectScript.Get();
    return style ? style->hairModel.Get() : nullptr;
}

void ColorHair::OnStepStart() {
    Step::OnStepStart();
    auto* manager = stepsManager();
    const Step* next = manager ? manager->GetNextStepScript() : nullptr;
    // A following colouring step that is marked as skipped doesn't count, so this step then does
    // the closing work: cloth on, rotation reset, advertisement shown.
    isHairColoring = next && !next->skipStep && dynamic_cast<const ColorHair*>(next) != nullptr;

    const SelectColorStyle* style = selectScript.Get();
    if (const Engine::Canvas* canvas = style ? style->outlineCanvas.Get() : nullptr) {
        Engine::Transform* outline = canvas->GetTransform()->Find(outlineName);
        currentOutline = outline ? outline->GetGameObject() : nullptr;
        SetActive(currentOutline, true);
    }
    Engine::GameObject* model = HairModel();
    clothComponent = model ? model->GetComponentInChildren<Engine::Cloth>(true) : nullptr;
    if (auto* cloth = clothComponent.Get()) cloth->SetEnabled(false);
    colorInfo = model ? model->GetComponent<HairDyeInfo>() : nullptr;
    // The hair model counts each part's dye on its child "Coverage " and the part's outline name.
    Engine::Transform* counter = model ? model->GetTransform()->Find("Coverage " + outlineName) : nullptr;
    coverage = counter ? counter->GetGameObject()->GetComponent<Engine::PaintChangeCounter>() : nullptr;
    // Needs colorInfo from the lines above; it sets the brush limits for this step's part.
    FindInfoIndex();
    // Goes through the same lock check as a tap on the palette.
    SelectPaint(0);
    SetActive(EmojiTriggerPoints, true);

    const LevelTemplate* level = DataContainer::CurrentLevelData();
    auto* clients = ClientManager::instance.Get();
    if (level && level->showClients && clients && clients->clientOrderType == DataEnums::ClientOrderType::HairDye) {
        SetActive(goalParent, true);
        if (auto* picture = goalSprite.Get()) picture->sprite = clients->orderDisplay;
    }
    CheckGoalAtStart();
    SubscribeGauge(true);
}

// A locked colour takes one of two routes: a video colour returns here and is selected later from
// the ad's callback, while another is paid for, unlocked and selected in the same call. A failed
// purchase leaves the current colour as it was. Without a shop, no lock is checked.
void ColorHair::SelectPaint(int colorIndex) {
    if (colorIndex < 0 || colorIndex >= static_cast<int>(colorMatList.size())) return;
    if (ShopManager* shop = ShopManager::instance.Get();
        shop && shop->CheckLockedState(CustomizeTypes::HairDye, ItemTypes::Model, colorIndex)) {
        if (CheckForRV(colorIndex)) {
            ShowRV(colorIndex);
            return;
        }
        if (!shop->AttemptPurchase(CustomizeTypes::HairDye, ItemTypes::Model, colorIndex)) {
            Engine::Log::Warning("Not Enough Money");
            return;
        }
        shop->UnlockItem(CustomizeTypes::HairDye, ItemTypes::Model, colorIndex);
        if (auto* palette = parentUI.Get())
            if (auto* row = palette->GetComponent<PopulateGroupUI>()) row->UnlockItemUI(ItemTypes::Model, colorIndex);
    }
    const Engine::Material* dye = colorMatList[static_cast<size_t>(colorIndex)].Get();
    // A missing material gives white, while the index is still recorded.
    currentColor = dye ? dye->GetColor("_BaseColor") : Engine::Color::White();
    currentColorIndex = colorIndex;
    if (auto* painter = paintTool.Get()) painter->color = currentColor;
    if (auto* tip = brushTip.Get())
        if (auto* renderer = tip->GetComponent<Engine::Renderer>())
            if (Engine::Material* material = renderer->GetMaterial()) material->SetColor("_BaseColor", currentColor);
    if (auto* splash = splashFX.Get()) splash->main.startColor = currentColor;
}

// With ads missing or disabled no colour is offered by video, so a locked one falls through to the
// purchase.
bool ColorHair::CheckForRV(int colorIndex) const {
    const AdManager* ads = AdManager::instance.Get();
    if (!ads || ads->DisableAds()) return false;
    const auto& listed = ads->HairDyeRVs();
    return std::find(listed.begin(), listed.end(), colorIndex) != listed.end();
}

void ColorHair::ShowRV(int colorIndex) {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) return;
    // The callback can run after this step is gone, so it holds a Ref and checks it instead of
    // using the raw pointer.
    ads->ShowRewardedAd(kRewardedLocation, [self = Engine::Ref<ColorHair>(this), colorIndex](bool watched) {
        ColorHair* step = self.Get();
        if (!step) return;
        if (!watched) {
            Engine::Log::Info("Didn't finish ad");
            return;
        }
        if (ShopManager* shop = ShopManager::instance.Get())
            shop->UnlockItem(CustomizeTypes::HairDye, ItemTypes::Model, colorIndex);
        if (auto* palette = step->parentUI.Get()) {
            if (auto* row = palette->GetComponent<PopulateGroupUI>()) row->UnlockItemUI(ItemTypes::Model, colorIndex);
            if (auto* video = palette->GetComponent<ConvertToRV>()) {
                video->SelectItemCheckmark(colorIndex);
                video->SetTargetSelectorParticle(colorIndex);
            }
        }
        // The unlock above has to come first: SelectPaint checks the lock again and would
        // otherwise offer the video a second time.
        step->SelectPaint(colorIndex);
    });
}

void ColorHair::FindInfoIndex() {
    const HairDyeInfo* info = colorInfo.Get();
    if (!info) return;
    for (size_t i = 0; i < info->clampInfo.size(); ++i) {
        // The first entry for this part wins; without one, infoIndex and the brush's limits stay
        // as they were.
        if (info->clampInfo[i].hairPart != hairPartForThisStep) continue;
        infoIndex = static_cast<int>(i);
        ChangeClampsOfRaycaster();
        return;
    }
}

void ColorHair::ChangeClampsOfRaycaster() {
    const HairDyeInfo* info = colorInfo.Get();
    // infoIndex is public and starts at 0, which is already out of range for an empty list.
    if (!info || infoIndex < 0 || infoIndex >= static_cast<int>(info->clampInfo.size())) {
        Engine::Log::Error(fmt::format("InfoIndex in ColorHair Script of {} (ColorHair)Out Of Range", GetName()));
        return;
    }
    const DyeClamps& clamps = info->clampInfo[static_cast<size_t>(infoIndex)];
    if (auto* brush = raycasterScript.Get()) brush->OverrideClamp(clamps.clampXAxis, clamps.clampYAxis, {0.0f, 0.0f});
}

void ColorHair::CheckGoalAtStart() {
    const SelectColorStyle* style = selectScript.Get();
    SetActive(checkmark, style && style->GoalDone());
}

void ColorHair::CheckColor() {
    SelectColorStyle* style = selectScript.Get();
    if (!style) return;
    // The colour has to be registered before GoalDone is asked, so that the answer can take it
    // into account.
    style->RegisterColorIndex(currentColorIndex);
    // The checkmark can go away again when a later colour breaks the goal.
    if (style->GoalDone())
        SetActive(checkmark, true);
    else if (auto* tick = checkmark.Get(); tick && tick->ActiveSelf())
        tick->SetActive(false);
}

float ColorHair::Coverage() const {
    auto* counter = coverage.Get();
    return counter ? GradeValue(counter->Ratio()) : 0.0f;
}

// Dragging and painting stop at once, but the step stays current for another 1.5 s while the
// sparkles play.
void ColorHair::FinishColoringButton() {
    SetActive(parentUI, false);
    SetActive(currentOutline, false);
    if (auto* light = customLight.Get()) light->SetEnabled(true);
    if (auto* brush = raycasterScript.Get()) brush->SetEnabled(false);
    if (auto* painter = paintTool.Get()) {
        painter->SetEnabled(false);
        if (Engine::Transform* holder = painter->GetTransform()->Parent()) holder->GetGameObject()->SetActive(false);
    }
    // Only the last colouring step in a row resets the rotation and lets the cloth move again;
    // earlier ones leave the hair still for the next part.
    if (!isHairColoring) {
        if (auto* pivot = orientationRef.Get()) pivot->SetRotation(Engine::Rotations::Identity());
        if (auto* cloth = clothComponent.Get()) cloth->SetEnabled(true);
    }
    gradeInfo->value = Coverage();
    if (auto* fx = sparkleFX.Get()) fx->Play();
    Invoke([this] { GoToNextStep(); }, 1.5f, "GoToNextStep");
}

void ColorHair::PlayHairDyeAudio() { DyeSound(true, false); }
void ColorHair::StopHairDyeAudio() { DyeSound(false, false); }
void ColorHair::StopAndRemoveHairDyeAudio() { DyeSound(false, true); }

// Leaves at once, without the finish button's pause; the grade is written in OnStepEnd.
void ColorHair::NextColorStep() {
    SetActive(currentOutline, false);
    GoToNextStep();
}

void ColorHair::GoToNextStep() {
    if (auto* manager = stepsManager()) manager->NextStep(*this);
}

void ColorHair::OnStepEnd() {
    // The handlers come off before the sound is stopped, so a late gauge event can't start it
    // again.
    SubscribeGauge(false);
    StopAndRemoveHairDyeAudio();
    LogMiniLevel();
    gradeInfo->value = Coverage();
    // The steps manager begins the next step as soon as this returns, so the step's grade and props end now; only
    // the outlines and emoji volumes wait behind the advertisement after the last colouring step.
    Step::OnStepEnd();
    auto* ads = AdManager::instance.Get();
    // The outlines and emoji volumes are put away directly when another colouring step follows or
    // no ad can be shown.
    if (isHairColoring || !ads || ads->DisableAds()) {
        OnStepEndHandler();
        return;
    }
    ads->ShowInterstitialAd(kInterstitialLocation, [self = Engine::Ref<ColorHair>(this)] {
        if (ColorHair* step = self.Get()) step->OnStepEndHandler();
    });
}

void ColorHair::OnStepEndHandler() {
    SetActive(EmojiTriggerPoints, false);
    CheckTurnOffAllOutlines();
}

void ColorHair::CheckTurnOffAllOutlines() {
    auto* outline = currentOutline.Get();
    if (!outline) return;
    Engine::Transform* root = outline->GetTransform();
    // Only the children are switched off here; the outline object keeps its own state.
    for (int i = 0; i < root->ChildCount(); ++i)
        if (Engine::GameObject* child = root->GetChild(i)->GetGameObject(); child->ActiveSelf()) child->SetActive(false);
}

// Add and Remove must name the same object and handlers; a pair missing from one branch would
// leave a handler attached after the step.
void ColorHair::SubscribeGauge(bool subscribe) {
    WaitForFill* gauge = waitForFillScript.Get();
    if (!gauge) return;
    if (subscribe) {
        gauge->FilledEvent.Add(this, &ColorHair::PlayHairDyeAudio);
        gauge->StoppedEvent.Add(this, &ColorHair::StopHairDyeAudio);
    } else {
        gauge->FilledEvent.Remove(this, &ColorHair::PlayHairDyeAudio);
        gauge->StoppedEvent.Remove(this, &ColorHair::StopHairDyeAudio);
    }
}

}  // namespace Glimmora
