#pragma once
// Chooses whether a paintable doll part's overlay painting works on the skin (its slot-1 texture) or on the
// make-up (its slot-2 texture). Which one follows the game manager's skin-painter and make-up-painter events;
// both are switched off a moment after a level has loaded.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class PaintableTexture;
}

namespace Glimmora {

class OverlayController : public Engine::Component {
public:
    Engine::Ref<Engine::PaintableTexture> skinPaintTex;    // bound to slot 1
    Engine::Ref<Engine::PaintableTexture> makeUpPaintTex;  // bound to slot 2
    bool paintSkin = false;
    bool paintMakeUp = false;

    /// Finds the two textures and listens to the painter events and the level's load.
    void Awake() override;
    void OnDestroy() override;

    void TurnOnPaintSkin();
    void TurnOnPaintMakeUp();
    /// 0.25 s later (when the part is shown): every paintable texture of the part off, then the texture check.
    void TurnOffAllPaintableTexture();

private:
    void FindTextures();
    /// Each texture paints exactly when its flag matches this controller's enabled state.
    void CheckTextures();
    Engine::Routine ClearMakeUpAtEndOfFrame();
    Engine::Routine TurnOffAllLater();
};

}  // namespace Glimmora
