#pragma once
// Turns the doll's head by a drag. Its least version: the make-up steps enable it when head turning should
// begin, but it does not follow the finger yet (the head keeps its pose) until the head-turning work lands.
#include "engine/Component.h"

namespace Glimmora {

class RotateHead : public Engine::Component {};

}  // namespace Glimmora
