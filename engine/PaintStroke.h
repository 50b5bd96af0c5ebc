#pragma once
// A stroke of the mesh-painting package that can be applied again (repainting what it covers).
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {

class PaintStroke : public Component {
public:
    int applyCount = 0;  // strokes applied so far

    /// Applies the stroke once (repaints what it covers).
    void Apply() { ++applyCount; }
};

}  // namespace Engine
