/*
 * Passes a step's enter and exit to its three helpers, events first, so handlers run before
 * objects are toggled or transferred.
 */
#include "core/StepAccessories.h"

namespace Glimmora {

void StepAccessories::OnEnter() {
    events.OnEnter();
    toggleObjects.OnEnter();
    transferObjects.OnEnter();
}

void StepAccessories::OnExit() {
    events.OnExit();
    toggleObjects.OnExit();
    transferObjects.OnExit();
}

void StepAccessories::OnProgress(float progress) { events.OnProgress(progress); }

}  // namespace Glimmora
