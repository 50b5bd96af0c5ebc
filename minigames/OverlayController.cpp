/*
 * Turns two flags into the enabled state of the slot-1 and slot-2 textures. A painter event sets
 * one flag, clears the other and runs the texture check at once, while a loaded level goes through
 * a delayed routine that ends in the same check. The check also schedules a wipe of the make-up
 * layer.
 */
#include "minigames/OverlayController.h"

#include "core/GameManager.h"
#include "core/StepLoader.h"
#include "engine/GameObject.h"
#include "engine/PaintableTexture.h"

namespace Glimmora {

void OverlayController::FindTextures() {
    for (auto* texture : GetGameObject()->GetComponents<Engine::PaintableTexture>()) {
        // When two textures share a slot, the later one in component order is kept.
        if (texture->materialSlot == 1) skinPaintTex = texture;
        if (texture->materialSlot == 2) makeUpPaintTex = texture;
    }
}

void OverlayController::Awake() {
    FindTextures();
    GameManager::enableSkinPainter.Add(this, &OverlayController::TurnOnPaintSkin);
    GameManager::enableMakeUpPainter.Add(this, &OverlayController::TurnOnPaintMakeUp);
    StepLoader::LevelLoaded.Add(this, &OverlayController::TurnOffAllPaintableTexture);
}

void OverlayController::OnDestroy() {
    GameManager::enableSkinPainter.Remove(this, &OverlayController::TurnOnPaintSkin);
    GameManager::enableMakeUpPainter.Remove(this, &OverlayController::TurnOnPaintMakeUp);
    StepLoader::LevelLoaded.Remove(this, &OverlayController::TurnOffAllPaintableTexture);
}

void OverlayController::TurnOnPaintSkin() {
    paintSkin = true;
    paintMakeUp = false;
    CheckTextures();
}

void OverlayController::TurnOnPaintMakeUp() {
    paintSkin = false;
    paintMakeUp = true;
    CheckTextures();
}

void OverlayController::CheckTextures() {
    // The search repeats only while neither slot is bound; one found texture is enough to stop it.
    if (!skinPaintTex && !makeUpPaintTex) FindTextures();
    if (auto* skin = skinPaintTex.Get()) skin->SetEnabled(paintSkin == Enabled());
    if (auto* makeUp = makeUpPaintTex.Get()) {
        makeUp->SetEnabled(paintMakeUp == Enabled());
        // The wipe follows a switch to skin as well as one to make-up, provided the make-up object
        // is active.
        if (makeUp->GetGameObject()->ActiveInHierarchy()) StartCoroutine(ClearMakeUpAtEndOfFrame());
    }
}

Engine::Routine OverlayController::ClearMakeUpAtEndOfFrame() {
    co_await Engine::WaitEndOfFrame();
    if (auto* makeUp = makeUpPaintTex.Get()) makeUp->Clear();
}

void OverlayController::TurnOffAllPaintableTexture() {
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(TurnOffAllLater());
}

Engine::Routine OverlayController::TurnOffAllLater() {
    co_await Engine::WaitSeconds(0.25f);
    // With the controller enabled this disables every slot, and the check that follows brings back
    // the one whose flag is set.
    for (auto* texture : GetGameObject()->GetComponents<Engine::PaintableTexture>()) texture->SetEnabled(!Enabled());
    CheckTextures();
}

}  // namespace Glimmora
