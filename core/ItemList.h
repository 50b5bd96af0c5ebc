#pragma once
// The item pictures of the main game (or of its fantasy levels): one list of sprites per kind. An item of a kind
// is identified everywhere by its index in the kind's list.
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

namespace Glimmora {

/// The pictures of one doll-house room's items.
struct RoomSprites {
    std::string name = "Room";
    std::vector<Engine::Ref<Engine::Sprite>> roomItemList;
};
GLIMMORA_RECORD(RoomSprites, name, roomItemList)

class ItemList : public Engine::DataAsset {
public:
    using Sprites = std::vector<Engine::Ref<Engine::Sprite>>;

    Sprites skinToneList;
    Sprites hairList;
    Sprites faceList;
    Sprites jacketList;
    Sprites topList;
    Sprites bottomList;
    Sprites TB_beltList;
    Sprites dressList;
    Sprites dress_beltList;
    Sprites shoeList;
    Sprites jewelryList;
    Sprites accessoryList;
    Sprites LeftarmsList;
    Sprites RightarmsList;
    Sprites RightlegsList;
    Sprites LeftlegsList;
    Sprites bodyPaintList;
    Sprites bodyPaintIndicatorList;
    Sprites eyeShadowList;
    Sprites eyeLashList;
    Sprites eyeBrowList;
    Sprites eyeballList;
    Sprites lipPaintList;
    Sprites fakeEyelashList;
    Sprites dollBoxList;
    Sprites hairColorList;
    Sprites jacketColorList;
    Sprites topColorList;
    Sprites bottomColorList;
    Sprites dressColorList;
    Sprites hairDyeColorList;
    std::vector<RoomSprites> roomSpriteList;
};
GLIMMORA_RECORD(ItemList, skinToneList, hairList, faceList, jacketList, topList, bottomList, TB_beltList, dressList,
                dress_beltList, shoeList, jewelryList, accessoryList, LeftarmsList, RightarmsList, RightlegsList,
                LeftlegsList, bodyPaintList, bodyPaintIndicatorList, eyeShadowList, eyeLashList, eyeBrowList,
                eyeballList, lipPaintList, fakeEyelashList, dollBoxList, hairColorList, jacketColorList,
                topColorList, bottomColorList, dressColorList, hairDyeColorList, roomSpriteList)

}  // namespace Glimmora
