/*
 * The step only plays a pose when it starts; moving on is left to the steps manager, which is
 * given this step.
 */
#include "shop/PhotoMode.h"

#include "core/StepsManager.h"
#include "engine/Animator.h"

namespace Glimmora {

void PhotoMode::OnStepStart() {
    Step::OnStepStart();
    // Both tests are needed: `front` on an empty list is undefined.
    if (Engine::Animator* animator = modelAnim.Get(); animator && !poseTriggerNames.empty())
        animator->SetTrigger(poseTriggerNames.front());
}

void PhotoMode::OnStepEnd() { Step::OnStepEnd(); }

void PhotoMode::NextStep() {
    if (StepsManager* manager = stepsManager()) manager->NextStep(*this);
}

}  // namespace Glimmora
