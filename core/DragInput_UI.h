#pragma once
// Turns drags on a UI surface into a per-frame drag vector that turning, swiping and posing code reads. The last
// vector stays while the finger rests without a move and is cleared when the drag ends.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"

namespace Glimmora {

class DragInput_UI : public Engine::Component, public Engine::IDragHandler, public Engine::IEndDragHandler {
public:
    float sensitivity = 0.1f;
    Engine::Vector2 delta{0.0f, 0.0f};  // the last move, screen pixels times `sensitivity`
    bool dragging = false;

    float x() const { return delta.x; }
    float y() const { return delta.y; }

    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
};

}  // namespace Glimmora
