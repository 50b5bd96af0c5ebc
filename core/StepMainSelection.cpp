#include "core/StepMainSelection.h"

#include "doll/MainSelection.h"

namespace Glimmora {

void StepMainSelection::OnStepStart() {
    Step::OnStepStart();
    if (MainSelection* bar = MainSelection::instance.Get()) bar->MainSelectionSetState(false);
}

}  // namespace Glimmora
