/*
 * Registers a state-exit callback at start that deactivates the animator's object, resolving the
 * reference again in case the animator is gone.
 */
#include "core/DeactivateOnAnimationExit.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace Glimmora {

void DeactivateOnAnimationExit::Start() {
    auto* watched = animator.Get();
    if (!watched) return;
    watched->OnStateExit(this, stateName, [ref = animator] {
        if (auto* a = ref.Get()) a->GetGameObject()->SetActive(false);
    });
}

}  // namespace Glimmora
