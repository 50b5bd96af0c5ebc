#pragma once
// Chooses whether a paintable doll part's overlay painting works on the skin or on the make-up.
#include "engine/Component.h"

namespace Glimmora {

class OverlayController : public Engine::Component {
public:
    bool paintSkin = false;
    bool paintMakeUp = false;

    void TurnOnPaintSkin();
    void TurnOnPaintMakeUp();
};

}  // namespace Glimmora
