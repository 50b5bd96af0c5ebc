#pragma once
// Puts the dirty or clean base texture on the doll's paintable body parts.
#include "engine/Component.h"
#include "engine/TextureAsset.h"

namespace Glimmora {

class BodyTextureHandler : public Engine::Component {
public:
    /// Every paintable part under this object that carries an overlay controller paints make-up and starts
    /// from `texture`.
    void SetDirty(Engine::TextureAsset* texture);
};

}  // namespace Glimmora
