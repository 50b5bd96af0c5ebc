#pragma once
// Puts the dirty or clean base texture on the doll's paintable body parts.
//
// Not yet: the skin tone (SetStartSkin and its list), the painting tool that repaints after a change, and the
// inactive parts' activation around a change; the parts are taken from the lists below, else found under this
// object.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TextureAsset.h"

#include <vector>

namespace Engine {
class PaintableTexture;
}

namespace Glimmora {

class BodyTextureHandler : public Engine::Component {
public:
    Engine::Ref<Engine::TextureAsset> albedoTexture;           // the clean base texture
    Engine::Ref<Engine::PaintableTexture> paintableHead;       // the face
    std::vector<Engine::Ref<Engine::PaintableTexture>> paintableParts;  // the body's other paintable parts

    /// Every paintable part under this object that carries an overlay controller paints make-up and starts
    /// from `texture`.
    void SetDirty(Engine::TextureAsset* texture);
    /// Every paintable part starts from the clean texture.
    void SetClean();
    /// The face starts from the clean texture.
    void SetHeadClean();

private:
    std::vector<Engine::PaintableTexture*> Parts() const;
};

}  // namespace Glimmora
