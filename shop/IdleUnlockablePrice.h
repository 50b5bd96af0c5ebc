#pragma once
// The idle world's locations and their purchasable areas, held by the economy as `idleUnlock` and stored under
// "IdleUnlockableList".
#include "core/DataEnums.h"
#include "engine/Json.h"

#include <cstdint>
#include <vector>

namespace Glimmora::IdleGameplay {

struct IdleLocationData {
    bool locationIsLocked = false;
    bool locationIsVisited = false;  // set the first time the location is entered

    friend bool operator==(const IdleLocationData&, const IdleLocationData&) = default;
};
GLIMMORA_RECORD(IdleLocationData, locationIsLocked, locationIsVisited)

/// One purchasable area of a location.
struct IdleItemData {
    int32_t itemUnlockPrice = 0;          // what remains to pay
    int32_t itemUnlockOriginalPrice = 0;  // the full price; 0 shows the area as free
    bool itemIsLocked = false;
    int32_t cashUncollectedAmount = 0;    // money made at the area and not yet collected

    friend bool operator==(const IdleItemData&, const IdleItemData&) = default;
};
GLIMMORA_RECORD(IdleItemData, itemUnlockPrice, itemUnlockOriginalPrice, itemIsLocked, cashUncollectedAmount)

struct IdleThemeData {
    DataEnums::IdleThemeTypes idleTheme = DataEnums::IdleThemeTypes::DollHouse;
    IdleLocationData locationData;
    std::vector<IdleItemData> itemData;  // one per purchasable area of the location

    friend bool operator==(const IdleThemeData&, const IdleThemeData&) = default;
};
GLIMMORA_RECORD(IdleThemeData, idleTheme, locationData, itemData)

struct IdleUnlockablePrice {
    std::vector<IdleThemeData> idleThemeDatas;  // one per location, indexed by location

    /// The areas of the first location of that theme, or null when no location has it (valid for this call).
    std::vector<IdleItemData>* GetItemData(DataEnums::IdleThemeTypes idleTheme);
    const std::vector<IdleItemData>* GetItemData(DataEnums::IdleThemeTypes idleTheme) const;
    /// No area of that theme is locked; a theme without a location counts as all unlocked.
    bool IsAllItemsUnlocked(DataEnums::IdleThemeTypes themeType) const;
    /// The first location that is neither locked nor visited, or -1.
    int32_t GetNotVisitedLocation() const;
    /// The location's lock; true for an index outside the list.
    bool IsLocationLocked(int32_t index) const;
    /// Marks the location visited; an index outside the list changes nothing.
    void VisitLocation(int32_t locationIndex);
    /// Clears the lock of every location.
    void UnlockAllLocations();

    friend bool operator==(const IdleUnlockablePrice&, const IdleUnlockablePrice&) = default;
};
GLIMMORA_RECORD(IdleUnlockablePrice, idleThemeDatas)

}  // namespace Glimmora::IdleGameplay
