/*
 * Carries a clothing choice from the click to the doll. ChooseItem settles the lock first, by
 * video or purchase, then swaps the shown model and compares it with the client's order. The video
 * path leaves ChooseItem early and returns through VideoFinished, which unlocks the item and calls
 * ChooseItem again. The fantasy flag selects both the model list and the shop's locks, and derived
 * steps lend their own fields through the virtual accessors.
 */
#include "doll/CustomizeStep.h"

#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/LevelTemplate.h"
#include "core/ParticleController.h"
#include "core/Shown.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "doll/MainSelection.h"
#include "doll/PopulateGroupUI.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/UIImage.h"
#include "modes/ClientManager.h"
#include "services/AdManager.h"
#include "services/ConvertToRV.h"
#include "services/HapticManager.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace Glimmora {

using ItemTypes = DataEnums::ItemTypes;

namespace {

// A missing effect counts as not emitting, so callers need no null test of their own.
bool Emitting(const Engine::Ref<Engine::ParticleSystem>& effect) {
    const Engine::ParticleSystem* system = effect.Get();
    return system && system->IsEmitting();
}

void Play(const Engine::Ref<Engine::ParticleSystem>& effect) {
    if (Engine::ParticleSystem* system = effect.Get()) system->Play();
}

void Stop(const Engine::Ref<Engine::ParticleSystem>& effect) {
    if (Engine::ParticleSystem* system = effect.Get()) system->Stop();
}

bool ShownSelf(const Engine::Ref<Engine::GameObject>& object) {
    const Engine::GameObject* o = object.Get();
    return o && o->ActiveSelf();
}

}  // namespace

void CustomizeStep::Awake() {
    // The position and the price start at 0 with the object; a scene may set them before this runs.
    const Models& regular = RegularModels();
    if (!CurrentModelField() && !regular.empty()) CurrentModelField() = regular.front();
    if (GameManager* game = GameManager::instance.Get())
        game->ToggleFantasyMode.Add(this, &CustomizeStep::ToggleFantasyMode);
}

void CustomizeStep::OnDestroy() {
    // Undoes the registration made in Awake, so the switch does not go on calling a step that is
    // gone.
    if (GameManager* game = GameManager::instance.Get())
        game->ToggleFantasyMode.Remove(this, &CustomizeStep::ToggleFantasyMode);
}

void CustomizeStep::OnStepStart() {
    Step::OnStepStart();
    if (MainSelection* bar = MainSelection::instance.Get()) {
        bar->MainSelectionSetState(true);
        // Only the flag is taken over here; swapping the models is left to ToggleFantasyMode.
        fantasyMode = bar->fantasyMode;
    }
    Show(sparkleOnButton, false);
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    const ClientManager* clients = ClientManager::instance.Get();
    if (level && level->showClients && clients && clients->clientOrderType == category.order) {
        Show(goalParent, true);
        if (Engine::UI::Image* picture = goalSprite.Get()) picture->sprite = clients->orderDisplay;
    }
}

void CustomizeStep::ToggleFantasyMode(bool isOn) {
    fantasyMode = isOn;
    const Models& list = isOn ? FantasyModels() : RegularModels();
    // The old model is hidden while the field still names it. An empty list then leaves the
    // category with no current model.
    Show(CurrentModelField(), false);
    CurrentModelField() = list.empty() ? Engine::Ref<Engine::GameObject>() : list.front();
    Show(CurrentModelField(), true);
}

bool CustomizeStep::CheckForRV(int32_t index) const {
    const AdManager* ads = AdManager::instance.Get();
    // With no ad manager or with advertisements off, the answer is no, and ChooseItem sends a
    // locked item to the purchase instead.
    if (!ads || ads->DisableAds()) return false;
    const std::vector<int>& listed = ads->GetRVList(category.rvType, fantasyMode);
    return std::find(listed.begin(), listed.end(), index) != listed.end();
}

void CustomizeStep::ShowRV(int32_t index) {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) return;
    // The video ends frames later, perhaps after the level moved on: the answer holds the step by handle.
    ads->ShowRewardedAd(fantasyMode ? category.fantasyPlacement : category.regularPlacement,
                        [step = Engine::Ref<CustomizeStep>(this), index](bool success) {
                            if (CustomizeStep* live = step.Get()) live->VideoFinished(index, success);
                        });
}

void CustomizeStep::PlaySparkle() const {
    ParticleController* effects = ParticleController::instance.Get();
    // sparkleAt is a pointer to a member: the category names a field of the controller, and the
    // position is read from it at this moment. For hair that field is hairPosition.
    if (effects) effects->SetSparklePosition((effects->*category.sparkleAt).Get());
}

void CustomizeStep::ChooseItem(int32_t index) {
    ShopManager* shop = ShopManager::instance.Get();
    const auto kind = category.kind;
    // Without a shop nothing counts as locked, which is also why the locked branch can use the
    // shop pointer untested.
    const bool locked = shop && (fantasyMode ? shop->CheckFantasyLockedState(kind, ItemTypes::Model, index)
                                             : shop->CheckLockedState(kind, ItemTypes::Model, index));
    if (locked) {
        // The video is tried before the purchase, so an item listed for one is not charged here.
        // Nothing on the doll changes until the video's answer arrives.
        if (CheckForRV(index)) {
            ShowRV(index);
            return;
        }
        const bool bought = fantasyMode ? shop->AttemptFantasyPurchase(kind, ItemTypes::Model, index)
                                        : shop->AttemptPurchase(kind, ItemTypes::Model, index);
        if (!bought) {
            Engine::Log::Warning("Not Enough Money");
            return;
        }
        PlaySparkle();
        if (fantasyMode) {
            shop->UnlockFantasyItem(kind, ItemTypes::Model, index);
        } else {
            shop->UnlockItem(kind, ItemTypes::Model, index);
        }
        if (PopulateGroupUI* row = customizeUI ? customizeUI->GetComponent<PopulateGroupUI>() : nullptr)
            row->UnlockItemUI(ItemTypes::Model, index);
        PriceField() = shop->PaidCustomizationPrice();
    } else {
        // Position 0, or a missing shop, adds nothing to the value; position 3 with a shop adds
        // the free price.
        PriceField() = index == 0 || !shop ? 0 : shop->FreeCustomizationPrice();
        if (HapticManager* haptics = HapticManager::instance.Get()) haptics->LightHaptic();
        OnFreeChoice();
    }

    const Models& list = fantasyMode ? FantasyModels() : RegularModels();
    if (index < 0 || index >= static_cast<int32_t>(list.size())) {
        // The row offers only positions of the list; a stray one must not read past it.
        Engine::Log::Warning(fmt::format("{}: no {} model at {}", GetName(), fantasyMode ? "fantasy" : "regular",
                                         index));
        return;
    }
    // The whole list is hidden, not just the recorded model, so another model left active does not
    // stay on the doll beside the new one.
    for (const Engine::Ref<Engine::GameObject>& model : list) Show(model, false);
    SwapModel(list[static_cast<size_t>(index)].Get(), index);
    OrderFeedback();
    // A refused purchase, a started video or a stray position has returned by now, so none of them
    // uses up the first choice.
    if (!firstClick) {
        firstClick = true;
        Show(pointTutorial, false);
        OnFirstChoice();
    }
}

void CustomizeStep::SwapModel(Engine::GameObject* model, int32_t index) {
    // Must come before the field is overwritten, or the old model would stay visible with nothing
    // left to hide it by.
    Show(CurrentModelField(), false);
    CurrentIndexField() = index;
    CurrentModelField() = model;
    Show(CurrentModelField(), true);
}

bool CustomizeStep::MatchesOrder() const {
    const ClientManager* clients = ClientManager::instance.Get();
    return clients && clients->CheckIfCurrentIsGoal(category.order);
}

// The checkmark remembers the previous result. Going from a match to a mismatch hides it, stops
// the sparkle and hearts and plays the fail effect. A second mismatch finds it hidden and reaches
// the last branch, which plays the fail effect again only if it has stopped emitting and the
// client's wish is shown.
void CustomizeStep::OrderFeedback() {
    if (MatchesOrder()) {
        Show(checkmark, true);
        if (Emitting(clientOrderFail)) Stop(clientOrderFail);
        // The sparkle's state stands for the hearts as well; the two are started and stopped
        // together.
        if (!Emitting(clientOrderSparkle)) {
            Play(clientOrderSparkle);
            Play(clientOrderHearts);
        }
    } else if (ShownSelf(checkmark)) {
        Show(checkmark, false);
        if (!Emitting(clientOrderFail)) Play(clientOrderFail);
        if (Emitting(clientOrderSparkle)) {
            Stop(clientOrderSparkle);
            Stop(clientOrderHearts);
        }
    } else if (ShownSelf(goalParent) && !Emitting(clientOrderFail)) {
        Play(clientOrderFail);
    }
}

// Takes the same three branches as OrderFeedback but starts effects without asking whether they
// are already emitting. Stopping still asks first.
void CustomizeStep::OrderFeedbackAfterAd() {
    if (MatchesOrder()) {
        Show(checkmark, true);
        if (Emitting(clientOrderFail)) Stop(clientOrderFail);
        Play(clientOrderSparkle);
        Play(clientOrderHearts);
    } else if (ShownSelf(checkmark)) {
        Show(checkmark, false);
        Play(clientOrderFail);
        if (Emitting(clientOrderSparkle)) {
            Stop(clientOrderSparkle);
            Stop(clientOrderHearts);
        }
    } else if (ShownSelf(goalParent)) {
        Play(clientOrderFail);
    }
}

void CustomizeStep::VideoFinished(int32_t index, bool success) {
    if (!success) {
        Engine::Log::Info("Didn't finish ad");
        return;
    }
    if (StepsManager* steps = StepsManager::instance.Get()) steps->hasWatchedAnyRV = true;
    PlaySparkle();
    ShopManager* shop = ShopManager::instance.Get();
    if (shop) {
        // The unlock has to precede the repeated ChooseItem, which would otherwise find the item
        // still locked and turn to the video or the purchase again.
        if (fantasyMode) {
            shop->UnlockFantasyItem(category.kind, ItemTypes::Model, index);
        } else {
            shop->UnlockItem(category.kind, ItemTypes::Model, index);
        }
    }
    if (Engine::GameObject* panel = customizeUI.Get()) {
        if (auto* row = panel->GetComponent<PopulateGroupUI>()) row->UnlockItemUI(ItemTypes::Model, index);
        if (auto* videoCells = panel->GetComponent<ConvertToRV>()) {
            videoCells->SetTargetSelectorParticle(index);
            if (category.tickAfterVideo) videoCells->SelectItemCheckmark(index);
        }
    }
    // Does the swap, the order feedback and the first-choice handling for the video path, so they
    // are not repeated here.
    ChooseItem(index);
    // The repeated choice took the free path on the way; a watched video is worth more.
    if (shop) PriceField() = shop->RvCustomizationPrice();
}

}  // namespace Glimmora
