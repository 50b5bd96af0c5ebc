#include "core/StepMainSelection.h"

#include "core/SetOrientation.h"
#include "core/Shown.h"
#include "core/StepsManager.h"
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

void StepMainSelection::OnStepEnd() {
    Step::OnStepEnd();
    // A tab jump has already pointed the manager before the category it opens; any other end leaves the outfit
    // phase, and the menu would stay over the steps after it (the box choice row among them).
    const StepsManager* manager = stepsManager();
    const int next = manager ? manager->CurrentStepIndex() + 1 : -1;
    const bool toCategory =
        manager && next >= manager->customizeStepStartIndex && next <= manager->customizeStepEndIndex;
    if (Catogories* menu = Catogories::instance.Get(); menu && !toCategory) menu->MainSelectionSetState(false);
}

Engine::Routine StepMainSelection::ShowNextButton() {
    co_await Engine::WaitSeconds(kButtonDelay);
    Show(nextButton, true);
}

}  // namespace Glimmora
