/*
 * Drives the doll's skin materials and base textures, working part by part over paintableParts,
 * with the head held separately. Start and SetSkinTone both end in SetStartSkin, so a level's
 * first tone and a chosen one reach the body the same way. SetDirty and SetClean swap the texture
 * under the paint and then fire setTool through ManuallyHitTool.
 */
#include "doll/BodyTextureHandler.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "doll/ListIndex.h"
#include "doll/PopulateGroupUI.h"
#include "doll/QuickSetSkinTone.h"
#include "minigames/OverlayController.h"
#include "shop/ShopManager.h"

namespace Glimmora {

using CustomizeTypes = DataEnums::CustomizeTypes;
using ItemTypes = DataEnums::ItemTypes;

void BodyTextureHandler::Start() {
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    if (Engine::MaterialAsset* skin = level ? level->startSkinTone.Get() : nullptr) SetStartSkin(skin->Get());
}

void BodyTextureHandler::SetStartSkin(Engine::Material* material) { SetSkinOf(material, paintableParts, paintableHead.Get()); }

void BodyTextureHandler::SetSkinTone(int index) {
    // The index is checked before the shop is asked, so a bad one can neither cost money nor
    // unlock anything.
    if (!InList(skinToneList.size(), index, "BodyTextureHandler", "skinToneList")) return;
    if (ShopManager* shop = ShopManager::instance.Get();
        shop && shop->CheckLockedState(CustomizeTypes::Skin, ItemTypes::Model, index)) {
        // Payment comes before UnlockItem and the row's update; returning here leaves the lock,
        // currentSkinTone and the body as they were.
        if (!shop->AttemptPurchase(CustomizeTypes::Skin, ItemTypes::Model, index)) {
            Engine::Log::Warning("Not Enough Money");
            return;
        }
        shop->UnlockItem(CustomizeTypes::Skin, ItemTypes::Model, index);
        if (Engine::GameObject* ui = skinToneUI.Get())
            if (auto* row = ui->GetComponent<PopulateGroupUI>()) row->UnlockItemUI(ItemTypes::Model, index);
    }
    // An empty list entry makes currentSkinTone null, and SetStartSkin then leaves the body's
    // material alone.
    Engine::MaterialAsset* tone = skinToneList[static_cast<size_t>(index)].Get();
    currentSkinTone = tone ? tone->Get() : nullptr;
    SetStartSkin(currentSkinTone.Get());
}

void BodyTextureHandler::SetDirty(Engine::TextureAsset* texture) {
    for (const auto& ref : paintableParts) {
        Engine::PaintableTexture* part = ref.Get();
        auto* overlay = part ? part->GetComponent<OverlayController>() : nullptr;
        // A part without an overlay controller is skipped whole: it gets neither the texture nor
        // the switch-on.
        if (!overlay) continue;
        overlay->TurnOnPaintMakeUp();
        part->SetTexture(texture);
        // A layer switched off has no picture yet; switched on it makes one from the dirt and shows it.
        part->SetEnabled(true);
    }
    ManuallyHitTool();
}

void BodyTextureHandler::SetClean() {
    for (const auto& ref : paintableParts) {
        Engine::PaintableTexture* part = ref.Get();
        if (!part) continue;
        Engine::GameObject* object = part->GetGameObject();
        // The earlier state is remembered so that a part hidden before the change is hidden again
        // after it.
        const bool wasActive = object->ActiveSelf();
        if (!wasActive) object->SetActive(true);
        part->SetTexture(albedoTexture.Get());
        if (!wasActive) object->SetActive(false);
        ManuallyHitTool();
    }
}

void BodyTextureHandler::SetHeadClean() {
    if (Engine::PaintableTexture* head = paintableHead.Get()) head->SetTexture(albedoTexture.Get());
}

void BodyTextureHandler::ManuallyHitTool() {
    if (Engine::PaintHitBetween* tool = setTool.Get()) tool->ManuallyHitNow();
}

}  // namespace Glimmora
