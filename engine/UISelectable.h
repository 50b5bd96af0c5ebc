#pragma once
// The base of the widgets a player uses (button, toggle, slider, text field, drop-down): an interactable flag
// that enclosing canvas groups can override, and a visual state shown through a target graphic, by colour tint
// or by sprite swap.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Sprite.h"

namespace Engine::UI {

class Graphic;

/// Tints per state (multiplied into the target graphic's colour by a renderer).
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

/// Sprites per state for a sprite swap; the normal state shows the image's own sprite.
struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    /// The graphic that shows the state (the tinted or swapped image).
    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;

    /// The widget's own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own flag and every enclosing canvas group allow use.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    /// The tint of the current state (colour-tint transition).
    Color CurrentTint() const;
    /// Re-applies the state's look (after an enclosing canvas group changed).
    void RefreshState();

    // Lifecycle and handlers: a press shows the pressed state and selects the widget.
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    bool IsPressed() const { return pressed; }

private:
    bool interactable = true;
    bool pressed = false;
    bool selected = false;
};

}  // namespace Engine::UI
