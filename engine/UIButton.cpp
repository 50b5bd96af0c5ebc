/*
 * Clicks on an inactive or non-interactable button are dropped without notifying handlers.
 */
#include "engine/UIButton.h"

namespace Engine::UI {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace Engine::UI
