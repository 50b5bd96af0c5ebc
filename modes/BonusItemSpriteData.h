#pragma once
// The item pictures of the bonus levels; a picture's position is the item index its step selects.
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

#include <vector>

namespace Glimmora {

class BonusItemSpriteData : public Engine::DataAsset {
public:
    using Sprites = std::vector<Engine::Ref<Engine::Sprite>>;
    Sprites carPaintList;
    Sprites carDecalList;
    Sprites carPartnerList;
    Sprites unicornPaintList;
    Sprites unicornPatternList;
    Sprites unicornPartnerList;
    Sprites zurOutfitList;
    Sprites zurHairList;
    Sprites zurJewelryList;
    Sprites zurShoesList;
    Sprites zurPartnerList;
};
GLIMMORA_RECORD(BonusItemSpriteData, carPaintList, carDecalList, carPartnerList, unicornPaintList, unicornPatternList,
                unicornPartnerList, zurOutfitList, zurHairList, zurJewelryList, zurShoesList, zurPartnerList)

}  // namespace Glimmora
