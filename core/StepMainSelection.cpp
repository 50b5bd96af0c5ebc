#include "core/StepMainSelection.h"

#include "core/SetOrientation.h"
#include "core/Shown.h"
#include "doll/Catogories.h"
#include "doll/MainSelection.h"

namespace Glimmora {

void StepMainSelection::OnStepStart() {
    Step::OnStepStart();
    if (auto* orientation = setorient.Get()) orientation->SetEnabled(true);
    if (MainSelection* bar = MainSelection::instance.Get()) bar->MainSelectionSetState(false);
    if (Catogories* menu = Catogories::instance.Get()) menu->MainSelectionSetState(true);
    StartCoroutine(ShowNextButton());
}

Engine::Routine StepMainSelection::ShowNextButton() {
    co_await Engine::WaitSeconds(kButtonDelay);
    Show(nextButton, true);
}

}  // namespace Glimmora
