#pragma once
// The top step of the customization: the most telling member of the family (see CustomizeStep). Besides the
// shared choice it has the colour row, an interstitial on free choices from the third level on, and in the
// game's first level a pointing hand over the next button after the first choice.
#include "doll/CustomizeStep.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Material;
}

namespace Glimmora {

class CustomizeTop : public CustomizeStep {
public:
    CustomizeTop();

    Models topModels;         // the regular tops on the doll, by item position; entry 0 is the default top
    Models topFantasyModels;  // the fantasy tops, by item position
    /// The colour variants, by position in the colour row (which only the fantasy lists have).
    std::vector<Engine::Ref<Engine::Material>> topColorMaterials;
    Engine::Ref<Engine::GameObject> nextCustomizePointTutorial;  // the hand over the bar's next button
    int32_t currentTopIndex = 0;                 // item position of the shown top
    Engine::Ref<Engine::GameObject> currentTopModel;  // the shown top
    Engine::Ref<Engine::Material> currentTopColor;    // the last chosen colour
    bool firstNextCustomizeClick = false;  // the next-button hint is still due (only in the game's first level)
    int32_t OutfitPrice = 0;               // the price the current choice adds to the doll's value

    Engine::GameObject* CurrentTop() const { return currentTopModel.Get(); }
    int32_t CurrentTopIndex() const { return currentTopIndex; }

    void Awake() override;
    /// Hides the pointer hints.
    void OnStepEnd() override;

    /// The item row's selector reports a chosen top here.
    void ChangeTopModel(int32_t index) { ChooseItem(index); }
    /// The colour row's selector reports a chosen colour here; it dresses the current top.
    void ChangeTopColor(int32_t index);
    /// Hides the shown top and shows `currentModel` as the top at `index`; the starting look uses it too.
    void UpdateModel(Engine::GameObject* currentModel, int32_t index) { SwapModel(currentModel, index); }
    /// From the third level on (and with advertisements on), an interstitial after a free top.
    void ShowInterstitialAd();

protected:
    void OnFreeChoice() override { ShowInterstitialAd(); }
    void OnFirstChoice() override;
    Models& RegularModels() override { return topModels; }
    Models& FantasyModels() override { return topFantasyModels; }
    int32_t& CurrentIndexField() override { return currentTopIndex; }
    Engine::Ref<Engine::GameObject>& CurrentModelField() override { return currentTopModel; }
    int32_t& PriceField() override { return OutfitPrice; }
};

}  // namespace Glimmora
