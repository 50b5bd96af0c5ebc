/*
 * Answers what a level range unlocks and how far a level has progressed through it. Pictures and
 * names come from the first entry, and the range search returns the first match, so the order of
 * the lists matters.
 */
#include "core/UnlockParams.h"

#include <fmt/format.h>

namespace Glimmora {

std::string IdleItemUnlockableData::GetName() const { return fmt::format("{} : {}", ToString(themeType), itemName); }

Engine::Sprite* UnlockParams::GetUnlockedSprite() const {
    return unlockableData.empty() ? nullptr : unlockableData.front().unlockedItemSprite.Get();
}

Engine::Sprite* UnlockParams::GetToBeUnlockedSprite() const {
    return unlockableData.empty() ? nullptr : unlockableData.front().itemToBeUnlockedSprite.Get();
}

std::string UnlockParams::GetTypeName() const {
    if (!unlockableData.empty()) return unlockableData.front().unlockTypeName;
    if (!idleItemUnlockableData.empty()) return idleItemUnlockableData.front().GetName();
    return "No Name";
}

float UnlockParams::PercentBefore(int32_t levelNumber) const {
    if (!IsValid()) return 0.0f;
    // Levels 5 to 8 span 4, so level 7 has 2 done and gives 50 percent before and 75 after.
    // Widening to 64 bits keeps the subtraction from overflowing; the result is not clamped for
    // levels outside the range.
    const auto done = static_cast<float>(static_cast<int64_t>(levelNumber) - startLevel);
    const auto length = static_cast<float>(static_cast<int64_t>(endLevel) - startLevel + 1);
    return done * 100.0f / length;  // whole percentages come out exact, so a bar stops on them
}

int FindUnlockRange(const std::vector<UnlockParams>& ranges, int32_t levelNumber) {
    for (size_t i = 0; i < ranges.size(); ++i)
        if (ranges[i].Covers(levelNumber)) return static_cast<int>(i);
    return -1;
}

}  // namespace Glimmora
