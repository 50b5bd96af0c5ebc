#pragma once
// Paints, every frame while switched on, where a ray along this object's forward axis hits (a tool's brush
// child: the tool turns it on while it is held). Consecutive frames make one stroke, filled in between.
#include "engine/PaintHit.h"

namespace Engine {

class PaintHitForward : public PaintHit {
public:
    float maxDistance = 25.0f;

    /// After the tools moved in Update.
    void LateUpdate() override;
};

}  // namespace Engine
