#pragma once
// The jacket step (see PlainCustomizeStep): jacket models, no fantasy lists; a new jacket keeps
// the chosen colour.
#include "doll/PlainCustomizeStep.h"
#include "engine/Material.h"

#include <cstdint>

namespace Glimmora {

class CustomizeJacket : public PlainCustomizeStep {
public:
    CustomizeJacket() : PlainCustomizeStep(DataEnums::CustomizeTypes::Jacket) {}

    Models jacketModels;  // by item position; entry 0 is shown at first
    Materials jacketColorMaterials;  // by colour position
    Engine::Ref<Engine::GameObject> currentJacketModel;
    Engine::Ref<Engine::Material> currentJacketColor;

    /// Also takes colour 0 as the current colour.
    void Awake() override;
    /// The item row's selector reports a chosen jacket here.
    void ChangeJacketModel(int32_t index) { ChangeModel(index); }
    /// The colour row's selector reports a chosen colour here; it dresses the current jacket.
    void ChangeJacketColor(int32_t index) { ChangeColor(jacketColorMaterials, index, currentJacketColor); }

protected:
    Models& RegularModels() override { return jacketModels; }
    Engine::Ref<Engine::GameObject>& CurrentModelField() override { return currentJacketModel; }
    /// A new jacket wears the current colour.
    void AfterModelChange() override { Wear(currentJacketModel.Get(), currentJacketColor.Get()); }
};

}  // namespace Glimmora
