/*
 * Gives the shared step its jewelry settings: no cell tick after a video, sparkles at the
 * accessory position.
 */
#include "doll/CustomizeJewelry.h"

#include "core/ParticleController.h"

namespace Glimmora {

CustomizeJewelry::CustomizeJewelry()
    : CustomizeStep({DataEnums::CustomizeTypes::Jewelry, RVType::Jewelry, "RegularJewelry", "FantasyJewelry", false,
                     DataEnums::ClientOrderType::Jewelry, &ParticleController::accessoryPosition}) {}

}  // namespace Glimmora
