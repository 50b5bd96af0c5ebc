#pragma once
// What every step carries besides its own behaviour: its events, the objects it toggles and those it re-parents.
#include "core/StepEvents.h"
#include "core/ToggleObjects.h"
#include "core/TransferObjects.h"

namespace Glimmora {

class StepAccessories {
public:
    StepEvents events;
    ToggleObjects toggleObjects;
    TransferObjects transferObjects;

    /// Events, toggles, transfers, in this order.
    void OnEnter();
    /// The same order on leaving.
    void OnExit();
    /// Only the events hear of progress.
    void OnProgress(float progress);
};

}  // namespace Glimmora
