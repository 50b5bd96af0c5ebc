/*
 * Turns the sparkle on, waits delayTime seconds, turns it off and asks the steps manager for the
 * next step.
 */
#include "minigames/FinishMakeUp.h"

#include "core/StepsManager.h"
#include "engine/GameObject.h"

namespace Glimmora {

void FinishMakeUp::Start() { StartCoroutine(NextStepWithSparkleDelay()); }

Engine::Routine FinishMakeUp::NextStepWithSparkleDelay() {
    if (Engine::GameObject* sparkle = sparkleFX.Get()) sparkle->SetActive(true);
    co_await Engine::WaitSeconds(delayTime);
    // Looked up again, since the object may be gone after the wait.
    if (Engine::GameObject* sparkle = sparkleFX.Get()) sparkle->SetActive(false);
    if (StepsManager* manager = stepsManager()) manager->NextStep(*this);
}

}  // namespace Glimmora
