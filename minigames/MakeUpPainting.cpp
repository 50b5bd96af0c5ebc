/*
 * Gives the make-up steps stateless helpers for layers, brushes, slot materials and locked items.
 * Texture changes go either into the layer that paints a slot or into a cloned material, so shared
 * materials stay untouched. MayTake decides on an item at once or hands over to UnlockWithVideo,
 * whose callback unlocks it and then calls the step again. Most helpers accept null objects and do
 * nothing, which lets steps leave optional references unset.
 */
#include "minigames/MakeUpPainting.h"

#include "doll/PopulateGroupUI.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MaterialCloner.h"
#include "engine/PaintSphere.h"
#include "engine/PaintableTexture.h"
#include "engine/Texture2D.h"
#include "engine/TextureAsset.h"
#include "engine/Transform.h"
#include "services/AdManager.h"
#include "services/ConvertToRV.h"
#include "shop/ShopManager.h"

#include <algorithm>

namespace Glimmora::MakeUpPainting {

using ItemTypes = DataEnums::ItemTypes;

// Takes the list by value because the coroutine outlives the call that started it. Each layer is
// looked up again after its frame's wait, as it may be gone by then; three layers are spread over
// three frames.
Engine::Routine OwnLayersAhead(std::vector<Engine::Ref<Engine::PaintableTexture>> layers) {
    for (const auto& layer : layers) {
        co_await Engine::NextFrame();
        if (const Engine::PaintableTexture* live = layer.Get())
            if (Engine::Texture2D* picture = live->Painting()) picture->OwnPixels();
    }
}

std::vector<Engine::PaintableTexture*> LayersOf(const Engine::GameObject* head) {
    if (!head) return {};
    return head->GetComponents<Engine::PaintableTexture>();
}

Engine::PaintableTexture* LayerAt(const std::vector<Engine::PaintableTexture*>& layers, int slot) {
    Engine::PaintableTexture* found = nullptr;
    for (Engine::PaintableTexture* layer : layers)
        if (layer && layer->materialSlot == slot) found = layer;
    return found;
}

void SwitchLayer(Engine::PaintableTexture* layer, bool on) {
    if (layer) layer->SetEnabled(on);
}

void ClearLayer(Engine::PaintableTexture* layer) {
    if (layer) layer->Clear();
}

Engine::PaintSphere* BrushOf(const Engine::GameObject* tool) {
    // Child 1 is the second child, so a tool with fewer than two children has no brush.
    if (!tool || tool->GetTransform()->ChildCount() < 2) return nullptr;
    return tool->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<Engine::PaintSphere>();
}

void SwapBrushTexture(const Engine::GameObject* tool, Engine::Texture2D* texture) {
    Engine::PaintSphere* brush = BrushOf(tool);
    if (!brush) return;
    Engine::PaintBlendMode mode = brush->blendMode;
    mode.texture = texture;
    brush->blendMode = mode;
}

Engine::Material* OwnSlotMaterial(Engine::GameObject* object, int slot) {
    if (!object) return nullptr;
    // An existing cloner for the slot is reused, so repeated texture changes do not pile up
    // components.
    Engine::MaterialCloner* cloner = Engine::MaterialCloner::Find(*object, slot);
    if (!cloner) cloner = object->AddComponent<Engine::MaterialCloner>(slot);
    return cloner->Activate();
}

void SetSlotTexture(Engine::GameObject* object, int slot, std::string_view property, Engine::Texture* texture) {
    // A slot painted by a layer shows the layer's picture: the whole item goes into the layer itself (its new
    // starting picture), so it is kept, saved and carried to doll copies like painted make-up.
    if (property == "_MainTex")
        if (Engine::PaintableTexture* layer = LayerAt(LayersOf(object), slot))
            if (auto* picture = dynamic_cast<Engine::Texture2D*>(texture)) {
                layer->startColor = Engine::Color::White();  // the picture as it is, not tinted see-through
                layer->SetTexture(picture);
                return;
            }
    // Reached for any other property, for a slot no layer paints, and for a null texture or one
    // that is not a Texture2D.
    Engine::Material* material = OwnSlotMaterial(object, slot);
    if (!material) return;
    // "_MainTex" names whatever the slot's shader draws as its main texture.
    if (property == "_MainTex")
        material->SetMainTexture(texture);
    else
        material->SetTexture(property, texture);
    // A see-through layer slot given a whole picture shows it by the picture's own alpha.
    if (texture && material->GetMainColor().a <= 0.0f) material->SetMainColor(Engine::Color::White());
}

Engine::Texture2D* PictureOf(Engine::TextureAsset* asset) { return asset ? asset->Get() : nullptr; }

// Leaves an object alone when its own active flag already matches, so callers may repeat the same
// request freely.
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}

namespace {

// Updates only the item's cell in the interface; the lasting unlock is a separate call to the
// ShopManager.
void UnlockInRow(const ItemOffer& offer, int index) {
    Engine::GameObject* ui = offer.customizeUI.Get();
    if (!ui) return;
    if (auto* row = ui->GetComponent<PopulateGroupUI>()) row->UnlockItemUI(ItemTypes::Model, index);
}

}  // namespace

void UnlockWithVideo(const ItemOffer& offer, int index, const Engine::Ref<Engine::Component>& owner,
                     std::function<void()> retry) {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) return;
    // The callback keeps its own copies of the offer, owner and retry, since the caller's offer is
    // usually a local that is gone when the video ends.
    ads->ShowRewardedAd(offer.placement, [offer, index, owner, retry = std::move(retry)](bool watched) {
        // With the owner gone, neither the unlock nor the retry takes place.
        if (!owner.Get()) return;
        if (!watched) {
            Engine::Log::Info("Didn't finish ad");
            return;
        }
        // Must come before retry: the retry passes through MayTake again and would ask for another
        // video if the item were still locked.
        if (ShopManager* unlockShop = ShopManager::instance.Get()) unlockShop->UnlockItem(offer.kind, ItemTypes::Model, index);
        UnlockInRow(offer, index);
        if (Engine::GameObject* ui = offer.customizeUI.Get()) {
            if (auto* videoCells = ui->GetComponent<ConvertToRV>()) {
                videoCells->SelectItemCheckmark(index);
                videoCells->SetTargetSelectorParticle(index);
            }
        }
        if (retry) retry();
    });
}

bool MayTake(const ItemOffer& offer, int index, const Engine::Ref<Engine::Component>& owner,
             std::function<void()> retry) {
    ShopManager* shop = ShopManager::instance.Get();
    // Without a shop nothing counts as locked.
    if (!shop || !shop->CheckLockedState(offer.kind, ItemTypes::Model, index)) return true;
    AdManager* ads = AdManager::instance.Get();
    const bool adsOn = ads && (offer.videoEvenWithAdsOff || !ads->DisableAds());
    // With videos on and a list of 2 and 5, a locked item 5 asks for a video while item 3 goes on
    // to the purchase. With advertisements off, item 5 is bought as well, unless
    // videoEvenWithAdsOff is set.
    const bool listed = adsOn && offer.videoList &&
                        std::find(offer.videoList->begin(), offer.videoList->end(), index) != offer.videoList->end();
    if (listed) {
        UnlockWithVideo(offer, index, owner, std::move(retry));
        // Refused for now even if the video succeeds; the choice is then completed through retry.
        return false;
    }
    // The purchase has to succeed before the unlock, so a refused one changes neither the shop's
    // lock nor the cell.
    if (!shop->AttemptPurchase(offer.kind, ItemTypes::Model, index)) {
        Engine::Log::Warning("Not Enough Money");
        return false;
    }
    shop->UnlockItem(offer.kind, ItemTypes::Model, index);
    UnlockInRow(offer, index);
    return true;
}

}  // namespace Glimmora::MakeUpPainting
