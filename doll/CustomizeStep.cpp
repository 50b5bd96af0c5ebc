#include "doll/CustomizeStep.h"

#include "core/GameManager.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "doll/MainSelection.h"
#include "doll/PopulateGroupUI.h"
#include "engine/Log.h"
#include "services/AdManager.h"
#include "services/ConvertToRV.h"
#include "shop/ShopManager.h"

#include <algorithm>
#include <string>

namespace Glimmora {

using ItemTypes = DataEnums::ItemTypes;

void CustomizeStep::Awake() {
    if (GameManager* game = GameManager::instance.Get())
        game->ToggleFantasyMode.Add(this, &CustomizeStep::ToggleFantasyMode);
}

void CustomizeStep::OnDestroy() {
    if (GameManager* game = GameManager::instance.Get())
        game->ToggleFantasyMode.Remove(this, &CustomizeStep::ToggleFantasyMode);
}

void CustomizeStep::OnStepStart() {
    Step::OnStepStart();
    if (MainSelection* bar = MainSelection::instance.Get()) {
        bar->MainSelectionSetState(true);
        fantasyMode = bar->fantasyMode;
    }
}

bool CustomizeStep::CheckForRV(int32_t index) const {
    const AdManager* ads = AdManager::instance.Get();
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

void CustomizeStep::ChooseItem(int32_t index) {
    if (ShopManager* shop = ShopManager::instance.Get()) {
        const auto kind = category.kind;
        const bool locked = fantasyMode ? shop->CheckFantasyLockedState(kind, ItemTypes::Model, index)
                                        : shop->CheckLockedState(kind, ItemTypes::Model, index);
        if (locked) {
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
            if (fantasyMode) {
                shop->UnlockFantasyItem(kind, ItemTypes::Model, index);
            } else {
                shop->UnlockItem(kind, ItemTypes::Model, index);
            }
            if (PopulateGroupUI* row = customizeUI ? customizeUI->GetComponent<PopulateGroupUI>() : nullptr)
                row->UnlockItemUI(ItemTypes::Model, index);
        }
    }
    ShowChoice(index);
}

void CustomizeStep::VideoFinished(int32_t index, bool success) {
    if (!success) {
        Engine::Log::Info("Didn't finish ad");
        return;
    }
    if (StepsManager* steps = StepsManager::instance.Get()) steps->hasWatchedAnyRV = true;
    if (ShopManager* shop = ShopManager::instance.Get()) {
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
    ChooseItem(index);
}

}  // namespace Glimmora
