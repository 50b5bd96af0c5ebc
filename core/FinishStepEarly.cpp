#include "core/FinishStepEarly.h"

#include "core/Step.h"
#include "core/StepsManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/UIButton.h"

namespace Glimmora {

void FinishStepEarly::Awake() {
    stepsMgr = StepsManager::instance;
    if (auto* button = GetGameObject()->GetComponent<Engine::UI::Button>())
        button->onClick.Add(this, &FinishStepEarly::OnClick);
}

void FinishStepEarly::Start() { GetGameObject()->SetActive(false); }

void FinishStepEarly::OnProgress(float current) {
    if (current >= eventTime && !skip) GetGameObject()->SetActive(true);
}

void FinishStepEarly::OnClick() {
    // The manager of the scene being played, not one kept from an earlier scene.
    stepsMgr = StepsManager::instance;
    StepsManager* manager = stepsMgr.Get();
    if (!manager) return;
    // One press ends one step, however many finish buttons share it: the step after it is current at once.
    const int64_t frame = Engine::Time::FrameCount();
    if (lastPressFrame == frame && lastPressManager == manager->Id()) return;
    lastPressFrame = frame;
    lastPressManager = manager->Id();
    if (const Step* current = manager->currentStep.Get()) manager->NextStep(*current);
}

}  // namespace Glimmora
