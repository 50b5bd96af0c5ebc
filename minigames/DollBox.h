#pragma once
// The step that boxes the finished doll and takes the result picture; it closes every main level.
#include "core/Step.h"

#include <cstdint>

namespace Glimmora {

class DollBox : public Step {
public:
    int32_t BoxPrice = 0;  // worth of the chosen box, added to the doll's value at an auction
};

}  // namespace Glimmora
