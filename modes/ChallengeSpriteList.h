#pragma once
// The item pictures of the challenge mode; a picture's position is the item index it shows.
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

#include <vector>

namespace Glimmora {

class ChallengeSpriteList : public Engine::DataAsset {
public:
    using Sprites = std::vector<Engine::Ref<Engine::Sprite>>;
    Sprites dateOutfitList;
    Sprites dateHairList;
    Sprites dateJewelryList;
    Sprites princessOutfitList;
    Sprites princessHairList;
    Sprites princessJewelryList;
};
GLIMMORA_RECORD(ChallengeSpriteList, dateOutfitList, dateHairList, dateJewelryList, princessOutfitList,
                princessHairList, princessJewelryList)

}  // namespace Glimmora
