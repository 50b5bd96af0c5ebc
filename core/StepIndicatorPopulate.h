#pragma once
// Builds the step indicator row when a level has been loaded: one marker per repair or clean-up stage of the
// level (all head and limb repairs share one), then one for the customization steps and, unless the level ends
// with its narrative, one for posing and one for the doll box.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Glimmora {

class EntreeStepSprite;
class StepIndicator;

class StepIndicatorPopulate : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> stepIndicatorSprite;       // template of one marker, carrying a StepIndicator
    Engine::Ref<Engine::GameObject> stepIndicatorGroupParent;  // the row
    Engine::Ref<EntreeStepSprite> stepIndicatorSpriteData;     // the icons
    int childCount = 0;                                        // markers made so far
    Engine::Ref<StepIndicator> _stepIndicator;                 // the marker made last
    bool fixBodyPartAdded = false;                             // the repair marker exists
    int finalEntreeStepCount = 0;  // repair and clean-up markers once the repair kinds are merged

    void Awake() override;
    void OnDestroy() override;

    /// Builds the row for the level the data container holds.
    void PopulateStepIndicatorUI();
    /// Gives `stepIndicator` the icon and kind of the step it stands for: `index` is that step's position among
    /// the level's stages, then the customization, posing and doll box steps after them.
    void SetSpriteOfIndicator(int index, StepIndicator* stepIndicator);
    /// True (and remembered) the first time; false once the repair marker exists.
    bool AddFixBodyIndicator();
};

}  // namespace Glimmora
