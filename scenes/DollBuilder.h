#pragma once
// The stage doll as content, built as an editor would lay it out: "Character" (facing the stage camera) holds
// "Doll" (DollNew, QuickSetSkinTone), whose "Rig" carries the doll's animation controller ("Animations/Doll") and
// DollAnim and the bones. The head and every limb piece are separate meshes under their bones (the engine has
// no bone skinning); each shoe of a pair follows its foot bone. The 16 DollNew items list their alternatives:
// "Wig" the hair models, "Cloth" the dresses, "Part" the eyes, "WrongPart" the button eyes and stitches a level
// may show, then the head, the torso and four alternatives per limb piece, index-aligned with the limb pictures.
//
// Hair, top, shoe and jewellery models (regular, then fantasy) and the hair and top colour materials are
// index-aligned with the picture lists of "Items/ItemSprites" and "Items/FantasySpriteData": model i wears the
// colour (and pattern) of picture i, so a cell, its price, its lock and the model it shows share one position.
// Entry 0 of each list is shown at first.
//
// Paintable renderers (torso, head, the skin-coloured limb pieces) hold their slots as: 0 the skin material,
// 1 painted skin, 2 make-up (the head: 2 eye shadow, 3 lashes, 4 brows, 5 lips, 6 blush). Their meshes have one
// sub-mesh, so slots from 1 on are overlays for the painting package; until it binds textures they draw nothing.
// Slot 1 of each holds a paintable texture, switched off until a step paints it (clean: see-through), with an
// overlay controller.
// The doll carries a DollCopyHandler whose one DisableCloneComponents (on the doll) strips a client's copy.
// Meshes and the shared materials are made once per runtime and reused by every later build and copy.
#include "engine/Object.h"

#include <vector>

namespace Engine {
class Animator;
class PaintableTexture;
class GameObject;
class Material;
class Renderer;
class Transform;
}  // namespace Engine

namespace Glimmora {
class DollAnim;
class DollCopyHandler;
class DollNew;
class QuickSetSkinTone;
}  // namespace Glimmora

namespace Glimmora::Scenes {

/// The doll's bones.
struct DollRig {
    Engine::Ref<Engine::Transform> hips, chest, neck, head;
    Engine::Ref<Engine::Transform> upperArmLeft, foreArmLeft, handLeft, upperArmRight, foreArmRight, handRight;
    Engine::Ref<Engine::Transform> thighLeft, shinLeft, footLeft, thighRight, shinRight, footRight;
};

/// What the builder made, for the scene's other builders and the customize steps to take.
struct DollContent {
    using Models = std::vector<Engine::Ref<Engine::GameObject>>;
    using Materials = std::vector<Engine::Ref<Engine::Material>>;

    Engine::Ref<Engine::GameObject> character;  // the stage object; the doll is its child 0
    Engine::Ref<Engine::GameObject> doll;
    Engine::Ref<DollNew> dollNew;
    Engine::Ref<QuickSetSkinTone> skinTone;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<DollAnim> dollAnim;
    DollRig rig;
    Engine::Ref<Engine::Renderer> body;  // the torso
    Engine::Ref<Engine::Renderer> head;
    std::vector<Engine::Ref<Engine::Renderer>> paintableLimbs;  // the skin-coloured limb pieces
    // The painted-skin textures (slot 1) of the torso, the head and the limb pieces: the body's base texture,
    // dirt and paint. `paintableParts` is the torso, then the limb pieces in `paintableLimbs` order.
    Engine::Ref<Engine::PaintableTexture> paintableBody;
    Engine::Ref<Engine::PaintableTexture> paintableHead;
    std::vector<Engine::Ref<Engine::PaintableTexture>> paintableParts;
    Engine::Ref<DollCopyHandler> copyHandler;  // on the doll: a client copy strips its extra components

    Models hairModels, hairFantasyModels;
    Models topModels, topFantasyModels;
    Models shoeModels, shoeFantasyModels;
    Models jewelryModels, jewelryFantasyModels;
    Materials hairColorMaterials, hairFantasyColorMaterials;  // no fantasy hair colours are authored
    Materials topColorMaterials, topFantasyColorMaterials;
};

class DollBuilder {
public:
    /// The doll's animation controller.
    static constexpr const char* kController = "Animations/Doll";
    /// The painted skin's clean picture: see-through, so the skin material shows.
    static constexpr const char* kCleanBodyTexture = "Textures/Body/Clean Body";

    /// Builds the doll under `stage`.
    static DollContent Build(Engine::GameObject* stage);
};

}  // namespace Glimmora::Scenes
