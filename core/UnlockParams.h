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

    /// The picture of the first entry once unlocked; null without entries.
    Engine::Sprite* GetUnlockedSprite() const;
    /// The picture of the first entry while locked; null without entries.
    Engine::Sprite* GetToBeUnlockedSprite() const;
    /// The first entry's name, else the first idle entry's, else "No Name".
    std::string GetTypeName() const;
    /// A range that ends before it starts spans no level: it is skipped wherever ranges are looked at.
    bool IsValid() const { return endLevel >= startLevel; }
    /// Level number `levelNumber` lies in the range.
    bool Covers(int32_t levelNumber) const { return IsValid() && startLevel <= levelNumber && levelNumber <= endLevel; }
    /// Percent of the range earned by the levels finished before `levelNumber` (0 on its first level).
    float PercentBefore(int32_t levelNumber) const;
    /// Percent earned once `levelNumber` itself is finished.
    float PercentAfter(int32_t levelNumber) const { return PercentBefore(levelNumber + 1); }
};
GLIMMORA_RECORD(UnlockParams, startLevel, endLevel, unlockableData, idleItemUnlockableData)

/// Position of the first range of `ranges` that covers `levelNumber`; -1 when none does.
int FindUnlockRange(const std::vector<UnlockParams>& ranges, int32_t levelNumber);

}  // namespace Glimmora
