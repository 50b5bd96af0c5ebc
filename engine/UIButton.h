#pragma once
// A button: a press and a release on it click it, and a click runs its handlers in the order they were added.
// Handlers are plain Engine::Event subscriptions; scene builders bind them, game code adds and removes them.
#include "engine/Event.h"
#include "engine/UISelectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised by a click while the button is active and interactable.
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine::UI
