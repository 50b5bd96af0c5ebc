/*
 * Turns a choice of model or colour into a purchase where one is needed, then into a change on the
 * doll. ChangeModel and ChangeColor both pass through Buy first and go on only when it returns
 * true. The subclass supplies the lists and the field of the current model, which model changes,
 * the fantasy switch and colouring share. An index counts within the list that fantasyMode
 * selects, so the flag and the shown row have to agree.
 */
#include "doll/PlainCustomizeStep.h"

#include "core/GameManager.h"
#include "core/Shown.h"
#include "doll/MainSelection.h"
#include "doll/PopulateGroupUI.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

namespace Glimmora {

using ItemTypes = DataEnums::ItemTypes;

void PlainCustomizeStep::Awake() {
    const Models& regular = RegularModels();
    // A current model that is already set stays; an empty list leaves the field null.
    if (!CurrentModelField() && !regular.empty()) CurrentModelField() = regular.front();
    if (!FantasyModels()) return;
    if (GameManager* game = GameManager::instance.Get())
        game->ToggleFantasyMode.Add(this, &PlainCustomizeStep::ToggleFantasyMode);
}

void PlainCustomizeStep::OnStepStart() {
    Step::OnStepStart();
    MainSelection* bar = MainSelection::instance.Get();
    if (!bar) return;
    bar->MainSelectionSetState(true);
    if (FantasyModels()) fantasyMode = bar->fantasyMode;
}

void PlainCustomizeStep::ToggleFantasyMode(bool isOn) {
    Models* fantasy = FantasyModels();
    if (!fantasy) return;
    fantasyMode = isOn;
    const Models& list = isOn ? *fantasy : RegularModels();
    Show(CurrentModelField(), false);
    // An empty list leaves no current model, which Wear accepts by doing nothing.
    CurrentModelField() = list.empty() ? Engine::Ref<Engine::GameObject>() : list.front();
    Show(CurrentModelField(), true);
}

// Returns true when the choice may go ahead: there is no shop, the item is not locked, or it has
// just been paid for and unlocked. Only a failed purchase returns false, and then nothing is
// unlocked.
bool PlainCustomizeStep::Buy(ItemTypes itemType, int32_t index, bool fantasy) {
    ShopManager* shop = ShopManager::instance.Get();
    if (!shop) return true;
    if (!(fantasy ? shop->CheckFantasyLockedState(kind, itemType, index)
                  : shop->CheckLockedState(kind, itemType, index)))
        return true;
    if (!(fantasy ? shop->AttemptFantasyPurchase(kind, itemType, index)
                  : shop->AttemptPurchase(kind, itemType, index))) {
        Engine::Log::Warning("Not Enough Money");
        return false;
    }
    if (fantasy) {
        shop->UnlockFantasyItem(kind, itemType, index);
    } else {
        shop->UnlockItem(kind, itemType, index);
    }
    // A colour is looked for in the row on child 1 of the panel first. If that child or its
    // PopulateGroupUI is absent, the panel's own row is used, as it is for models. With no row at
    // all the unlock in the shop still stands.
    PopulateGroupUI* row = nullptr;
    if (Engine::GameObject* panel = customizeUI.Get()) {
        if (itemType == ItemTypes::Color && panel->GetTransform()->ChildCount() > 1)
            row = panel->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<PopulateGroupUI>();
        if (!row) row = panel->GetComponent<PopulateGroupUI>();
    }
    if (row) row->UnlockItemUI(itemType, index);
    return true;
}

void PlainCustomizeStep::ChangeModel(int32_t index) {
    // Requiring a fantasy list here is what makes the dereference below valid.
    const bool fantasy = fantasyMode && FantasyModels();
    if (!Buy(ItemTypes::Model, index, fantasy)) return;
    const Models& list = fantasy ? *FantasyModels() : RegularModels();
    if (index < 0 || index >= static_cast<int32_t>(list.size())) {
        Engine::Log::Warning(fmt::format("{}: no model at {}", GetName(), index));
        return;
    }
    for (const Engine::Ref<Engine::GameObject>& model : list) Show(model, false);
    // The current model may stand outside this list, so hiding the list alone could leave two
    // models shown.
    Show(CurrentModelField(), false);
    CurrentModelField() = list[static_cast<size_t>(index)];
    Show(CurrentModelField(), true);
    AfterModelChange();
}

void PlainCustomizeStep::ChangeColor(const Materials& materials, int32_t index,
                                     Engine::Ref<Engine::Material>& current) {
    if (!Buy(ItemTypes::Color, index, false)) return;
    if (index < 0 || index >= static_cast<int32_t>(materials.size())) {
        Engine::Log::Warning(fmt::format("{}: no colour at {}", GetName(), index));
        return;
    }
    // Written to the caller's field before wearing, so the choice is kept even when there is no
    // model to put it on.
    current = materials[static_cast<size_t>(index)];
    Wear(CurrentModelField().Get(), current.Get());
}

void PlainCustomizeStep::Wear(Engine::GameObject* model, Engine::Material* material) {
    if (!model || !material) return;
    Engine::Renderer* renderer = model->GetComponent<Engine::SkinnedMeshRenderer>();
    if (!renderer) renderer = model->GetComponent<Engine::MeshRenderer>();
    if (renderer) renderer->SetMaterial(material);
}

}  // namespace Glimmora
