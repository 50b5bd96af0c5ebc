#pragma once
// The dress-belt step (see PlainCustomizeStep): belt models worn over a dress, no fantasy lists.
#include "doll/PlainCustomizeStep.h"

#include <cstdint>

namespace Glimmora {

class CustomizeDress_Belt : public PlainCustomizeStep {
public:
    CustomizeDress_Belt() : PlainCustomizeStep(DataEnums::CustomizeTypes::Dress_Belt) {}

    Models dress_BeltModels;  // by item position; entry 0 is shown at first
    Engine::Ref<Engine::GameObject> currentDress_BeltModel;

    /// The item row's selector reports a chosen dress belt here.
    void ChangeDress_BeltModel(int32_t index) { ChangeModel(index); }

protected:
    Models& RegularModels() override { return dress_BeltModels; }
    Engine::Ref<Engine::GameObject>& CurrentModelField() override { return currentDress_BeltModel; }
};

}  // namespace Glimmora
