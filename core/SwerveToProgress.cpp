/*
 * Adds each frame's drag length, scaled by speed and frame time, to a running progress and reports
 * it; without an input nothing is reported.
 */
#include "core/SwerveToProgress.h"

#include "core/DragInput_UI.h"
#include "engine/Time.h"

#include <glm/geometric.hpp>

namespace Glimmora {

void SwerveToProgress::Update() {
    const DragInput_UI* drag = input.Get();
    if (!drag) return;
    progress += speed * glm::length(drag->delta) * Engine::Time::DeltaTime();
    step.Invoke(progress);
    if (progress >= kTutorialEnd)
        if (Engine::Animator* hand = TutorialAnim.Get()) hand->SetTrigger("EndTutorial");
}

}  // namespace Glimmora
