#include "doll/SetBodyPart.h"

namespace Glimmora {

Engine::Routine SetBodyPart::SetBodyPartsAtStart() {
    posed = true;
    co_return;
}

}  // namespace Glimmora
