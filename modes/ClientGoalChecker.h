#pragma once
// Whether the current selection of an ordered kind is the client's goal, on main and revenge levels. A goal is an item picture, compared by identity: it counts at its first position in the kind's picture
// list, and the goal is met exactly when the step that edits the kind has that position selected. Kinds a check
// cannot compare raise an error.
#include "core/DataEnums.h"
#include "engine/Object.h"
#include "shop/ModeItemTypes.h"

#include <vector>

namespace Engine {
class Sprite;
}

namespace Glimmora {

class ItemList;
class RevengeSpriteList;

class ClientGoalChecker {
public:
    using SpriteList = std::vector<Engine::Ref<Engine::Sprite>>;

    /// Main levels: the step of `orderType` has `goalSprite`'s position in its list of `itemList` selected.
    /// `Custom` is never met; `Bonus`, `Null` and unknown kinds raise "Invalid Client Order Type.".
    static bool IsSameAsGoal(DataEnums::ClientOrderType orderType, const Engine::Sprite* goalSprite,
                             const ItemList& itemList);
    /// Revenge levels: the girl's or the boy's step and list by the level's story; kinds without a revenge step
    /// raise "Invalid Client Order Type.".
    static bool IsSameAsRevengeGoal(DataEnums::ClientOrderType orderType, const Engine::Sprite* goalSprite,
                                    const RevengeSpriteList& itemList);

    /// Whether IsSameAsGoal can judge `orderType` (every kind but the bonus job, none and unknown values).
    static bool CanJudgeOnMainLevel(DataEnums::ClientOrderType orderType);

    /// The shared rule: `goalSprite`'s first position in `list` equals `currentIndex`. An empty list, a missing
    /// goal or a goal not in the list is not met.
    static bool IsGoalSelected(const SpriteList& list, const Engine::Sprite* goalSprite, int currentIndex);

    /// The list of `itemList` that holds the pictures of `orderType`; null for `Custom`.
    static const SpriteList* GoalList(DataEnums::ClientOrderType orderType, const ItemList& itemList);
    /// The list of `itemList` for `orderType` in the story `revengeType`.
    static const SpriteList& RevengeGoalList(DataEnums::ClientOrderType orderType,
                                             RevengeGameplay::RevengeTypes revengeType,
                                             const RevengeSpriteList& itemList);
    /// The revenge step kind that edits `orderType` for the story `revengeType`.
    static RevengeGameplay::RevengeItemTypes RevengeGoalKind(DataEnums::ClientOrderType orderType,
                                                             RevengeGameplay::RevengeTypes revengeType);
    /// Whether the story's target, whose look the player makes, is a boy.
    static bool IsMaleRevengeTarget(RevengeGameplay::RevengeTypes revengeType);

private:
    /// The selected position of the main-level step that edits `orderType`; -1 when the level has no such step.
    static int CurrentSelectedIndex(DataEnums::ClientOrderType orderType);
    /// The selected position of the revenge step of `kind`; -1 when the level has no such step.
    static int CurrentRevengeSelectedIndex(RevengeGameplay::RevengeItemTypes kind);
};

}  // namespace Glimmora
