#pragma once
// The hair step of the customization: the item row's choice becomes the step's current hair (see
// CustomizeStep for what a choice does and does not do yet).
#include "doll/CustomizeStep.h"

#include <cstdint>

namespace Glimmora {

class CustomizeHair : public CustomizeStep {
public:
    CustomizeHair()
        : CustomizeStep({DataEnums::CustomizeTypes::Hair, RVType::Hair, "RegularHair", "FantasyHair", true}) {}

    int currentHairIndex = 0;  // position of the chosen item; 0 is the category's first item
    int32_t HairPrice = 0;  // worth the choice adds to the doll's value (the first item is worth nothing)

    /// The item row's selector reports a chosen position here.
    void ChangeHairModel(int32_t index) { ChooseItem(index); }

protected:
    void ShowChoice(int32_t index) override { currentHairIndex = index; }
};

}  // namespace Glimmora
