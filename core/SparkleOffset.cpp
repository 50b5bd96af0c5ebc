/*
 * Copies the component's enabled state to the animator found at creation, if there is one.
 */
#include "core/SparkleOffset.h"

#include "engine/Animator.h"

namespace Glimmora {

void SparkleOffset::Awake() { anim = GetComponent<Engine::Animator>(); }

void SparkleOffset::PlayBuyAnimation() {
    if (auto* animator = anim.Get()) animator->SetEnabled(Enabled());
}

}  // namespace Glimmora
