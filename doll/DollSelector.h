#pragma once
// Names one alternative of one item of the doll: the item's position in DollNew::items and the alternative's
// position in that item's objects.
#include "engine/Json.h"

#include <cstdint>

namespace Glimmora {

struct DollSelector {
    int32_t item = 0;
    int32_t index = 0;

    friend bool operator==(const DollSelector&, const DollSelector&) = default;
};
GLIMMORA_RECORD(DollSelector, item, index)

}  // namespace Glimmora
