#pragma once
// The level data container's authored data: the item pictures, the chest money, the unlock table and the pose
// profiles. A data asset; a container whose `catalog` is set takes these at creation.
#include "core/ItemList.h"
#include "core/UnlockParams.h"
#include "doll/BodyPartsPoseProfile.h"
#include "doll/PoseProfile.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "modes/RevengeSpriteList.h"

#include <cstdint>
#include <vector>

namespace Glimmora {

class LevelDataCatalog : public Engine::DataAsset {
public:
    /// Where the game's catalog lives among the data assets.
    static constexpr const char* kPath = "Items/LevelDataCatalog";

    Engine::Ref<ItemList> itemSpriteData;
    Engine::Ref<ItemList> fantasySpriteData;
    Engine::Ref<RevengeSpriteList> revengeSpritesData;
    std::vector<int32_t> moneyInChest;
    std::vector<UnlockParams> itemUnlocks;                                // in calendar order
    std::vector<Engine::Ref<PoseProfile>> poseProfiles;                   // indexed by Poses
    std::vector<Engine::Ref<BodyPartsPoseProfile>> bodyPartsPoseProfiles;  // indexed by Poses
};
GLIMMORA_RECORD(LevelDataCatalog, itemSpriteData, fantasySpriteData, revengeSpritesData, moneyInChest, itemUnlocks,
                poseProfiles, bodyPartsPoseProfiles)

}  // namespace Glimmora
