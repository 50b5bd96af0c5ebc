/*
 * Each look-up goes in two steps: the dialogue cycle first, then the choice within the list of one
 * style. The read and the write treat an unlisted style differently, so the two switches are not
 * interchangeable.
 */
#include "shop/NarrativeChoiceData.h"

#include "shop/KindLists.h"

namespace Glimmora::Shops {

using Style = DataEnums::DialogueCharacteristics;

bool NarrativeChoiceData::IsLocked(Style characteristics, int32_t dialogueCycleIndex, int32_t choiceIndex) const {
    const NarrativeChoiceItems& cycle = At(choiceData, dialogueCycleIndex, "choiceData");
    switch (characteristics) {
        case Style::Punk:
            return At(cycle.punkChoicesLockedList, choiceIndex, "punkChoicesLockedList");
        case Style::Cool:
            return At(cycle.coolChoicesLockedList, choiceIndex, "coolChoicesLockedList");
        default:
            return At(cycle.basicChoicesLockedList, choiceIndex, "basicChoicesLockedList");
    }
}

// The cycle is taken by non-const reference so that the cleared flag lands in the stored record
// and not in a copy.
void NarrativeChoiceData::UnlockItem(Style characteristics, int32_t dialogueCycleIndex, int32_t choiceIndex) {
    NarrativeChoiceItems& cycle = At(choiceData, dialogueCycleIndex, "choiceData");
    switch (characteristics) {
        case Style::Basic:
            At(cycle.basicChoicesLockedList, choiceIndex, "basicChoicesLockedList") = false;
            break;
        case Style::Punk:
            At(cycle.punkChoicesLockedList, choiceIndex, "punkChoicesLockedList") = false;
            break;
        case Style::Cool:
            At(cycle.coolChoicesLockedList, choiceIndex, "coolChoicesLockedList") = false;
            break;
        // `IsLocked` answers such a style from the basic list, so after this call its answer is
        // the same as before.
        default:
            break;
    }
}

}  // namespace Glimmora::Shops
