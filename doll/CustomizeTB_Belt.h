#pragma once
// The top-belt step (see PlainCustomizeStep): belt models worn with a top and bottom.
#include "doll/PlainCustomizeStep.h"

#include <cstdint>

namespace Glimmora {

class CustomizeTB_Belt : public PlainCustomizeStep {
public:
    CustomizeTB_Belt() : PlainCustomizeStep(DataEnums::CustomizeTypes::TB_Belt) {}

    Models TB_BeltModels;  // by item position; entry 0 is shown at first
    Models TB_BeltFantasyModels;
    Engine::Ref<Engine::GameObject> currentTB_BeltModel;

    /// The item row's selector reports a chosen top belt here.
    void ChangeTB_BeltModel(int32_t index) { ChangeModel(index); }

protected:
    Models& RegularModels() override { return TB_BeltModels; }
    Models* FantasyModels() override { return &TB_BeltFantasyModels; }
    Engine::Ref<Engine::GameObject>& CurrentModelField() override { return currentTB_BeltModel; }
};

}  // namespace Glimmora
