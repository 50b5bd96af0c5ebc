#pragma once
// The hair step of the customization (see CustomizeStep): the doll's hair models, and at creation the starting
// hair colour laid over the current hair's own material. A watched video ticks the item's cell.
#include "doll/CustomizeStep.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Material;
}

namespace Glimmora {

class CustomizeHair : public CustomizeStep {
public:
    using Materials = std::vector<Engine::Ref<Engine::Material>>;

    CustomizeHair();

    int32_t startColorMaterialIndex = 0;  // the colour the hair starts with
    Models hairModels;                    // the regular hair on the doll, by item position
    Models hairFantasyModels;
    Materials hairColorMaterials;         // by colour position
    Materials hairFantasyColorMaterials;  // read by no operation of the step
    Engine::Ref<Engine::GameObject> pointColorTutorial;  // the hand over the colour row, hidden when the step starts
    int32_t currentHairIndex = 0;
    Engine::Ref<Engine::GameObject> currentHairModel;
    Engine::Ref<Engine::Material> currentHairColor;
    int32_t HairPrice = 0;  // the price the current choice adds to the doll's value

    Engine::GameObject* CurrentHairModel() const { return currentHairModel.Get(); }
    int32_t CurrentHairIndex() const { return currentHairIndex; }

    void Awake() override;
    void OnStepStart() override;

    /// The item row's selector reports a chosen hair here.
    void ChangeHairModel(int32_t index) { ChooseItem(index); }
    /// Hides the shown hair and shows `currentModel` as the hair at `index`.
    void UpdateModel(Engine::GameObject* currentModel, int32_t index) { SwapModel(currentModel, index); }

protected:
    Models& RegularModels() override { return hairModels; }
    Models& FantasyModels() override { return hairFantasyModels; }
    int32_t& CurrentIndexField() override { return currentHairIndex; }
    Engine::Ref<Engine::GameObject>& CurrentModelField() override { return currentHairModel; }
    int32_t& PriceField() override { return HairPrice; }
};

}  // namespace Glimmora
