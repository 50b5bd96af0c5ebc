/*
 * Swaps the animator's controller: the bump one after a delay on enabling, the original one on
 * disabling.
 */
#include "core/UIBumpAnimation.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace Glimmora {

void UIBumpAnimation::OnEnable() { StartCoroutine(BumpLater()); }

void UIBumpAnimation::OnDisable() {
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetController(oriAnimator.Get());
}

Engine::Routine UIBumpAnimation::BumpLater() {
    co_await Engine::WaitSeconds(kBumpDelay);
    // The animator is looked up after the wait, and nothing is swapped if there is none.
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetController(bumpAnimator.Get());
}

}  // namespace Glimmora
