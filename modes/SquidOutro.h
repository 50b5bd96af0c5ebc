#pragma once
// A marker of the themed outro scene; it has no behaviour of its own.
#include "engine/Component.h"

namespace Glimmora {

class SquidOutro : public Engine::Component {};

}  // namespace Glimmora
