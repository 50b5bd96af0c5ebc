/*
 * Adds markers to the indicator row once the level has been built, folding the repair stages into
 * a single marker. The work starts from StepLoader's static LevelLoaded event. The loop walks the
 * level's stage list and then the closing steps, and that walking position, rather than the
 * marker's place in the row, decides icon and kind. The fixBodyPartAdded flag carries the merge
 * from one pass to the next.
 */
#include "core/StepIndicatorPopulate.h"

#include "core/DataContainer.h"
#include "core/EntreeStepSprite.h"
#include "core/LevelTemplate.h"
#include "core/StepIndicator.h"
#include "core/StepLoader.h"
#include "engine/Log.h"

#include <fmt/format.h>

namespace Glimmora {

void StepIndicatorPopulate::Awake() { StepLoader::LevelLoaded.Add(this, &StepIndicatorPopulate::PopulateStepIndicatorUI); }

// LevelLoaded is static and outlives this component, so the handler has to come off here or a
// later load would call into a destroyed object.
void StepIndicatorPopulate::OnDestroy() {
    StepLoader::LevelLoaded.Remove(this, &StepIndicatorPopulate::PopulateStepIndicatorUI);
}

void StepIndicatorPopulate::PopulateStepIndicatorUI() {
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    if (!level) return;
    const auto& entries = level->entreeStepsAvailable;
    finalEntreeStepCount = static_cast<int>(entries.size());
    const int total = finalEntreeStepCount + (level->hasNarrative ? 1 : 3);
    // The bound is fixed before merging starts, so lowering finalEntreeStepCount doesn't shorten
    // the walk. With FixHead, FixLeftArm, MessyHair and no narrative, total is 6; position 1 is
    // dropped, giving five markers and a final count of 2.
    for (int i = 0; i < total; ++i) {
        if (i < static_cast<int>(entries.size()) && EntreeStepSprite::IsRepair(entries[static_cast<size_t>(i)]) &&
            !AddFixBodyIndicator()) {
            --finalEntreeStepCount;
            continue;
        }
        Engine::GameObject* row = stepIndicatorGroupParent.Get();
        Engine::GameObject* original = stepIndicatorSprite.Get();
        if (!row || !original) continue;
        Engine::GameObject* marker = Engine::Instantiate(original, row->GetTransform());
        auto* indicator = marker ? marker->GetComponent<StepIndicator>() : nullptr;
        if (!indicator) continue;
        _stepIndicator = indicator;
        // Handed over before the increment below, so the first marker gets 0.
        indicator->childCount = childCount;
        // The marker is told the step it stands for, not its place in the row: once repairs are merged the two
        // differ, and the row's place would show another stage's icon.
        SetSpriteOfIndicator(i, indicator);
        indicator->UpdateStepUIState();
        ++childCount;
    }
}

void StepIndicatorPopulate::SetSpriteOfIndicator(int index, StepIndicator* stepIndicator) {
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    const EntreeStepSprite* icons = stepIndicatorSpriteData.Get();
    if (!stepIndicator || !level) return;
    const int entreeCount = static_cast<int>(level->entreeStepsAvailable.size());
    if (index >= 0 && index < entreeCount) {
        const DataEnums::EntreeTypes kind = level->entreeStepsAvailable[static_cast<size_t>(index)];
        // An empty optional means the icon set doesn't know this kind, which is an error. A
        // missing icon set instead yields a null sprite, so the marker still receives its kind.
        std::optional<Engine::Sprite*> icon =
            icons ? icons->IconOf(kind) : std::optional<Engine::Sprite*>(static_cast<Engine::Sprite*>(nullptr));
        if (!icon) {
            Engine::Log::Error("EntreeType not found");
            return;
        }
        if (EntreeStepSprite::IsRepair(kind))
            stepIndicator->SetFixDollIndicator();
        else
            stepIndicator->entreeIndex = index;
        stepIndicator->SetStepIndicatorSprites(*icon);
    } else if (index == entreeCount) {
        stepIndicator->SetCustomizeIndicator();
        stepIndicator->SetStepIndicatorSprites(icons ? icons->CustomizeStepIndicator() : nullptr);
    } else if (index == entreeCount + 1) {
        stepIndicator->SetPosingIndicator();
        stepIndicator->SetStepIndicatorSprites(icons ? icons->PosingStepIndicator() : nullptr);
    } else if (index == entreeCount + 2) {
        stepIndicator->SetDollBoxIndicator();
        stepIndicator->SetStepIndicatorSprites(icons ? icons->DollBoxStepIndicator() : nullptr);
    } else {
        Engine::Log::Error(fmt::format("Index out of bounds on SetSpriteOfIndicator(int index) with index value : {}",
                                       index));
    }
}

bool StepIndicatorPopulate::AddFixBodyIndicator() {
    if (fixBodyPartAdded) return false;
    fixBodyPartAdded = true;
    return true;
}

}  // namespace Glimmora
