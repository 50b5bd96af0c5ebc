/*
 * Dresses the idle world's doll by switching ready-made models on and off. SetModel hands each
 * look to ShowLook, which turns its stored indices into objects through ModelAt and HairOf and
 * sets them all to the same shown state. Hiding and showing share that path, so a look hides
 * exactly the models it would show.
 */
#include "doll/DollModelController.h"

#include "doll/DollVisualData.h"
#include "doll/DollVisualDataManager.h"
#include "engine/Log.h"

#include <fmt/format.h>

namespace Glimmora {

namespace {

/// Entry `index` of a model list; null, with a warning, when a stored look names a position the list lacks.
Engine::GameObject* ModelAt(const DollModelController::Models& models, int index, const char* listName) {
    // In a list of three models, index 2 gives the last one, while 3 or -1 gives the warning and
    // null, which Show then skips.
    if (index >= 0 && index < static_cast<int>(models.size())) return models[static_cast<size_t>(index)].Get();
    Engine::Log::Warning(fmt::format("DollModelController: {} has no model {}", listName, index));
    return nullptr;
}

void Show(Engine::GameObject* model, bool shown) {
    if (model) model->SetActive(shown);
}

}  // namespace

void DollModelController::Awake() {
    if (DollModelController* live = Instance.Get(); live && live != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    Instance = this;
    for (const auto& outfit : defaultOutfits) Show(outfit.Get(), false);
}

void DollModelController::OnDestroy() {
    // A rejected duplicate is destroyed too; the check keeps it from clearing the handle of the
    // live controller.
    if (Instance.Get() == this) Instance.Reset();
}

Engine::GameObject* DollModelController::HairOf(const DollVisualData& look) const {
    // The order decides: a look both dyed and combed uses the dyed model, and the fantasy flag
    // counts only when neither is set.
    if (look.hasHairDye) return ModelAt(hairDyeModels, look.hairIndex, "hairDyeModels");
    if (look.hasHairCombing) return ModelAt(hairCombingModels, look.hairIndex, "hairCombingModels");
    return look.isFantasyLevel ? ModelAt(fantasyHairModels, look.hairIndex, "fantasyHairModels")
                               : ModelAt(hairModels, look.hairIndex, "hairModels");
}

void DollModelController::ShowLook(const DollVisualData& look, bool shown) {
    const bool fantasy = look.isFantasyLevel;
    Show(fantasy ? ModelAt(fantasyTopModels, look.outfitIndex, "fantasyTopModels")
                 : ModelAt(topModels, look.outfitIndex, "topModels"),
         shown);
    Engine::GameObject* hair = HairOf(look);
    Show(hair, shown);
    // The stored texture is applied only when showing, since hiding needs no dressing.
    if (shown && hair && look.hasHairDye)
        if (DollVisualDataManager* looks = visualDataManager.Get()) looks->ApplyHairTexture(hair);
    Show(fantasy ? ModelAt(fantasyJewelryModels, look.jewelryIndex, "fantasyJewelryModels")
                 : ModelAt(jewelryModels, look.jewelryIndex, "jewelryModels"),
         shown);
    Show(fantasy ? ModelAt(fantasyShoeModels, look.shoeIndex, "fantasyShoeModels")
                 : ModelAt(shoeModels, look.shoeIndex, "shoeModels"),
         shown);
    // A negative index means no false lashes, so it is skipped here rather than reported by
    // ModelAt.
    if (look.fakeEyelashIndex >= 0)
        Show(ModelAt(fakeEyelashModels, look.fakeEyelashIndex, "fakeEyelashModels"), shown);
}

void DollModelController::SetModel(const DollVisualData* currentData, const DollVisualData* pastData) {
    // Hiding comes first: a model that both looks share is switched off and then on again, and
    // would end up hidden the other way round.
    if (pastData) ShowLook(*pastData, false);
    if (currentData) ShowLook(*currentData, true);
}

}  // namespace Glimmora
