/*
 * Starts a fade on enabling and disabling, after killing the previous one so that two tweens never
 * drive the same alpha.
 */
#include "core/DOFadeCanvasTransition.h"

#include "engine/Tweens.h"
#include "engine/UITweens.h"

namespace Glimmora {

void DOFadeCanvasTransition::OnEnable() { FadeTo(1.0f); }

void DOFadeCanvasTransition::OnDisable() { FadeTo(0.0f); }

void DOFadeCanvasTransition::FadeTo(float alpha) {
    Engine::Tweens::Kill(this);
    if (Engine::CanvasGroup* group = canvasGroup.Get()) Engine::UITweens::Fade(group, alpha, fadeDuration).SetLink(this);
}

}  // namespace Glimmora
