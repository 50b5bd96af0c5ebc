#pragma once
// What every make-up step shares: the layers found on a head, the brush-texture swap of a tool, the head's own
// copy of a slot's material, and the choice of an item that may be locked (bought, or unlocked by a rewarded
// video).
#include "core/DataEnums.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class Component;
class GameObject;
class Material;
class PaintSphere;
class PaintableTexture;
class Texture;
class Texture2D;
class TextureAsset;
}  // namespace Engine

namespace Glimmora {

namespace MakeUpPainting {

/// The paintable textures on `head` (its make-up layers), in the order they were added.
std::vector<Engine::PaintableTexture*> LayersOf(const Engine::GameObject* head);
/// Makes each layer's picture its own, one a frame from the next: a picture still shared with the one it started
/// from is copied at its first stroke, which costs a good part of a frame, and more than one at once overran it.
Engine::Routine OwnLayersAhead(std::vector<Engine::Ref<Engine::PaintableTexture>> layers);
/// The layer bound to `slot` among `layers`; when two share a slot the later one wins. Null without one.
Engine::PaintableTexture* LayerAt(const std::vector<Engine::PaintableTexture*>& layers, int slot);
/// Switches a layer on (it paints, and is bound into its slot again) or off (it keeps showing its picture).
void SwitchLayer(Engine::PaintableTexture* layer, bool on);
void ClearLayer(Engine::PaintableTexture* layer);

/// The sphere brush on child 1 of `tool`, or null.
Engine::PaintSphere* BrushOf(const Engine::GameObject* tool);
/// Gives the brush of `tool` a new picture to paint; every other setting of its blend mode and brush stays.
void SwapBrushTexture(const Engine::GameObject* tool, Engine::Texture2D* texture);

/// The material in `slot` of the renderer on `object`, made its own first (a clone the shared material keeps
/// out of), so setting a texture on it changes this object only. Null without a renderer or that slot.
Engine::Material* OwnSlotMaterial(Engine::GameObject* object, int slot);
/// Sets texture `property` of `object`'s own material in `slot`; the main texture ("_MainTex") of a slot a layer
/// paints becomes that layer's starting picture (what it shows and clears to).
void SetSlotTexture(Engine::GameObject* object, int slot, std::string_view property, Engine::Texture* texture);

/// The picture of a texture asset, or null.
Engine::Texture2D* PictureOf(Engine::TextureAsset* asset);

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown);

/// How a step offers one kind of item.
struct ItemOffer {
    DataEnums::CustomizeTypes kind = DataEnums::CustomizeTypes::EyeShadow;
    const std::vector<int>* videoList = nullptr;  // positions a rewarded video unlocks
    bool videoEvenWithAdsOff = false;              // the video is asked for even while advertisements are off
    std::string_view placement;                    // the rewarded video's placement
    Engine::Ref<Engine::GameObject> customizeUI;   // carries the item group's PopulateGroupUI and ConvertToRV
};

/// Whether item `index` may be taken now. A free item may; a locked one on the video list asks for a video
/// (whose success unlocks it, marks its cell and calls `retry`) and may not; a locked one otherwise is bought
/// when the money is there ("Not Enough Money" is logged when it is not).
bool MayTake(const ItemOffer& offer, int index, const Engine::Ref<Engine::Component>& owner, std::function<void()> retry);

/// Asks for a rewarded video at the offer's placement; when it is watched the item is unlocked, its cell marked
/// and `retry` called; when it is not, "Didn't finish ad" is logged and nothing changes.
void UnlockWithVideo(const ItemOffer& offer, int index, const Engine::Ref<Engine::Component>& owner,
                     std::function<void()> retry);

}  // namespace MakeUpPainting

}  // namespace Glimmora
