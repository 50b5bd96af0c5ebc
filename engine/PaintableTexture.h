#pragma once
// The mesh-painting package's paintable texture: bound to one material slot of its object's renderer, painted
// from a starting picture. Brushes and the coverage measure come with the painting steps.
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

}  // namespace Engine
