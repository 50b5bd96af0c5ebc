#pragma once
// Paints where the camera's ray through the primary pointer hits, every frame while the pointer is held and
// this is switched on; one press is one stroke, filled in between frames so a fast drag leaves no gaps.
#include "engine/Camera.h"
#include "engine/PaintHit.h"

namespace Engine {

class PaintHitScreen : public PaintHit {
public:
    Ref<Camera> camera;  // unset: the main camera

    /// After the tools moved in Update.
    void LateUpdate() override;
};

}  // namespace Engine
