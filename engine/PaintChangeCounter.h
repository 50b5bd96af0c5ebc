#pragma once
// Counts how much of a paintable texture differs from a reference picture.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TextureAsset.h"

namespace Engine {

class PaintChangeCounter : public Component {
public:
    Ref<TextureAsset> referenceTexture;  // the picture changes are counted against
};

}  // namespace Engine
