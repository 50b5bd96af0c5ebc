#pragma once
// The dress step (see PlainCustomizeStep): dress models with colours; the dress can be taken off.
#include "doll/PlainCustomizeStep.h"
#include "engine/Material.h"

#include <cstdint>

namespace Glimmora {

class CustomizeDress : public PlainCustomizeStep {
public:
    CustomizeDress() : PlainCustomizeStep(DataEnums::CustomizeTypes::Dress) {}

    Models dressModels;  // by item position; entry 0 is shown at first
    Models dressFantasyModels;
    Materials dressColorMaterials;  // by colour position
    Engine::Ref<Engine::GameObject> currentDressModel;
    Engine::Ref<Engine::Material> currentDressColor;

    /// The item row's selector reports a chosen dress here.
    void ChangeDressModel(int32_t index) { ChangeModel(index); }
    /// The colour row's selector reports a chosen colour here; it dresses the current dress.
    void ChangeDressColor(int32_t index) { ChangeColor(dressColorMaterials, index, currentDressColor); }
    /// Hides the current dress.
    void TurnOffDress();

protected:
    Models& RegularModels() override { return dressModels; }
    Models* FantasyModels() override { return &dressFantasyModels; }
    Engine::Ref<Engine::GameObject>& CurrentModelField() override { return currentDressModel; }
};

}  // namespace Glimmora
