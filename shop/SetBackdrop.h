#pragma once
// A marker on the photo set's backdrop; it has no behaviour.
#include "engine/Component.h"

namespace Glimmora {

class SetBackdrop : public Engine::Component {};

}  // namespace Glimmora
