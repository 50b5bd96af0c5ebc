#pragma once
// A stroke of the mesh-painting package that can be applied again: its points (on this object) cast along this
// object's forward axis, and each application paints where they hit, the way between consecutive points filled
// in, with the sphere brushes on this object. Scenes use it to repaint a surface on demand (a face restored to
// its starting picture by an erasing brush).
#include "engine/PaintHit.h"

#include <vector>

namespace Engine {

class PaintStroke : public PaintHit {
public:
    std::vector<Vector3> points;  // in this object's space; empty: its origin alone
    float maxDistance = 25.0f;
    int applyCount = 0;           // strokes applied so far

    /// Applies the stroke once (repaints what it covers).
    void Apply();
};

}  // namespace Engine
