#pragma once
// The dialogue content of a narrative step: cycles of choices with the client's responses, and the partner
// dolls the step can dress. Authored, read-only at run time.
#include "core/DataEnums.h"
#include "engine/Json.h"
#include "engine/MaterialAsset.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Glimmora {

/// One dialogue cycle: three parallel lists of choices, one per dialogue style; a choice's position is its index.
struct NarrativeDialogues {
    /// One choice: the player's line and the client's answer with their emojis and hand gestures.
    struct NarrativeChoices {
        std::string choiceDialogue;
        DataEnums::EmojiTypes choiceEmoji = DataEnums::EmojiTypes::Undefined;  // carried only; never shown
        DataEnums::HandAnimations choiceHandAnimation = DataEnums::HandAnimations::Idle;
        std::string responseDialogue;
        DataEnums::EmojiTypes responseEmoji = DataEnums::EmojiTypes::Undefined;
        DataEnums::HandAnimations responseHandAnimation = DataEnums::HandAnimations::Idle;

        friend bool operator==(const NarrativeChoices&, const NarrativeChoices&) = default;
    };

    std::vector<NarrativeChoices> basicChoices;
    std::vector<NarrativeChoices> punkChoices;
    std::vector<NarrativeChoices> coolChoices;

    /// A copy of the list of that style: cool for `Cool`, punk for `Punk`, basic for any other value.
    std::vector<NarrativeChoices> GetDialogueChoices(DataEnums::DialogueCharacteristics characteristics) const;
};
GLIMMORA_RECORD(NarrativeDialogues::NarrativeChoices, choiceDialogue, choiceEmoji, choiceHandAnimation,
                responseDialogue, responseEmoji, responseHandAnimation)
GLIMMORA_RECORD(NarrativeDialogues, basicChoices, punkChoices, coolChoices)

/// A narrative: its number (index into the lock records and advertisement tables), its cycles in play order and
/// the partner doll it shows.
struct NarrativeData {
    int32_t narrativeIndex = 0;
    std::vector<NarrativeDialogues> dialogues;
    int32_t partnerIndex = 0;  // into the narrative step's partner doll profiles

    int32_t NarrativeIndex() const { return narrativeIndex; }
    const std::vector<NarrativeDialogues>& Dialogues() const { return dialogues; }
    int32_t PartnerIndex() const { return partnerIndex; }
};
GLIMMORA_RECORD(NarrativeData, narrativeIndex, dialogues, partnerIndex)

/// One dressed partner doll of a narrative step (set up with the scene).
struct PartnerDollProfiles {
    std::vector<Engine::Ref<Engine::GameObject>> dollClothes;  // switched on for this doll
    Engine::Ref<Engine::MaterialAsset> bodyMat;
    Engine::Ref<Engine::MaterialAsset> faceMat;
    Engine::Ref<Engine::MaterialAsset> leftEyeMat;
    Engine::Ref<Engine::MaterialAsset> rightEyeMat;
    bool isZur = false;  // the male partner doll is dressed instead of the female one
};

}  // namespace Glimmora
