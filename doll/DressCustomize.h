#pragma once
// A marker component a dress screen carries; it holds nothing and does nothing.
#include "engine/Component.h"

namespace Glimmora {

class DressCustomize : public Engine::Component {};

}  // namespace Glimmora
