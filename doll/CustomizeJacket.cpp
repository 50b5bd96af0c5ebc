/*
 * Makes the first listed colour current at creation, without dressing the jacket yet.
 */
#include "doll/CustomizeJacket.h"

#include "engine/Material.h"

namespace Glimmora {

void CustomizeJacket::Awake() {
    PlainCustomizeStep::Awake();
    if (!jacketColorMaterials.empty()) currentJacketColor = jacketColorMaterials.front();
}

}  // namespace Glimmora
