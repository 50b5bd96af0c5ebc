#pragma once
// The step that boxes the finished doll and takes the result picture; it closes every main level.
#include "core/Step.h"

namespace Glimmora {

class DollBox : public Step {};

}  // namespace Glimmora
