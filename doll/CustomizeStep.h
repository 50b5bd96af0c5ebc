#pragma once
// What the four clothing steps (hair, top, shoe, jewellery) share: the category bar shown when the step begins,
// the fantasy switch, and taking a chosen item. A locked item listed for a rewarded video is unlocked by watching
// one (the video's answer reaches the step only while the step exists), any other locked item is bought; an
// unlocked item becomes the step's choice.
//
// Not here yet: the item's model on the doll, the price a choice adds to the doll's value, haptics, sparkles, the
// free-choice interstitial, the client-order feedback, the tutorial hints and the colour rows.
#include "core/DataEnums.h"
#include "core/RVType.h"
#include "core/Step.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstdint>
#include <string_view>

namespace Glimmora {

class CustomizeStep : public Step {
public:
    /// The category's item group panel: its PopulateGroupUI and ConvertToRV; child 0 the item row, child 1 the
    /// colour row (for the kinds with colours).
    Engine::Ref<Engine::GameObject> customizeUI;
    bool fantasyMode = false;  // the step works on the fantasy lists and locks

    /// Listens to the game's fantasy switch.
    void Awake() override;
    void OnDestroy() override;
    /// Shows the category bar and takes its fantasy flag.
    void OnStepStart() override;
    void ToggleFantasyMode(bool isOn) { fantasyMode = isOn; }

    /// The item at `index` is offered for a rewarded video (never while advertisements are off).
    bool CheckForRV(int32_t index) const;
    /// Plays a rewarded video for the item at `index`; a watched one unlocks it and chooses it.
    void ShowRV(int32_t index);

protected:
    struct Category {
        DataEnums::CustomizeTypes kind;
        RVType rvType;
        std::string_view regularPlacement;  // where the rewarded video plays
        std::string_view fantasyPlacement;
        bool tickAfterVideo;  // a watched video ticks the item's cell
    };
    explicit CustomizeStep(const Category& stepCategory) : category(stepCategory) {}

    /// The choice of the item at `index` (the item row's selector reports it).
    void ChooseItem(int32_t index);
    /// The item at `index` is now the step's choice.
    virtual void ShowChoice(int32_t index) = 0;

private:
    void VideoFinished(int32_t index, bool success);
    Category category;
};

}  // namespace Glimmora
