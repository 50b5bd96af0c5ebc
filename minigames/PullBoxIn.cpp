/*
 * Works in two phases split by pullIn. At first it measures the drag against the press point, and
 * once the swipe is long enough it ignores the finger, eases the box toward the end location and
 * counts time. OnStepStart arms the cycle and the end of the pull disarms it.
 */
#include "minigames/PullBoxIn.h"

#include "core/StepsManager.h"
#include "core/Utility.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace Glimmora {

void PullBoxIn::OnStepStart() {
    Step::OnStepStart();
    activated = true;
    pullIn = false;
    timer = 0.0f;
    // Seeds the smoother with the box's present place, so the pull begins there and not at an
    // older value.
    if (Engine::GameObject* box = selectedBox.Get()) positionSmoother.SetCurrent(box->GetTransform()->Position());
}

void PullBoxIn::Update() {
    if (!activated) return;
    Engine::GameObject* box = selectedBox.Get();
    Engine::Transform* end = endLocation.Get();
    if (pullIn) {
        if (box && end) box->GetTransform()->SetPosition(positionSmoother.Dampen(end->Position()));
        timer += Engine::Time::DeltaTime();
        if (timer < timeDelay) return;
        // Disarmed before NextStep, so a later frame cannot advance the steps twice.
        activated = false;
        if (box && end) box->GetTransform()->SetPosition(end->Position());
        if (StepsManager* manager = stepsManager()) manager->NextStep(*this);
        return;
    }
    if (Utility* utility = Utility::instance.Get(); utility && utility->CustomIsFingerOverUI()) return;
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    if (Engine::Input::GetMouseButtonDown(0)) lastMousePos = {mouse.x, mouse.y};
    if (Engine::Input::GetMouseButton(0)) {
        currentMousePos = {mouse.x, mouse.y};
        // A press at y 600 dragged to y 440 gives 160, which passes the default 150; an upward
        // drag gives a negative value.
        yDiff = lastMousePos.y - currentMousePos.y;
        if (yDiff >= 0.0f && yDiff >= swipeSensitivity) pullIn = true;
    }
}

}  // namespace Glimmora
