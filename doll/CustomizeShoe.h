#pragma once
// The customization step of one clothing category.
#include "core/Step.h"

#include <cstdint>

namespace Glimmora {

class CustomizeShoe : public Step {
public:
    int currentShoeIndex = 0;  // position of the chosen item; 0 is the category's first item
    int32_t ShoePrice = 0;  // worth the choice adds to the doll's value (the first item is worth nothing)
};

}  // namespace Glimmora
