#pragma once
// A placeholder the scenes carry on some objects: it has no behaviour and no per-frame work.
#include "engine/Component.h"

namespace Glimmora {

class ClampedMovement : public Engine::Component {};

}  // namespace Glimmora
