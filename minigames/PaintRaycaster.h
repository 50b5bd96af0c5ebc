#pragma once
// Marks the texel under the pointer in a material's dirt mask, pressed or not (a debugging aid of the washing
// steps). The mask is changed on the CPU only; nothing asks for it to be shown again.
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ray.h"

#include <string>

namespace Engine {
class Camera;
class Material;
class Renderer;
class Texture2D;
}  // namespace Engine

namespace Glimmora {

class PaintRaycaster : public Engine::Component {
public:
    std::string dirtMaskParam = "dirt";  // the material's texture property holding the mask
    Engine::Ref<Engine::Renderer> rend;
    Engine::Ref<Engine::Camera> cam;  // the main camera, taken at creation
    Engine::Ray ray;
    Engine::RaycastHit hit;
    Engine::Vector2 textureCoord{0.0f};
    Engine::Ref<Engine::Texture2D> dirtMaskTexture;
    int pixelX = 0;
    int pixelY = 0;
    Engine::Vector2Int paintPixelPosition{0, 0};

    void Awake() override;
    void Update() override;

    /// The renderer's own material; null without a renderer.
    Engine::Material* material() const;
};

}  // namespace Glimmora
