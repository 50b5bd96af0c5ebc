#pragma once
// The top step of the customization: the item row's choice becomes the step's current top (see
// CustomizeStep for what a choice does and does not do yet).
#include "doll/CustomizeStep.h"

#include <cstdint>

namespace Glimmora {

class CustomizeTop : public CustomizeStep {
public:
    CustomizeTop()
        : CustomizeStep({DataEnums::CustomizeTypes::Top, RVType::Outfits, "RegularOutfits", "FantasyOutfits", true}) {}

    int currentTopIndex = 0;  // position of the chosen item; 0 is the category's first item
    int32_t OutfitPrice = 0;  // worth the choice adds to the doll's value (the first item is worth nothing)

    /// The item row's selector reports a chosen position here.
    void ChangeTopModel(int32_t index) { ChooseItem(index); }

protected:
    void ShowChoice(int32_t index) override { currentTopIndex = index; }
};

}  // namespace Glimmora
