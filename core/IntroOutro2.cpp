/*
 * The base step starts first; the delayed call then looks the step up through a Ref, so it does
 * nothing if that yields null.
 */
#include "core/IntroOutro2.h"

#include "engine/GameObject.h"

namespace Glimmora {

void IntroOutro2::OnStepStart() {
    Step::OnStepStart();
    Invoke(
        [self = Engine::Ref<IntroOutro2>(this)] {
            if (IntroOutro2* step = self.Get()) step->ShowButton();
        },
        duration, "ShowButton");
}

void IntroOutro2::ShowButton() {
    if (Engine::GameObject* button = nextButton.Get()) button->SetActive(true);
}

}  // namespace Glimmora
