/*
 * Answers queries about the idle locations and changes their flags in memory. Areas are looked up
 * by theme and locations by list position; an unknown theme or position gives a neutral answer
 * instead of an error. Nothing here saves, so a caller that changes a flag has to store the record
 * itself.
 */
#include "shop/IdleUnlockablePrice.h"

#include <algorithm>
#include <utility>

namespace Glimmora::IdleGameplay {

namespace {
bool InList(const std::vector<IdleThemeData>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}
}  // namespace

const std::vector<IdleItemData>* IdleUnlockablePrice::GetItemData(DataEnums::IdleThemeTypes idleTheme) const {
    for (const IdleThemeData& theme : idleThemeDatas)
        if (theme.idleTheme == idleTheme) return &theme.itemData;
    return nullptr;
}

std::vector<IdleItemData>* IdleUnlockablePrice::GetItemData(DataEnums::IdleThemeTypes idleTheme) {
    // std::as_const selects the const overload; without it this method would call itself forever.
    // Casting const away is valid because this object is not const here.
    return const_cast<std::vector<IdleItemData>*>(std::as_const(*this).GetItemData(idleTheme));
}

bool IdleUnlockablePrice::IsAllItemsUnlocked(DataEnums::IdleThemeTypes themeType) const {
    const std::vector<IdleItemData>* items = GetItemData(themeType);
    if (!items) return true;
    // A theme whose area list is empty also counts as all unlocked.
    return std::none_of(items->begin(), items->end(), [](const IdleItemData& item) { return item.itemIsLocked; });
}

int32_t IdleUnlockablePrice::GetNotVisitedLocation() const {
    for (size_t i = 0; i < idleThemeDatas.size(); ++i) {
        const IdleLocationData& location = idleThemeDatas[i].locationData;
        // The result is the position in idleThemeDatas, as IsLocationLocked and VisitLocation
        // expect, not the theme's enum number.
        if (!location.locationIsLocked && !location.locationIsVisited) return static_cast<int32_t>(i);
    }
    return -1;
}

bool IdleUnlockablePrice::IsLocationLocked(int32_t index) const {
    if (!InList(idleThemeDatas, index)) return true;
    return idleThemeDatas[static_cast<size_t>(index)].locationData.locationIsLocked;
}

void IdleUnlockablePrice::VisitLocation(int32_t locationIndex) {
    if (!InList(idleThemeDatas, locationIndex)) return;
    idleThemeDatas[static_cast<size_t>(locationIndex)].locationData.locationIsVisited = true;
}

void IdleUnlockablePrice::UnlockAllLocations() {
    for (IdleThemeData& theme : idleThemeDatas) theme.locationData.locationIsLocked = false;
}

}  // namespace Glimmora::IdleGameplay
