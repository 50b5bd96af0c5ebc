#pragma once
// The shoe step of the customization: the item row's choice becomes the step's current shoe (see
// CustomizeStep for what a choice does and does not do yet).
#include "doll/CustomizeStep.h"

#include <cstdint>

namespace Glimmora {

class CustomizeShoe : public CustomizeStep {
public:
    CustomizeShoe()
        : CustomizeStep({DataEnums::CustomizeTypes::Shoe, RVType::Shoe, "RegularShoe", "FantasyShoe", false}) {}

    int currentShoeIndex = 0;  // position of the chosen item; 0 is the category's first item
    int32_t ShoePrice = 0;  // worth the choice adds to the doll's value (the first item is worth nothing)

    /// The item row's selector reports a chosen position here.
    void ChangeShoeModel(int32_t index) { ChooseItem(index); }

protected:
    void ShowChoice(int32_t index) override { currentShoeIndex = index; }
};

}  // namespace Glimmora
