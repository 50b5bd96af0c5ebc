/*
 * Hooks ResetRotation to the steps manager's onNextStep event, which sets the world rotation to
 * identity.
 */
#include "doll/RotateOrigin.h"

#include "core/Step.h"
#include "core/StepsManager.h"
#include "engine/Transform.h"

namespace Glimmora {

void RotateOrigin::Subscribe() {
    // Awake and Start both call this; the flag keeps the handler from being added twice.
    if (subscribed) return;
    StepsManager* manager = StepsManager::instance.Get();
    if (!manager) return;
    manager->onNextStep.Add(this, &RotateOrigin::ResetRotation);
    subscribed = true;
}

void RotateOrigin::ResetRotation() { GetTransform()->SetRotation(Engine::Rotations::Identity()); }

}  // namespace Glimmora
