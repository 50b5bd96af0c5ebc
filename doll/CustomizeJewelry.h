#pragma once
// The jewelry step of the customization (see CustomizeStep): the doll's jewelry models.
#include "doll/CustomizeStep.h"

#include <cstdint>

namespace Glimmora {

class CustomizeJewelry : public CustomizeStep {
public:
    CustomizeJewelry();

    Models jewelryModels;         // the regular jewelry on the doll, by item position
    Models jewelryFantasyModels;  // the fantasy jewelry, by item position
    int32_t currentJewelryIndex = 0;
    Engine::Ref<Engine::GameObject> currentJewelryModel;
    int32_t JewelryPrice = 0;  // the price the current choice adds to the doll's value

    Engine::GameObject* CurrentJewelry() const { return currentJewelryModel.Get(); }
    int32_t CurrentJewelryIndex() const { return currentJewelryIndex; }

    /// The item row's selector reports a chosen jewelry here.
    void ChangeJewelryModel(int32_t index) { ChooseItem(index); }
    /// Hides the shown jewelry and shows `currentModel` as the jewelry at `index`.
    void UpdateJewelry(Engine::GameObject* currentModel, int32_t index) { SwapModel(currentModel, index); }

protected:
    Models& RegularModels() override { return jewelryModels; }
    Models& FantasyModels() override { return jewelryFantasyModels; }
    int32_t& CurrentIndexField() override { return currentJewelryIndex; }
    Engine::Ref<Engine::GameObject>& CurrentModelField() override { return currentJewelryModel; }
    int32_t& PriceField() override { return JewelryPrice; }
};

}  // namespace Glimmora
