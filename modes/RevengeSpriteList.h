/*
 * Holds sprite references as a data asset and nothing else; the makeup lists are shared, while
 * outfits, hair, jewelry and shoes have separate girl and male lists.
 */
#pragma once
// The item pictures of the revenge mode, one list per kind in item-index order.
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

#include <vector>

namespace Glimmora {

class RevengeSpriteList : public Engine::DataAsset {
public:
    using Sprites = std::vector<Engine::Ref<Engine::Sprite>>;

    Sprites revengeEyeShadowList;
    Sprites revengeEyeBrowList;
    Sprites revengeLipPaintList;
    Sprites revengeGirlOutfitList;
    Sprites revengeGirlHairList;
    Sprites revengeGirlJewelryList;
    Sprites revengeGirlShoeList;
    Sprites revengeMaleOutfitList;
    Sprites revengeMaleHairList;
    Sprites revengeMaleJewelryList;
    Sprites revengeMaleShoeList;
};
// Repeats the eleven lists by name, so renaming or removing one above means changing it here too.
GLIMMORA_RECORD(RevengeSpriteList, revengeEyeShadowList, revengeEyeBrowList, revengeLipPaintList,
                revengeGirlOutfitList, revengeGirlHairList, revengeGirlJewelryList, revengeGirlShoeList,
                revengeMaleOutfitList, revengeMaleHairList, revengeMaleJewelryList, revengeMaleShoeList)

}  // namespace Glimmora
