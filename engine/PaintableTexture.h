#pragma once
// The mesh-painting pieces the level set-up uses: a paintable texture bound to one material slot of its
// object's renderer, a stroke component that repaints it, and a change counter that compares it with a
// reference picture. Brushes and the coverage measure come with the painting steps.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TextureAsset.h"

namespace Engine {

class PaintableTexture : public Component {
public:
    int materialSlot = 0;              // the renderer slot painted on
    Ref<TextureAsset> startTexture;    // the picture painting starts from (and clearing returns to)
    bool painting = true;              // painting is switched on

    /// Makes `texture` the starting picture.
    void SetTexture(TextureAsset* texture) { startTexture = texture; }
};

class PaintStroke : public Component {
public:
    int applyCount = 0;  // strokes applied so far

    /// Applies the stroke once (repaints what it covers).
    void Apply() { ++applyCount; }
};

class PaintChangeCounter : public Component {
public:
    Ref<TextureAsset> referenceTexture;  // the picture changes are counted against
};

}  // namespace Engine
