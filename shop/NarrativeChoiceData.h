#pragma once
// The choice locks of one normal narrative, by dialogue cycle and style.
#include "core/DataEnums.h"
#include "engine/Json.h"

#include <cstdint>
#include <vector>

namespace Glimmora::Shops {

/// The locks of one dialogue cycle: one list per style, indexed by choice.
struct NarrativeChoiceItems {
    std::vector<bool> basicChoicesLockedList;
    std::vector<bool> punkChoicesLockedList;
    std::vector<bool> coolChoicesLockedList;

    friend bool operator==(const NarrativeChoiceItems&, const NarrativeChoiceItems&) = default;
};
GLIMMORA_RECORD(NarrativeChoiceItems, basicChoicesLockedList, punkChoicesLockedList, coolChoicesLockedList)

struct NarrativeChoiceData {
    std::vector<NarrativeChoiceItems> choiceData;  // indexed by dialogue cycle

    /// The choice's lock in the punk list for `Punk`, the cool list for `Cool`, the basic list for any other value.
    bool IsLocked(DataEnums::DialogueCharacteristics characteristics, int32_t dialogueCycleIndex,
                  int32_t choiceIndex) const;
    /// Clears the choice's lock in the list of `Basic`, `Punk` or `Cool`; any other value changes nothing.
    void UnlockItem(DataEnums::DialogueCharacteristics characteristics, int32_t dialogueCycleIndex,
                    int32_t choiceIndex);

    friend bool operator==(const NarrativeChoiceData&, const NarrativeChoiceData&) = default;
};
GLIMMORA_RECORD(NarrativeChoiceData, choiceData)

}  // namespace Glimmora::Shops
