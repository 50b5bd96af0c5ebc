#pragma once
// The customization step of one clothing category.
#include "core/Step.h"

namespace Glimmora {

class CustomizeTop : public Step {
public:
    int currentTopIndex = 0;  // position of the chosen item; 0 is the category's first item
};

}  // namespace Glimmora
