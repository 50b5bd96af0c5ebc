#pragma once
// What the EventSystem delivers to UI widgets: the state of one pointer and the handler interfaces a component
// implements to receive pointer down, up, click and drag. The event system calls the handlers of the first object
// on the hit object's parent chain that has one, and every enabled handler on that object.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {

class EventSystem;
namespace UI {
class Graphic;
}

/// One UI element under a pointer.
struct RaycastResult {
    Ref<GameObject> gameObject;  // the hit graphic's object (its tag is the object's tag)
    Ref<UI::Graphic> graphic;
    int index = 0;               // position in the result list, 0 topmost
    int depth = 0;               // drawing position within its canvas
    int sortingOrder = 0;        // of its canvas
    Vector2 screenPosition{0.0f, 0.0f};
    Vector3 worldPosition{0.0f, 0.0f, 0.0f};

    bool IsValid() const { return gameObject.Get() != nullptr; }
};

/// The state of one pointer as the event system tracks it between its press and its release.
class PointerEventData {
public:
    /// The id of the mouse pointer (fingers count from 0; the mouse also shows as finger 0).
    static constexpr int kMousePointerId = -1;

    PointerEventData() = default;
    /// Bound to an event system (for queries that need it).
    explicit PointerEventData(const EventSystem* owner);

    int pointerId = kMousePointerId;
    Vector2 position{0.0f, 0.0f};       // screen pixels
    Vector2 delta{0.0f, 0.0f};          // movement since the previous frame
    Vector2 pressPosition{0.0f, 0.0f};  // where the press began
    bool dragging = false;
    bool eligibleForClick = false;      // a release on the pressed object clicks it
    bool useDragThreshold = true;       // false: the drag begins with the first movement
    int clickCount = 0;                 // quick successive clicks on one object
    float clickTime = 0.0f;             // unscaled time of the last press

    Ref<GameObject> pointerEnter;       // what the pointer is over now
    Ref<GameObject> pointerPress;       // the object that handled the press (and may be clicked)
    Ref<GameObject> rawPointerPress;    // the object hit at the press
    Ref<GameObject> pointerDrag;        // the object that receives drag events
    Ref<GameObject> lastPress;          // the previous press, for click counting
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<EventSystem> eventSystem;

    bool IsPointerMoving() const { return delta != Vector2(0.0f, 0.0f); }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// At the press, on the object that would receive a drag (a scroll view stops its inertia here).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

/// The object became the event system's selected object (a text field gets the keyboard).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace Engine
