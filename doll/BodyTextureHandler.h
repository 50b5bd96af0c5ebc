#pragma once
// Puts the skin tone and the dirty or clean base texture on the level doll's paintable body parts. The step
// loader makes the body dirty, the washing steps clean it, the skin-tone row buys and applies a tone, and the
// level's start and the hub's client put their skin on it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MaterialAsset.h"
#include "engine/Object.h"
#include "engine/PaintHitBetween.h"
#include "engine/PaintableTexture.h"
#include "engine/TextureAsset.h"

#include <vector>

namespace Glimmora {

class BodyTextureHandler : public Engine::Component {
public:
    Engine::Ref<Engine::TextureAsset> albedoTexture;  // the clean base texture
    Engine::Ref<Engine::GameObject> skinToneUI;       // carries the skin-tone row's PopulateGroupUI
    Engine::Ref<Engine::PaintableTexture> paintableHead;
    std::vector<Engine::Ref<Engine::PaintableTexture>> paintableParts;
    Engine::Ref<Engine::PaintHitBetween> setTool;  // painted once after a base texture changes
    std::vector<Engine::Ref<Engine::MaterialAsset>> skinToneList;  // by skin-tone number
    Engine::Ref<Engine::Material> currentSkinTone;

    /// The level template's start skin tone, when it has one.
    void Start() override;

    /// Makes `material` material 0 of every paintable part's renderer and of the head's; null changes nothing.
    void SetStartSkin(Engine::Material* material);
    /// Buys the tone at `index` when it is locked (a failed purchase warns "Not Enough Money" and changes
    /// nothing), then puts it on the body. An index outside `skinToneList` changes nothing.
    void SetSkinTone(int index);
    /// Every paintable part with an overlay controller paints make-up, starts from `texture` and is switched on.
    void SetDirty(Engine::TextureAsset* texture);
    /// Every paintable part starts from the clean texture again (an inactive part is activated for the change).
    void SetClean();
    /// The head starts from the clean texture again.
    void SetHeadClean();
    /// Makes `setTool` paint once now.
    void ManuallyHitTool();
};

}  // namespace Glimmora
