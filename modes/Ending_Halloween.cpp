/*
 * Runs the ending as two timed routines with a player-driven stretch between them. OnStepStart
 * sends the character walking, sets the opening animations and starts StartRoutine, which moves
 * the camera and then sets playTime. From then on Update turns pointer movement into slider
 * progress until DoneRoutine clears playTime and plays the finish. The endType setting picks the
 * targets, the girl's triggers and the length of the finish.
 */
#include "modes/Ending_Halloween.h"

#include "core/Kestrova/Utility/Tweener.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/UISlider.h"

#include <glm/geometric.hpp>

namespace Glimmora {

namespace {

// Squared distance, so no root is needed: 1e-10 stands for a movement of 0.00001.
constexpr float kMovedSquared = 1e-10f;
constexpr float kDone = 0.99f;

void Trigger(const Engine::Ref<Engine::Animator>& animator, const char* name) {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

}  // namespace

void Ending_Halloween::OnStepStart() {
    Step::OnStepStart();
    StartCoroutine(StartRoutine());
    if (auto* walker = character.Get())
        walker->UpdateTarget(sadako() ? sadakoTargetPos.Get() : anabelleTargetPos.Get());
    Trigger(girlAnim, sadako() ? "sadako" : "turnHead");
    if (Engine::Animator* girl = girlAnim.Get()) girl->SetFloat("motionTime", 0.0f);
    Trigger(boyAnim, "wave");
}

Engine::Routine Ending_Halloween::StartRoutine() {
    co_await Engine::WaitSeconds(1.0f);
    co_await Engine::WaitSeconds(1.5f);
    if (auto* camera = cameraTweener.Get()) {
        camera->UpdateTarget(sadako() ? sadakoGameplayCameraPos.Get() : anabelleGameplayCameraPos.Get());
        // The camera's own animation would fight the tweener.
        if (auto* animation = camera->GetComponent<Engine::Animator>()) animation->SetEnabled(false);
    }
    co_await Engine::WaitSeconds(1.0f);
    playTime = true;
}

void Ending_Halloween::Update() {
    if (!playTime) return;
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    if (Engine::Input::GetMouseButtonDown(0)) {
        dragged = true;
        // A press resets the reference point, so the distance is zero in this frame and a click
        // alone adds nothing.
        lastMousePos = pointer;
    }
    if (Engine::Input::GetMouseButtonUp(0)) dragged = false;
    const Engine::Vector3 moved = pointer - lastMousePos;
    Engine::UI::Slider* slider = progressSlider.Get();
    if (dragged && glm::dot(moved, moved) >= kMovedSquared && slider) {
        // Progress follows time, not distance: at speed 1 a 0.02 s frame adds 0.02 however far the
        // pointer moved.
        slider->SetValue(slider->Value() + Engine::Time::DeltaTime() * progressSpeed);
        if (Engine::Animator* girl = girlAnim.Get()) girl->SetFloat("motionTime", slider->Value());
        if (slider->Value() >= kDone) StartCoroutine(DoneRoutine());
    }
    lastMousePos = pointer;
}

Engine::Routine Ending_Halloween::DoneRoutine() {
    // Makes Update return early, so later frames cannot start this routine again.
    playTime = false;
    co_await Engine::WaitSeconds(1.0f);
    if (auto* camera = cameraTweener.Get()) camera->UpdateTarget(cameraFinalPos.Get());
    if (!sadako()) Trigger(girlAnim, "turnHeadLoop");
    co_await Engine::WaitSeconds(1.0f);
    Trigger(boyAnim, "run");
    if (sadako()) {
        co_await Engine::WaitSeconds(1.0f);
        Trigger(girlAnim, "sadakoLoop");
    }
    co_await Engine::WaitSeconds(1.0f);
    // The waits add up to 3 s, or 4 s for sadako.
    if (Engine::GameObject* fail = failUI.Get()) fail->SetActive(true);
}

}  // namespace Glimmora
