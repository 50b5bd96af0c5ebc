#pragma once
// The shoe step of the customization (see CustomizeStep): the doll's shoe models.
#include "doll/CustomizeStep.h"

#include <cstdint>

namespace Glimmora {

class CustomizeShoe : public CustomizeStep {
public:
    CustomizeShoe();

    Models shoeModels;         // the regular shoe on the doll, by item position
    Models shoeFantasyModels;  // the fantasy shoe, by item position
    int32_t currentShoeIndex = 0;
    Engine::Ref<Engine::GameObject> currentShoeModel;
    int32_t ShoePrice = 0;  // the price the current choice adds to the doll's value

    Engine::GameObject* CurrentShoe() const { return currentShoeModel.Get(); }
    int32_t CurrentShoeIndex() const { return currentShoeIndex; }

    /// The item row's selector reports a chosen shoe here.
    void ChangeShoeModel(int32_t index) { ChooseItem(index); }
    /// Hides the shown shoe and shows `currentModel` as the shoe at `index`.
    void UpdateShoe(Engine::GameObject* currentModel, int32_t index) { SwapModel(currentModel, index); }

protected:
    Models& RegularModels() override { return shoeModels; }
    Models& FantasyModels() override { return shoeFantasyModels; }
    int32_t& CurrentIndexField() override { return currentShoeIndex; }
    Engine::Ref<Engine::GameObject>& CurrentModelField() override { return currentShoeModel; }
    int32_t& PriceField() override { return ShoePrice; }
};

}  // namespace Glimmora
