/*
 * Carries the level's starting look to the parts of the doll that wear it. Make-up goes to the
 * make-up steps as textures and eye pictures go onto the eye materials, while outfits are found by
 * looking up the starting picture in the item lists and using its position to pick the model. Each
 * item is optional, and one the level leaves empty keeps what the doll already has.
 */
#include "doll/SetClothes.h"

#include "core/DataContainer.h"
#include "core/ItemList.h"
#include "core/LevelTemplate.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeTop.h"
#include "doll/ListIndex.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureAsset.h"
#include "minigames/EyeBrowOnly.h"
#include "minigames/EyeLashOnly.h"
#include "minigames/EyeShadowOnly.h"
#include "minigames/LipPaintOnly.h"

#include <functional>

namespace Glimmora {

namespace {

using Models = std::vector<Engine::Ref<Engine::GameObject>>;

/// Calls `apply` with each position of `pictures` that shows `start`, in order, so the last match stays. A
/// position the step has no model for is logged and skipped.
void EachMatch(const ItemList::Sprites& pictures, const Engine::Sprite* start, const Models& models,
               std::string_view modelListName, const std::function<void(Engine::GameObject*, int)>& apply) {
    // Without this check an empty entry in the picture list would equal a null start and put on a
    // model nobody asked for.
    if (!start) return;
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].Get() != start) continue;
        // Pictures and models are paired by position, but the lists may differ in length. With
        // pictures A, B, A, two models and A as the start, position 0 is applied and position 2 is
        // logged and skipped.
        if (!InList(models.size(), static_cast<long long>(i), "SetClothes", modelListName)) continue;
        apply(models[i].Get(), static_cast<int>(i));
    }
}

}  // namespace

Engine::Routine SetClothes::SetClothesAtStart() {
    DataContainer* data = DataContainer::instance.Get();
    levelData = DataContainer::CurrentLevelData();
    itemSpriteData = data ? data->_itemSpriteData.Get() : nullptr;
    const LevelTemplate* level = levelData.Get();
    // A challenge level leaves here with levelData and itemSpriteData already set, but with
    // nothing put on the doll.
    if (!level || level->isChallengeLevel) co_return;
    SetMakeUp(*level);
    SetEyes(*level);
    // Just the outfits need the item lists, so make-up and eyes are applied even without them.
    if (const ItemList* sprites = itemSpriteData.Get()) SetOutfits(*level, *sprites);
    co_await Engine::NextFrame();
}

void SetClothes::SetMakeUp(const LevelTemplate& level) {
    // Each layer stands alone: it needs both a starting texture in the level and its step in the
    // scene, and a missing one does not hold up the others.
    if (level.startEyeShadow)
        if (auto* step = eyeShadowScript.Get()) step->SetStartTex(level.startEyeShadow.Get());
    if (level.startEyeLash)
        if (auto* step = eyeLashScript.Get()) step->SetStartTex(level.startEyeLash.Get());
    if (level.startEyeBrow)
        if (auto* step = eyeBrowScript.Get()) step->SetStartTex(level.startEyeBrow.Get());
    if (level.startLipPaint)
        if (auto* step = lipPaintScript.Get()) step->SetStartTex(level.startLipPaint.Get());
}

void SetClothes::SetEyes(const LevelTemplate& level) {
    auto show = [](const Engine::Ref<Engine::GameObject>& eyeRef, Engine::TextureAsset* picture) {
        Engine::GameObject* eye = eyeRef.Get();
        // An eye without a starting picture is not switched on either, so its visibility stays as
        // the scene has it.
        if (!picture || !eye) return;
        eye->SetActive(true);
        if (auto* renderer = eye->GetComponent<Engine::Renderer>())
            if (Engine::Material* own = renderer->GetMaterial()) own->SetTexture("_BaseMap", picture->Get());
    };
    show(dollEyeLeft, level.startLeftEyeTex.Get());
    show(dollEyeRight, level.startRightEyeTex.Get());
}

void SetClothes::SetOutfits(const LevelTemplate& level, const ItemList& sprites) {
    if (CustomizeTop* top = customizeTop.Get())
        EachMatch(sprites.topList, level.startTop.Get(), top->topModels, "topModels", [top](Engine::GameObject* model, int i) {
            // Hidden before the update, because the match may be position 0 itself, and hiding it
            // afterwards would take the starting top away again.
            if (Engine::GameObject* first = top->topModels.empty() ? nullptr : top->topModels[0].Get())
                first->SetActive(false);
            top->UpdateModel(model, i);
        });
    // Hair, shoes and jewellery go straight to their own update call, without hiding a first model
    // here. The lambdas hold raw pointers, which is enough because EachMatch calls them before it
    // returns.
    if (CustomizeHair* hair = customizeHair.Get())
        EachMatch(sprites.hairList, level.startHair.Get(), hair->hairModels, "hairModels",
                  [hair](Engine::GameObject* model, int i) { hair->UpdateModel(model, i); });
    if (CustomizeShoe* shoe = customizeShoe.Get())
        EachMatch(sprites.shoeList, level.startShoe.Get(), shoe->shoeModels, "shoeModels",
                  [shoe](Engine::GameObject* model, int i) { shoe->UpdateShoe(model, i); });
    if (CustomizeJewelry* jewelry = customizeJewelry.Get())
        EachMatch(sprites.jewelryList, level.startJewelry.Get(), jewelry->jewelryModels, "jewelryModels",
                  [jewelry](Engine::GameObject* model, int i) { jewelry->UpdateJewelry(model, i); });
}

}  // namespace Glimmora
