#pragma once
// Dresses a doll's underwear and skin.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

namespace Glimmora {

class QuickSetSkinTone : public Engine::Component {
public:
    Engine::Ref<Engine::Renderer> topRend;     // the underwear top
    Engine::Ref<Engine::Renderer> bottomRend;  // the underwear bottom

    /// Colours the material of both underwear renderers.
    void SetColorOfUnderwear(Engine::Color newColor);
};

}  // namespace Glimmora
