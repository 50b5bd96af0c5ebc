#pragma once
// The bottom step (see PlainCustomizeStep): bottom models.
#include "doll/PlainCustomizeStep.h"
#include "engine/Material.h"

#include <cstdint>

namespace Glimmora {

class CustomizeBottom : public PlainCustomizeStep {
public:
    CustomizeBottom() : PlainCustomizeStep(DataEnums::CustomizeTypes::Bottom) {}

    Models bottomModels;  // by item position; entry 0 is shown at first
    Models bottomFantasyModels;
    Materials bottomColorMaterials;  // read by no operation
    Engine::Ref<Engine::GameObject> currentBottomModel;
    Engine::Ref<Engine::Material> currentBottomColor;

    /// The item row's selector reports a chosen bottom here.
    void ChangeBottomModel(int32_t index) { ChangeModel(index); }

protected:
    Models& RegularModels() override { return bottomModels; }
    Models* FantasyModels() override { return &bottomFantasyModels; }
    Engine::Ref<Engine::GameObject>& CurrentModelField() override { return currentBottomModel; }
};

}  // namespace Glimmora
