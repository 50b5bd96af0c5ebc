#pragma once
// The jewelry step of the customization: the item row's choice becomes the step's current jewelry (see
// CustomizeStep for what a choice does and does not do yet).
#include "doll/CustomizeStep.h"

#include <cstdint>

namespace Glimmora {

class CustomizeJewelry : public CustomizeStep {
public:
    CustomizeJewelry()
        : CustomizeStep(
              {DataEnums::CustomizeTypes::Jewelry, RVType::Jewelry, "RegularJewelry", "FantasyJewelry", false}) {}

    int currentJewelryIndex = 0;  // position of the chosen item; 0 is the category's first item
    int32_t JewelryPrice = 0;  // worth the choice adds to the doll's value (the first item is worth nothing)

    /// The item row's selector reports a chosen position here.
    void ChangeJewelryModel(int32_t index) { ChooseItem(index); }

protected:
    void ShowChoice(int32_t index) override { currentJewelryIndex = index; }
};

}  // namespace Glimmora
