/*
 * Casts a ray from the camera through the pointer each frame and, when it lands on the bound
 * renderer's own object, turns the hit's texture coordinate into a texel and paints it green. Each
 * stage returns early when its input is missing. The texel fields therefore keep the values of the
 * last frame that got that far.
 */
#include "minigames/PaintRaycaster.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Material.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

#include <algorithm>

namespace Glimmora {

namespace {

const Engine::Color kMarked{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

void PaintRaycaster::Awake() { cam = Engine::Camera::Main(); }

Engine::Material* PaintRaycaster::material() const {
    Engine::Renderer* renderer = rend.Get();
    return renderer ? renderer->GetMaterial() : nullptr;
}

void PaintRaycaster::Update() {
    const Engine::Camera* camera = cam.Get();
    const Engine::Renderer* renderer = rend.Get();
    if (!camera || !renderer) return;
    ray = camera->ScreenPointToRay(Engine::Input::MousePosition());
    if (!Engine::Physics::Raycast(ray, hit)) return;
    // Another object's texture coordinate says nothing about this renderer's mask.
    const Engine::GameObject* hitObject = hit.GetGameObject();
    if (!hitObject || hitObject != renderer->GetGameObject()) return;
    textureCoord = hit.textureCoord;
    Engine::Material* own = material();
    // The cast gives null both for an absent texture and for one that is not a Texture2D, so
    // either ends the frame at the check below.
    auto* mask = own ? dynamic_cast<Engine::Texture2D*>(own->GetTexture(dirtMaskParam)) : nullptr;
    dirtMaskTexture = mask;
    if (!mask || mask->Width() <= 0 || mask->Height() <= 0) return;
    // A coordinate of exactly 1 (the texture's far edge) would name the texel past the last one.
    pixelX = std::clamp(static_cast<int>(textureCoord.x * static_cast<float>(mask->Width())), 0, mask->Width() - 1);
    // On a mask 256 texels high, 0.5 gives row 128, and 1.0 gives 256, which clamps to 255.
    pixelY = std::clamp(static_cast<int>(textureCoord.y * static_cast<float>(mask->Height())), 0, mask->Height() - 1);
    paintPixelPosition = {pixelX, pixelY};
    mask->SetPixel(pixelX, pixelY, kMarked);
}

}  // namespace Glimmora
