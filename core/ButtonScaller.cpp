/*
 * Builds one endless two-part scale sequence at Awake, linked to this component.
 */
#include "core/ButtonScaller.h"

#include "engine/Tweens.h"

namespace Glimmora {

void ButtonScaller::Awake() {
    // Gives null for a plain transform, and then no pulse is created.
    rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    auto* target = rect.Get();
    if (!target) return;
    auto pulse = Engine::Tweens::CreateSequence();
    pulse.Append(Engine::Tweens::Scale(target, scaleUp, duration).SetEase(Engine::Ease::InOutQuad));
    pulse.Append(Engine::Tweens::Scale(target, scaleDown, duration).SetEase(Engine::Ease::InOutQuad));
    // With the default duration one full cycle takes two seconds.
    pulse.SetLoops(-1).SetLink(this);
}

}  // namespace Glimmora
