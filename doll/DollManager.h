#pragma once
// The scene's holder of the doll's saved-texture layout: which paintable textures of which renderer belong to
// which material slot. The saved-texture loader reads it through `instance`.
#include "doll/SavedTextureData.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace Glimmora {

class DollManager : public Engine::Component {
public:
    /// The live holder; the latest created replaces any earlier one.
    static inline Engine::Ref<DollManager> instance;

    std::string overlayShader = "Transparent";  // the shader of the doll's overlay layers
    std::vector<SavedTextureData> textureData;

    void Awake() override { instance = this; }
};

}  // namespace Glimmora
