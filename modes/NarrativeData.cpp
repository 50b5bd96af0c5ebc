/*
 * Picks the choice list for a dialogue style and returns it by value, so a caller's edits never
 * reach the authored content.
 */
#include "modes/NarrativeData.h"

namespace Glimmora {

std::vector<NarrativeDialogues::NarrativeChoices> NarrativeDialogues::GetDialogueChoices(
    DataEnums::DialogueCharacteristics characteristics) const {
    switch (characteristics) {
        case DataEnums::DialogueCharacteristics::Cool: return coolChoices;
        case DataEnums::DialogueCharacteristics::Punk: return punkChoices;
        default: return basicChoices;
    }
}

}  // namespace Glimmora
