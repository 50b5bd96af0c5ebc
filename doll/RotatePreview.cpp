/*
 * Starting the step runs a coroutine that enables the SetOrientation component, waits kButtonDelay
 * seconds and then shows the next button.
 */
#include "doll/RotatePreview.h"

#include "core/SetOrientation.h"
#include "core/Shown.h"

namespace Glimmora {

void RotatePreview::OnStepStart() {
    Step::OnStepStart();
    StartCoroutine(PreviewSequence());
}

Engine::Routine RotatePreview::PreviewSequence() {
    if (auto* orientation = setorient.Get()) orientation->SetEnabled(true);
    co_await Engine::WaitSeconds(kButtonDelay);
    Show(nextButton, true);
}

}  // namespace Glimmora
