#pragma once
// Putting a picture on one make-up layer of a doll head, as the make-up steps' starting looks do.
namespace Engine {
class GameObject;
class TextureAsset;
}  // namespace Engine

namespace Glimmora {

/// Sets "_MainTex" of the material in `slot` of the renderer on `head` (its own copy) to `texture`; nothing
/// without a head, a renderer or that slot.
void SetHeadLayerTexture(Engine::GameObject* head, int slot, Engine::TextureAsset* texture);

}  // namespace Glimmora
