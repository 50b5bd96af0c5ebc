#pragma once
// Paints along the segment between two points where it first meets a surface: every frame while switched on
// (a spray's stream), and once on demand (`ManuallyHitNow`, whether switched on or not).
#include "engine/PaintHit.h"
#include "engine/Transform.h"

namespace Engine {

class PaintHitBetween : public PaintHit {
public:
    Ref<Transform> pointA;  // where the segment starts; unset: this object
    Ref<Transform> pointB;  // where it ends; unset: `length` along pointA's forward axis
    float length = 25.0f;

    /// Paints once now.
    void ManuallyHitNow();
    /// After the tools moved in Update.
    void LateUpdate() override;

private:
    Ray Segment(float& distance) const;
};

}  // namespace Engine
