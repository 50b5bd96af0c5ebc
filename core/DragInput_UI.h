#pragma once
// A UI surface that turns drags on it into a per-frame drag vector (pointer movement × sensitivity) for the
// components that turn or advance things by dragging. The vector is kept while the finger rests without moving
// and cleared when the drag ends, or when the surface is switched off mid-drag (no end would arrive then).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"

namespace Glimmora {

class DragInput_UI : public Engine::Component, public Engine::IDragHandler, public Engine::IEndDragHandler {
public:
    float sensitivity = 0.1f;
    Engine::Vector2 delta{0.0f, 0.0f};  // the last movement × sensitivity, screen units
    bool dragging = false;

    float x() const { return delta.x; }
    float y() const { return delta.y; }

    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Release();
};

}  // namespace Glimmora
