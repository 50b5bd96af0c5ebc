/*
 * Adds a hidden Next button to the step's UI and stores it in the step; a click hides it again and
 * asks the steps manager to move past the step.
 */
#include "scenes/care/MainSelectionStep.h"

#include "core/StepMainSelection.h"
#include "core/StepsManager.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "scenes/SceneKit.h"

namespace Glimmora::Scenes {

void BuildMainSelectionStep(StepMainSelection& step, Engine::GameObject* stepUI) {
    if (!stepUI) return;
    // Below the category menu, which sits just above the bottom edge.
    Engine::UI::Button* next = Button("NextButton", stepUI, {0.0f, -850.0f}, "Next");
    Engine::GameObject* nextObject = next->GetGameObject();
    nextObject->SetActive(false);
    step.nextButton = nextObject;
    const Engine::Ref<Engine::GameObject> button(nextObject);
    // The click looks both objects up through refs, so it does nothing once the step is gone.
    next->onClick.Add(&step, [self = Engine::Ref<StepMainSelection>(&step), button] {
        StepMainSelection* live = self.Get();
        if (!live) return;
        if (Engine::GameObject* shown = button.Get()) shown->SetActive(false);
        if (StepsManager* manager = live->stepsManager()) manager->NextStep(*live);
    });
}

}  // namespace Glimmora::Scenes
