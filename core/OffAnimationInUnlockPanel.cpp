/*
 * Publishes the newest panel as the shared instance and disables its listed animators on request.
 */
#include "core/OffAnimationInUnlockPanel.h"

#include "engine/Animator.h"

namespace Glimmora {

void OffAnimationInUnlockPanel::Awake() { instance = this; }

void OffAnimationInUnlockPanel::OnDestroy() {
    // A newer panel may have taken the reference over; an older one must not clear it.
    if (instance.Get() == this) instance.Reset();
}

void OffAnimationInUnlockPanel::StopAnimator() {
    for (const auto& ref : TurnOffAnimator)
        if (auto* animator = ref.Get()) animator->SetEnabled(false);
}

}  // namespace Glimmora
