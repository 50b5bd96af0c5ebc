#pragma once
// The locks of the narrative dialogue choices, stored under "NarrativeItemList": the revenge narrative's
// choices (narrative 0 only) and those of every normal narrative by style.
#include "core/DataEnums.h"
#include "engine/Json.h"
#include "shop/NarrativeChoiceData.h"

#include <cstdint>
#include <vector>

namespace Glimmora::Shops {

/// The revenge narrative's locks of one dialogue cycle, indexed by choice.
struct RevengeNarrativeChoiceItems {
    std::vector<bool> choicesLockedList;

    friend bool operator==(const RevengeNarrativeChoiceItems&, const RevengeNarrativeChoiceItems&) = default;
};
GLIMMORA_RECORD(RevengeNarrativeChoiceItems, choicesLockedList)

struct NarrativeItems {
    std::vector<RevengeNarrativeChoiceItems> narrativeOneLockedList;  // indexed by dialogue cycle
    std::vector<NarrativeChoiceData> normalNarrativeLockedList;       // indexed by narrative

    /// A revenge-narrative choice's lock; false for any narrative other than 0.
    bool CheckLockedState(int32_t narrativeIndex, int32_t dialogueCycleIndex, int32_t choiceIndex) const;
    /// A normal narrative choice's lock in the list of its style.
    bool CheckLockedState(DataEnums::DialogueCharacteristics characteristics, int32_t narrativeIndex,
                          int32_t dialogueCycleIndex, int32_t choiceIndex) const;
    /// Clears a revenge-narrative choice's lock; any narrative other than 0 changes nothing.
    void UnlockChoiceItem(int32_t narrativeIndex, int32_t dialogueCycleIndex, int32_t choiceIndex);
    /// Clears a normal narrative choice's lock in the list of its style.
    void UnlockChoiceItem(DataEnums::DialogueCharacteristics characteristics, int32_t narrativeIndex,
                          int32_t dialogueCycleIndex, int32_t choiceIndex);

    friend bool operator==(const NarrativeItems&, const NarrativeItems&) = default;
};
GLIMMORA_RECORD(NarrativeItems, narrativeOneLockedList, normalNarrativeLockedList)

}  // namespace Glimmora::Shops
