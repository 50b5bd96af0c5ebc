/*
 * Two families of overloads share these names, and the style argument picks between them. Without
 * a style, the call reads the revenge list directly; with one, it hands over to the narrative's
 * own `NarrativeChoiceData`. The locks live in the record itself, so unlocking changes what later
 * checks return.
 */
#include "shop/NarrativeItems.h"

#include "shop/KindLists.h"

namespace Glimmora::Shops {

bool NarrativeItems::CheckLockedState(int32_t narrativeIndex, int32_t dialogueCycleIndex, int32_t choiceIndex) const {
    // This test comes before any list access, so narrative 2 with cycle 99 returns false without
    // the cycle being looked up.
    if (narrativeIndex != 0) return false;
    const RevengeNarrativeChoiceItems& cycle = At(narrativeOneLockedList, dialogueCycleIndex, "narrativeOneLockedList");
    return At(cycle.choicesLockedList, choiceIndex, "choicesLockedList");
}

bool NarrativeItems::CheckLockedState(DataEnums::DialogueCharacteristics characteristics, int32_t narrativeIndex,
                                      int32_t dialogueCycleIndex, int32_t choiceIndex) const {
    // Narrative 0 is an ordinary index here, unlike in the overload without a style.
    return At(normalNarrativeLockedList, narrativeIndex, "normalNarrativeLockedList")
        .IsLocked(characteristics, dialogueCycleIndex, choiceIndex);
}

void NarrativeItems::UnlockChoiceItem(int32_t narrativeIndex, int32_t dialogueCycleIndex, int32_t choiceIndex) {
    if (narrativeIndex != 0) return;
    RevengeNarrativeChoiceItems& cycle = At(narrativeOneLockedList, dialogueCycleIndex, "narrativeOneLockedList");
    At(cycle.choicesLockedList, choiceIndex, "choicesLockedList") = false;
}

void NarrativeItems::UnlockChoiceItem(DataEnums::DialogueCharacteristics characteristics, int32_t narrativeIndex,
                                      int32_t dialogueCycleIndex, int32_t choiceIndex) {
    At(normalNarrativeLockedList, narrativeIndex, "normalNarrativeLockedList")
        .UnlockItem(characteristics, dialogueCycleIndex, choiceIndex);
}

}  // namespace Glimmora::Shops
