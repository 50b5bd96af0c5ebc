/*
 * Changes the doll's face by painting. A choice first passes the shop's lock, then the undo
 * painter fires, and only then does the brush receive the new texture; currentFaceTexture records
 * the result. The starting face takes another route: it goes straight onto a second paintable
 * layer of the head, without the brush.
 */
#include "doll/CustomizeFace.h"

#include "doll/MainSelection.h"
#include "doll/PopulateGroupUI.h"
#include "engine/Log.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintHitBetween.h"
#include "engine/PaintSphere.h"
#include "engine/PaintableTexture.h"
#include "engine/Texture2D.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmora {

using CustomizeTypes = DataEnums::CustomizeTypes;
using ItemTypes = DataEnums::ItemTypes;

void CustomizeFace::Awake() {
    if (!faceTextures.empty()) currentFaceTexture = faceTextures.front();
    ToggleTool(false);
}

void CustomizeFace::OnStepStart() {
    Step::OnStepStart();
    if (MainSelection* bar = MainSelection::instance.Get()) bar->MainSelectionSetState(true);
}

void CustomizeFace::ToggleTool(bool enable) {
    if (Engine::PaintSphere* brush = drawScript.Get()) brush->GetGameObject()->SetActive(enable);
}

// Null stands both for a position outside the list and for an empty entry, so callers need one
// test. With 3 textures, -1 and 3 give null and 2 gives the last one.
Engine::TextureAsset* CustomizeFace::FaceAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(faceTextures.size())) return nullptr;
    return faceTextures[static_cast<size_t>(index)].Get();
}

void CustomizeFace::Restore() {
    if (Engine::PaintHitBetween* undo = undoRef.Get()) undo->ManuallyHitNow();
}

void CustomizeFace::ChangeFaceTexture(int32_t index) {
    if (ShopManager* shop = ShopManager::instance.Get()) {
        if (shop->CheckLockedState(CustomizeTypes::Face, ItemTypes::Model, index)) {
            // A failed purchase returns before the face, the brush or the list of new items has
            // changed.
            if (!shop->AttemptPurchase(CustomizeTypes::Face, ItemTypes::Model, index)) {
                Engine::Log::Warning("Not Enough Money");
                return;
            }
            shop->UnlockItem(CustomizeTypes::Face, ItemTypes::Model, index);
            if (PopulateGroupUI* row = customizeUI ? customizeUI->GetComponent<PopulateGroupUI>() : nullptr)
                row->UnlockItemUI(ItemTypes::Model, index);
        }
        std::vector<int32_t>& fresh = shop->newFaceItemsNotify;
        // The end check is needed: erasing at end() is undefined, and the face may not be listed
        // as new.
        if (auto at = std::find(fresh.begin(), fresh.end(), index); at != fresh.end()) fresh.erase(at);
    }
    Engine::TextureAsset* face = FaceAt(index);
    if (!face) {
        Engine::Log::Warning(fmt::format("{}: no face texture at {}", GetName(), index));
        return;
    }
    // Each entry brings one undo hit, and a current face one more: 4 textures with a face current
    // give 5 hits.
    for (size_t i = 0; i < faceTextures.size(); ++i) Restore();
    if (currentFaceTexture) Restore();
    if (Engine::PaintSphere* brush = drawScript.Get()) brush->blendMode.texture = face->Get();
    currentFaceTexture = face;
    // Compares the textures themselves, not positions, so a later entry that holds the plain
    // face's texture hides the brush too.
    ToggleTool(face != FaceAt(0));
}

void CustomizeFace::UndoFace() { Restore(); }

void CustomizeFace::SetStartFace(int32_t faceTextureIndexForStart) {
    Engine::TextureAsset* face = FaceAt(faceTextureIndexForStart);
    if (!face) {
        Engine::Log::Warning(fmt::format("{}: no face texture at {}", GetName(), faceTextureIndexForStart));
        return;
    }
    if (Engine::PaintableTexture* head = paintableHeadOriginal.Get()) {
        const std::vector<Engine::PaintableTexture*> layers =
            head->GetGameObject()->GetComponents<Engine::PaintableTexture>();
        // Position 1 is the second paintable texture on the head's object. With fewer than two the
        // layer step is skipped, yet the face still becomes current.
        if (layers.size() > 1) {
            layers[1]->SetEnabled(Enabled());
            layers[1]->SetTexture(face);
        }
    }
    Restore();
    currentFaceTexture = face;
    if (Engine::PaintChangeCounter* counter = changeCounter.Get()) counter->SetEnabled(!Enabled());
}

}  // namespace Glimmora
