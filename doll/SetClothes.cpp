#include "doll/SetClothes.h"

namespace Glimmora {

Engine::Routine SetClothes::SetClothesAtStart() {
    dressed = true;
    co_return;
}

}  // namespace Glimmora
