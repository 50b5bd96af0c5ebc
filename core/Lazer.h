#pragma once
// A scene marker for the laser prop; it has no behaviour.
#include "engine/Component.h"

namespace Glimmora {

class Lazer : public Engine::Component {};

}  // namespace Glimmora
