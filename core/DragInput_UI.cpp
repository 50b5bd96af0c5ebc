/*
 * Each drag event overwrites the stored vector, and the end of a drag and disabling share one
 * reset.
 */
#include "core/DragInput_UI.h"

namespace Glimmora {

void DragInput_UI::OnDrag(Engine::PointerEventData& eventData) {
    dragging = true;
    delta = eventData.delta * sensitivity;
}

void DragInput_UI::OnEndDrag(Engine::PointerEventData&) { Release(); }

void DragInput_UI::OnDisable() { Release(); }

void DragInput_UI::Release() {
    dragging = false;
    delta = {0.0f, 0.0f};
}

}  // namespace Glimmora
