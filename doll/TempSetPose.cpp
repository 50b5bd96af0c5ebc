/*
 * Drives the doll and both hints through animator triggers and active flags. Pose buttons set the
 * chosen entry's trigger, and two latches, firstClick and rotated, make the first choice and the
 * first drag end their hints once. A missing reference skips only its own effect.
 */
#include "doll/TempSetPose.h"

#include "core/DragInput_UI.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

#include <cassert>

namespace Glimmora {

void TempSetPose::OnEnable() {
    Engine::Animator* animator = charAnim.Get();
    if (animator && !poseAnims.empty()) animator->SetTrigger(poseAnims.front());
}

void TempSetPose::Start() {
    if (!firstClick) StartCoroutine(ShowHandLater());
}

Engine::Routine TempSetPose::ShowHandLater() {
    co_await Engine::WaitSeconds(0.5f);
    if (Engine::GameObject* hand = Tutorial.Get()) hand->SetActive(true);
}

// The latch closes on the first drag even without an arrow; an arrow already in FadeOut is not
// triggered again.
void TempSetPose::Update() {
    const Glimmora::DragInput_UI* drag = DragInput_UI.Get();
    if (!drag || !drag->dragging || rotated) return;
    if (Engine::Animator* arrow = arrorw.Get(); arrow && !arrow->IsInState("FadeOut")) arrow->SetTrigger("FadeOut");
    rotated = true;
}

void TempSetPose::SetTempPose(int poseIndex) {
    const bool valid = poseIndex >= 0 && poseIndex < static_cast<int>(poseAnims.size());
    assert(valid && "a pose button outside the pose list");
    // With asserts compiled out, a bad index still changes neither pose nor hint.
    if (!valid) return;
    if (Engine::Animator* animator = charAnim.Get()) animator->SetTrigger(poseAnims[static_cast<size_t>(poseIndex)]);
    if (firstClick) return;
    if (Engine::GameObject* hand = Tutorial.Get()) hand->SetActive(false);
    firstClick = true;
}

void TempSetPose::ShowArrow(bool shown) {
    if (Engine::Animator* arrow = arrorw.Get()) arrow->GetGameObject()->SetActive(shown);
}

Engine::Routine TempSetPose::DelayShowArrow() {
    co_await Engine::WaitSeconds(1.0f);
    ShowArrow(true);
}

Engine::Routine TempSetPose::DelayTurnOffArrow() {
    co_await Engine::WaitSeconds(1.0f);
    ShowArrow(false);
    // The finished routine clears its handle, so a later TurnOffArrow has nothing to stop.
    routineCall = {};
}

void TempSetPose::TurnOffArrow() {
    // Stopping comes first, or a waiting routine could change the arrow after this call.
    if (routineCall.IsSet()) StopCoroutine(routineCall);
    routineCall = {};
    ShowArrow(false);
}

// Only triggers the fade; the object stays active, unlike in SetTempPose.
void TempSetPose::TurnOffHand() {
    Engine::GameObject* hand = Tutorial.Get();
    if (Engine::Animator* animator = hand ? hand->GetComponent<Engine::Animator>() : nullptr)
        animator->SetTrigger("FadeOut");
}

}  // namespace Glimmora
