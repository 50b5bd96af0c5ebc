#include "engine/EventSystem.h"

#include "engine/CallBoundary.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/UIGraphic.h"
#include "engine/UILayoutSystem.h"

#include <algorithm>
#include <exception>

namespace Engine {

namespace {

/// Enabled event systems, latest last.
std::vector<Ref<EventSystem>>& Registry() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

/// A click counts as a repeat of the previous one within this many seconds.
constexpr float kMultiClickSeconds = 0.3f;

/// Runs `call` on every active, enabled component of `target` that implements H. This is the engine's call
/// boundary for UI handlers: a raised error stops that handler only, is logged, and the frame goes on.
template <class H, class F>
bool Execute(GameObject* target, F&& call) {
    if (!target) return false;
    std::vector<ObjectId> ids;
    for (const auto& component : target->Components()) ids.push_back(component->Id());
    bool handled = false;
    for (ObjectId id : ids) {
        auto* component = static_cast<Component*>(ObjectRegistry::Resolve(id));
        if (!component || component->IsMarkedForDestroy() || !component->IsActiveAndEnabled()) continue;
        auto* handler = ComponentCast<H>::From(component);
        if (!handler) continue;
        handled = true;
        auto context = [targetId = target->Id()] { return fmt::format("UI event on {}", CallBoundary::NameOf(targetId)); };
        CallBoundary::Run(context, [&] { call(*handler); });
    }
    return handled;
}

/// Runs the handlers of the first object up from `start` that has one; answers that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
    GameObject* handler = EventSystem::GetEventHandler<H>(start);
    if (handler) Execute<H>(handler, std::forward<F>(call));
    return handler;
}

bool CanvasesAboveEnabled(const Canvas* canvas) {
    for (Transform* t = canvas->GetTransform()->Parent(); t; t = t->Parent())
        for (Canvas* above : t->GetGameObject()->GetComponents<Canvas>())
            if (!above->Enabled()) return false;
    return true;
}

/// The graphics a sorting canvas draws, in drawing order; nested canvases that sort on their own are left out.
/// `nested` gets every nested canvas looked at, with the overrideSorting it had.
void CollectGraphics(Transform* t, const Canvas* sortingCanvas, std::vector<UI::Graphic*>& out,
                     std::vector<std::pair<Ref<Canvas>, bool>>& nested) {
    GameObject* object = t->GetGameObject();
    if (!object->ActiveInHierarchy()) return;
    bool ownSorting = false;
    if (object != sortingCanvas->GetGameObject()) {
        for (const auto& component : object->Components()) {
            auto* canvas = LiveComponentAs<Canvas>(component.get());
            if (!canvas) continue;
            nested.emplace_back(canvas, canvas->overrideSorting);
            ownSorting = ownSorting || (canvas->Enabled() && canvas->overrideSorting);
        }
    }
    if (ownSorting) return;
    for (const auto& component : object->Components())
        if (auto* graphic = LiveComponentAs<UI::Graphic>(component.get())) out.push_back(graphic);
    for (Transform* child : t->Children()) CollectGraphics(child, sortingCanvas, out, nested);
}

}  // namespace

PointerEventData::PointerEventData(const EventSystem* owner) : eventSystem(owner) {}

EventSystem* EventSystem::Current() {
    auto& registry = Registry();
    std::erase_if(registry, [](const Ref<EventSystem>& e) { return !e; });
    for (auto it = registry.rbegin(); it != registry.rend(); ++it) {
        EventSystem* system = it->Get();
        if (system && !system->IsMarkedForDestroy() && system->IsActiveAndEnabled()) return system;
    }
    return nullptr;
}

void EventSystem::Awake() {
    // Input drives Process; make sure its frame hook exists even before anything reads input.
    Runtime::Current().Service<Input>();
}

void EventSystem::OnEnable() {
    std::erase_if(Registry(), [this](const Ref<EventSystem>& e) { return !e || e.Get() == this; });
    Registry().emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<EventSystem>& e) { return !e || e.Get() == this; });
    pointers.clear();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    std::vector<Canvas*> sorting;
    for (Canvas* canvas : Canvas::EnabledCanvases()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsSortingCanvas() || !CanvasesAboveEnabled(canvas)) continue;
        if (!canvas->IsHitTestable()) continue;  // a world-space canvas without any camera
        sorting.push_back(canvas);
    }
    // Overlays draw over everything a camera shows; then sorting order, then creation.
    std::stable_sort(sorting.begin(), sorting.end(), [](const Canvas* a, const Canvas* b) {
        bool overlayA = a->ScreenCamera() == nullptr;
        bool overlayB = b->ScreenCamera() == nullptr;
        if (overlayA != overlayB) return overlayB;
        if (a->EffectiveSortingOrder() != b->EffectiveSortingOrder()) return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
        return a->Serial() < b->Serial();
    });
    // What each canvas draws changes far less often than it is hit-tested (every touch, every pointer query):
    // the lists are kept while nothing is added, removed, switched on or off or re-parented, and no nested
    // canvas they passed changed whether it sorts on its own.
    const bool nestedAsSeen = std::all_of(drawnNested.begin(), drawnNested.end(), [](const auto& seen) {
        const Canvas* canvas = seen.first.Get();
        return canvas && canvas->overrideSorting == seen.second;
    });
    if (drawnStructure != Structure::Version() || !nestedAsSeen) {
        drawn.clear();
        drawnNested.clear();
        drawnStructure = Structure::Version();
    }
    // Bottom to top, then reversed: the topmost hit comes first.
    for (Canvas* canvas : sorting) {
        auto entry = std::find_if(drawn.begin(), drawn.end(), [canvas](const DrawnGraphics& d) { return d.canvas == canvas; });
        if (entry == drawn.end()) {
            drawn.push_back({canvas, {}});
            CollectGraphics(canvas->GetTransform(), canvas, drawn.back().graphics, drawnNested);
            entry = drawn.end() - 1;
        }
        // By index: a nested hit test from inside a raycast may rebuild the lists.
        const size_t at = static_cast<size_t>(entry - drawn.begin());
        for (size_t depth = 0; at < drawn.size() && depth < drawn[at].graphics.size(); ++depth) {
            UI::Graphic* graphic = drawn[at].graphics[depth];
            if (!graphic->Raycast(eventData.position)) continue;
            RaycastResult hit;
            hit.gameObject = graphic->GetGameObject();
            hit.graphic = graphic;
            hit.depth = static_cast<int>(depth);
            hit.sortingOrder = canvas->EffectiveSortingOrder();
            hit.screenPosition = eventData.position;
            Vector2 local(0.0f, 0.0f);
            if (RectTransform* rect = graphic->GetRectTransform(); rect && rect->ScreenPointToLocalPoint(eventData.position, local))
                hit.worldPosition = rect->TransformPoint({local.x, local.y, 0.0f});
            results.push_back(std::move(hit));
        }
    }
    std::reverse(results.begin(), results.end());
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    PointerEventData probe(this);
    probe.pointerId = pointerId;
    if (pointerId == PointerEventData::kMousePointerId) {
        Vector3 mouse = Input::MousePosition();
        probe.position = {mouse.x, mouse.y};
    } else {
        const auto& touches = Input::Touches();
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == pointerId; });
        if (it == touches.end()) return false;
        probe.position = it->position;
    }
    std::vector<RaycastResult> hits;
    RaycastAll(probe, hits);
    return !hits.empty();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selecting) {
        Log::Warning("SetSelectedGameObject called while a selection change runs; ignored");
        return;
    }
    if (object == selected.Get()) return;
    selecting = true;
    GameObject* previous = selected.Get();
    selected = object;
    Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    selecting = false;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second;
}

void EventSystem::UpdateRaycast(PointerEventData& data) const {
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    data.pointerEnter = data.pointerCurrentRaycast.gameObject;
}

void EventSystem::Process() {
    std::vector<Touch> touches = Input::Touches();
    // Most frames have no pointer down: the canvases and cells are then placed later in the frame as usual.
    if (touches.empty()) return;
    for (Canvas* canvas : Canvas::EnabledCanvases()) canvas->Refresh();
    // Cells made since the last pass are hit where they are shown.
    if (auto* layout = Runtime::Current().FindService<UI::LayoutSystem>()) layout->Layout();
    for (const Touch& touch : touches) {
        PointerEventData& data = pointers[touch.fingerId];
        data.eventSystem = this;
        data.pointerId = touch.fingerId;
        bool began = touch.phase == TouchPhase::Began;
        bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        data.delta = began ? Vector2(0.0f, 0.0f) : touch.deltaPosition;
        data.position = touch.position;
        UpdateRaycast(data);
        if (began) ProcessPress(data);
        if (ended) {
            ProcessRelease(data, touch.phase == TouchPhase::Canceled);
        } else {
            ProcessDrag(data);
        }
        // A handler may have disabled this event system; stop delivering.
        if (!IsActiveAndEnabled() || IsMarkedForDestroy()) return;
    }
}

void EventSystem::ProcessPress(PointerEventData& data) {
    data.eligibleForClick = true;
    data.delta = {0.0f, 0.0f};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();

    // Pressing anything but the selected object (or its parts) deselects it: a text field ends its edit.
    if (GetEventHandler<ISelectHandler>(over) != selected.Get()) SetSelectedGameObject(nullptr);

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);

    float now = Time::UnscaledTime();
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kMultiClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = data.pointerDrag.Get())
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        Vector2 moved = data.position - data.pressPosition;
        float threshold = static_cast<float>(pixelDragThreshold);
        if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // A drag that is not the pressed object's own takes the press away: no click at the release.
    if (GameObject* pressed = data.pointerPress.Get(); data.pointerPress != data.pointerDrag) {
        if (pressed) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    if (data.IsPointerMoving()) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data, bool canceled) {
    GameObject* pressed = data.pointerPress.Get();
    if (pressed) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    if (!canceled && pressed && pressed == clickHandler && data.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.lastPress = pressed;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    data.dragging = false;
}

}  // namespace Engine
