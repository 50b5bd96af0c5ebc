#pragma once
// Which items unlock over a range of levels: the level data container's unlock table, in calendar order.
#include "core/DataEnums.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Glimmora {

/// One item earned over the range.
struct UnlockParamData {
    Engine::Ref<Engine::Sprite> itemToBeUnlockedSprite;  // shown while locked
    Engine::Ref<Engine::Sprite> unlockedItemSprite;      // shown once unlocked
    DataEnums::CustomizeTypes unlockType = DataEnums::CustomizeTypes::Hair;  // `DollHouse`: the next idle location
    std::string unlockTypeName;                                              // shown as the unlock's name
};
GLIMMORA_RECORD(UnlockParamData, itemToBeUnlockedSprite, unlockedItemSprite, unlockType, unlockTypeName)

/// An idle-world item earned over the range.
struct IdleItemUnlockableData {
    Engine::Ref<Engine::Sprite> unlockedItemSprite;
    DataEnums::IdleThemeTypes themeType = DataEnums::IdleThemeTypes::DollHouse;
    std::string itemName;

    /// "{theme} : {itemName}", the theme by its enumeration name.
    std::string GetName() const;
};
GLIMMORA_RECORD(IdleItemUnlockableData, unlockedItemSprite, themeType, itemName)

struct UnlockParams {
    int32_t startLevel = 0;  // first level number of the range (1-based, inclusive)
    int32_t endLevel = 0;    // last level number of the range (inclusive)
    std::vector<UnlockParamData> unlockableData;
    std::vector<IdleItemUnlockableData> idleItemUnlockableData;
};
GLIMMORA_RECORD(UnlockParams, startLevel, endLevel, unlockableData, idleItemUnlockableData)

}  // namespace Glimmora
