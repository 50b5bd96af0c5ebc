/*
 * Finds the scroll view on enabling, then undoes scrolling every frame; a position already at 0 is
 * not written again.
 */
#include "core/ScrollingScript.h"

namespace Glimmora {

void ScrollingScript::OnEnable() { scrollRectComponent = GetComponent<Engine::UI::ScrollRect>(); }

void ScrollingScript::Update() {
    Engine::UI::ScrollRect* scroll = scrollRectComponent.Get();
    if (scroll && scroll->VerticalNormalizedPosition() != 0.0f) scroll->SetVerticalNormalizedPosition(0.0f);
}

}  // namespace Glimmora
