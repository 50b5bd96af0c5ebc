#pragma once
// Turns this frame's touches into UI events: it hit-tests each pointer against the enabled canvases' graphics in
// drawing order (topmost first), then delivers pointer down, up, click, begin-drag, drag and end-drag to the
// handlers on the hit object or its parents. A press and a release on the same object click it; a drag that
// begins on something other than the pressed object cancels the click. Input calls Process at the start of each
// frame, after it applied the frame's events; Process lays the UI out first (UI::LayoutSystem). The selected
// object (a focused text field) is tracked here too.
#include "engine/Component.h"
#include "engine/PointerEvents.h"

#include <map>
#include <vector>

namespace Engine {

class Canvas;
namespace UI {
class Graphic;
}

class EventSystem : public Component {
public:
    /// Movement in screen pixels after which a press becomes a drag.
    int pixelDragThreshold = 10;

    /// The live event system of the loaded scenes (the one enabled last), or null.
    static EventSystem* Current();

    // Lifecycle: the one enabled last is Current(); disabling forgets the tracked pointers.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Whether the pointer (a finger id, or PointerEventData::kMousePointerId) is over a UI graphic now. A finger
    /// that is not on the screen is over nothing.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMousePointerId) const;
    /// Every UI graphic under `eventData.position`, topmost first; `results` is cleared first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    GameObject* CurrentSelectedGameObject() const { return selected.Get(); }
    /// Deselects the previous object and selects `object` (or nothing).
    void SetSelectedGameObject(GameObject* object);
    /// The tracked state of a pointer that has been pressed at least once, or null.
    const PointerEventData* PointerData(int pointerId) const;

    /// Delivers the UI events of this frame's touches (called by Input).
    void Process();

    /// The first object from `start` up its parents with an active, enabled component implementing H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* start);

private:
    void ProcessPress(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool canceled);
    void UpdateRaycast(PointerEventData& data) const;

    struct DrawnGraphics {
        const Canvas* canvas = nullptr;
        std::vector<UI::Graphic*> graphics;  // in drawing order
    };
    mutable std::vector<DrawnGraphics> drawn;  // per sorting canvas, collected at Structure version drawnStructure
    mutable std::vector<std::pair<Ref<Canvas>, bool>> drawnNested;  // nested canvases passed, with overrideSorting
    mutable uint64_t drawnStructure = 0;

    std::map<int, PointerEventData> pointers;
    Ref<GameObject> selected;
    bool selecting = false;  // inside SetSelectedGameObject: its handlers must not recurse into it
};

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
    for (Transform* t = start ? start->GetTransform() : nullptr; t; t = t->Parent()) {
        GameObject* object = t->GetGameObject();
        for (const auto& component : object->Components()) {
            if (component->IsMarkedForDestroy() || !component->IsActiveAndEnabled()) continue;
            if (ComponentCast<H>::From(component.get())) return object;
        }
    }
    return nullptr;
}

}  // namespace Engine
