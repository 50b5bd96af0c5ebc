/*
 * Resets the doll's body to its clean texture through the handler on the steps manager's object;
 * without either, nothing happens.
 */
#include "minigames/Cleaning.h"

#include "core/Step.h"
#include "core/StepsManager.h"
#include "doll/BodyTextureHandler.h"
#include "engine/GameObject.h"

namespace Glimmora {

void Cleaning::RemoveDirtyTextureOnMaterials() {
    StepsManager* manager = Step::stepsManager();
    if (!manager) return;
    if (auto* body = manager->GetComponent<BodyTextureHandler>()) body->SetClean();
}

}  // namespace Glimmora
