#pragma once
// The accessory step (see PlainCustomizeStep): accessory models.
#include "doll/PlainCustomizeStep.h"

#include <cstdint>

namespace Glimmora {

class CustomizeAccessory : public PlainCustomizeStep {
public:
    CustomizeAccessory() : PlainCustomizeStep(DataEnums::CustomizeTypes::Accessory) {}

    Models accessoryModels;  // by item position; entry 0 is shown at first
    Models accessoryFantasyModels;
    Engine::Ref<Engine::GameObject> currentAccessoryModel;

    /// The item row's selector reports a chosen accessory here.
    void ChangeAccessoryModel(int32_t index) { ChangeModel(index); }

protected:
    Models& RegularModels() override { return accessoryModels; }
    Models* FantasyModels() override { return &accessoryFantasyModels; }
    Engine::Ref<Engine::GameObject>& CurrentModelField() override { return currentAccessoryModel; }
};

}  // namespace Glimmora
