/*
 * Adds to the shared customization step what is particular to tops. A chosen colour that is still
 * locked passes through the shop first: pay, unlock, refresh its cell, and then the material goes
 * on the shown top. The advertisement and the next-button hint hang on the overridden hooks for a
 * free and a first choice. The flag firstNextCustomizeClick ties the hint together: Awake sets it,
 * OnFirstChoice reads it and OnStepEnd clears it.
 */
#include "doll/CustomizeTop.h"

#include "core/GameManager.h"
#include "core/ParticleController.h"
#include "core/PersistentUI.h"
#include "core/Shown.h"
#include "doll/PopulateGroupUI.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "services/AdManager.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

namespace Glimmora {

using CustomizeTypes = DataEnums::CustomizeTypes;
using ItemTypes = DataEnums::ItemTypes;

CustomizeTop::CustomizeTop()
    : CustomizeStep({CustomizeTypes::Top, RVType::Outfits, "RegularOutfits", "FantasyOutfits", true,
                     DataEnums::ClientOrderType::Outfit, &ParticleController::topPosition}) {}

void CustomizeTop::Awake() {
    CustomizeStep::Awake();
    const GameManager* game = GameManager::instance.Get();
    firstNextCustomizeClick = game && game->currentLevelIndex == 0;
}

void CustomizeTop::OnStepEnd() {
    CustomizeStep::OnStepEnd();
    if (PersistentUI* overlay = PersistentUI::instance.Get()) overlay->PointerTutorial(false);
    // Clearing the flag uses the hint up: a first choice reported after this step has ended no
    // longer shows the hand.
    if (firstNextCustomizeClick) {
        Show(nextCustomizePointTutorial, false);
        firstNextCustomizeClick = false;
    }
}

void CustomizeTop::OnFirstChoice() {
    if (firstNextCustomizeClick) Show(nextCustomizePointTutorial, true);
}

void CustomizeTop::ShowInterstitialAd() {
    AdManager* ads = AdManager::instance.Get();
    const GameManager* game = GameManager::instance.Get();
    // Level indices count from 0, so index 2 is the third level, and 0 and 1 show no
    // advertisement.
    if (!ads || ads->DisableAds() || !game || game->currentLevelIndex < 2) return;
    // The advertisement closes frames later: its continuation holds the step by handle.
    ads->ShowInterstitialAd("SelectFreeOutfit", [step = Engine::Ref<CustomizeTop>(this)] {
        // The step may be gone by the time the advertisement closes; the handle then gives null
        // and the feedback is dropped.
        if (CustomizeTop* live = step.Get()) live->OrderFeedbackAfterAd();
    });
}

void CustomizeTop::ChangeTopColor(int32_t index) {
    // The colour row is built from the fantasy lists alone, so its cells show, and are bought as, fantasy items.
    if (ShopManager* shop = ShopManager::instance.Get();
        shop && shop->CheckFantasyLockedState(CustomizeTypes::Top, ItemTypes::Color, index)) {
        if (!shop->AttemptFantasyPurchase(CustomizeTypes::Top, ItemTypes::Color, index)) {
            Engine::Log::Warning("Not Enough Money");
            return;
        }
        // Reached only after a successful purchase; a refused one has already returned with the
        // top unchanged.
        shop->UnlockFantasyItem(CustomizeTypes::Top, ItemTypes::Color, index);
        PopulateGroupUI* colorRow = nullptr;
        if (Engine::GameObject* panel = customizeUI.Get()) {
            Engine::Transform* child = panel->GetTransform()->ChildCount() > 1 ? panel->GetTransform()->GetChild(1)
                                                                                : nullptr;
            if (child) colorRow = child->GetGameObject()->GetComponent<PopulateGroupUI>();
            // One row component may build both rows; then it sits on the panel itself.
            if (!colorRow) colorRow = panel->GetComponent<PopulateGroupUI>();
        }
        if (colorRow) colorRow->UnlockItemUI(ItemTypes::Color, index);
    }
    // With five materials, 0 to 4 pass, while 5 or -1 leaves currentTopColor as it was.
    if (index < 0 || index >= static_cast<int32_t>(topColorMaterials.size())) {
        Engine::Log::Warning(fmt::format("{}: no colour at {}", GetName(), index));
        return;
    }
    // Stored before the top is looked up, so the choice is kept even while no top is shown.
    currentTopColor = topColorMaterials[static_cast<size_t>(index)];
    Engine::GameObject* top = currentTopModel.Get();
    if (!top) return;
    // The plain mesh renderer is tried only when the top has no skinned one; with neither, the top
    // keeps its look.
    Engine::Renderer* renderer = top->GetComponent<Engine::SkinnedMeshRenderer>();
    if (!renderer) renderer = top->GetComponent<Engine::MeshRenderer>();
    if (renderer) renderer->SetMaterial(currentTopColor.Get());
}

}  // namespace Glimmora
