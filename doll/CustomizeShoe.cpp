/*
 * Gives the shared step its shoe settings: no cell tick after a video, sparkles at the shoe
 * position.
 */
#include "doll/CustomizeShoe.h"

#include "core/ParticleController.h"

namespace Glimmora {

CustomizeShoe::CustomizeShoe()
    : CustomizeStep({DataEnums::CustomizeTypes::Shoe, RVType::Shoe, "RegularShoe", "FantasyShoe", false,
                     DataEnums::ClientOrderType::Shoes, &ParticleController::shoePosition}) {}

}  // namespace Glimmora
