#pragma once
// The closing step of levels with a narrative dialogue.
#include "core/Step.h"

namespace Glimmora {

class NarrativeStep : public Step {};

}  // namespace Glimmora
