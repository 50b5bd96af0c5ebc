/*
 * Runs the step as a timed sequence: the orientation script goes on at once, the head turn and the
 * light follow after 1.5 seconds, and the button appears 2 seconds later, at 3.5. Ending the step
 * sets the recap animator's horror trigger and flag before the base class ends it.
 */
#include "doll/HeadTurn.h"

#include "core/SetOrientation.h"
#include "core/Shown.h"
#include "engine/Animator.h"
#include "engine/Log.h"

namespace Glimmora {

void HeadTurn::OnStepStart() {
    Step::OnStepStart();
    Engine::Log::Info("START");
    if (auto* orientation = setOrientationScript.Get()) orientation->SetEnabled(true);
    StartCoroutine(TurnSequence());
}

Engine::Routine HeadTurn::TurnSequence() {
    co_await Engine::WaitSeconds(kTurnDelay);
    if (auto* anim = playerAnim.Get()) anim->SetTrigger("turnHead");
    if (auto* light = lightAnim.Get()) light->SetEnabled(true);
    co_await Engine::WaitSeconds(kButtonDelay);
    Show(nextButton, true);
}

void HeadTurn::OnStepEnd() {
    if (auto* recap = recapAnim.Get()) {
        recap->SetTrigger("Horror");
        recap->SetBool("isHorror", true);
    }
    Step::OnStepEnd();
}

}  // namespace Glimmora
