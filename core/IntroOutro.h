#pragma once
// A step with no behaviour of its own: a plain placeholder in a level sequence.
#include "core/Step.h"

namespace Glimmora {

class IntroOutro : public Step {};

}  // namespace Glimmora
