#include "minigames/OverlayController.h"

namespace Glimmora {

void OverlayController::TurnOnPaintSkin() {
    paintSkin = true;
    paintMakeUp = false;
}

void OverlayController::TurnOnPaintMakeUp() {
    paintSkin = false;
    paintMakeUp = true;
}

}  // namespace Glimmora
