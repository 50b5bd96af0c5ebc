/*
 * Tracks whether a control is pressed or selected and derives one state from that and from
 * IsInteractable. The state takes effect in two ways: CurrentTint works out a colour when asked,
 * while sprite swapping needs RefreshState to push a sprite into the target image. Code that
 * changes one of the flags must therefore call RefreshState afterwards.
 */
#include "engine/UISelectable.h"

#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/UIImage.h"

namespace Engine::UI {

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    if (!value) {
        // Clearing the press keeps the control from coming back as pressed when it is made
        // interactable again; the selection is given up only if this object holds it.
        pressed = false;
        if (EventSystem* events = EventSystem::Current(); events && events->CurrentSelectedGameObject() == GetGameObject())
            events->SetSelectedGameObject(nullptr);
    }
    RefreshState();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order is the priority: a disabled control shows as disabled even while pressed, and a
    // press hides the selection.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed) return SelectionState::Pressed;
    if (selected) return SelectionState::Selected;
    return SelectionState::Normal;
}

Color Selectable::CurrentTint() const {
    Color tint = colors.normalColor;
    switch (CurrentSelectionState()) {
        case SelectionState::Normal: tint = colors.normalColor; break;
        case SelectionState::Highlighted: tint = colors.highlightedColor; break;
        case SelectionState::Pressed: tint = colors.pressedColor; break;
        case SelectionState::Selected: tint = colors.selectedColor; break;
        case SelectionState::Disabled: tint = colors.disabledColor; break;
    }
    return tint * colors.colorMultiplier;
}

void Selectable::RefreshState() {
    if (transition != Transition::SpriteSwap) return;
    auto* image = dynamic_cast<Image*>(targetGraphic.Get());
    if (!image) return;
    // Stays empty for the normal state, which removes an override set by an earlier state.
    Ref<Sprite> shown;
    switch (CurrentSelectionState()) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: shown = spriteState.highlightedSprite; break;
        case SelectionState::Pressed: shown = spriteState.pressedSprite; break;
        case SelectionState::Selected: shown = spriteState.selectedSprite; break;
        case SelectionState::Disabled: shown = spriteState.disabledSprite; break;
    }
    image->overrideSprite = shown;
}

void Selectable::OnEnable() { RefreshState(); }

void Selectable::OnDisable() {
    pressed = false;
    selected = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(GetGameObject());
    RefreshState();
}

// Clears the press without asking IsInteractable, so one begun before interaction was turned off
// still ends.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed = false;
    RefreshState();
}

void Selectable::OnSelect() {
    selected = true;
    RefreshState();
}

void Selectable::OnDeselect() {
    selected = false;
    RefreshState();
}

}  // namespace Engine::UI
