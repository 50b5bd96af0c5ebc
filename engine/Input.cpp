/*
 * Turns queued input events into the per-frame state that game code polls. In the Input phase
 * BeginFrame clears what lasted one frame, applies the events that are due, then lets the event
 * system and the collider callbacks react to the result. Held flags and the pointer position carry
 * over between frames, while the down and up flags, touch deltas and typed text start afresh. The
 * static queries read this state from the current runtime's Input service.
 */
#include "engine/Input.h"

#include "engine/EventSystem.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/Physics.h"

#include <algorithm>
#include <cassert>

namespace Engine {

namespace {

size_t KeyIndex(KeyCode key) {
    // A negative value becomes a huge size_t here, so the single upper bound covers both ends;
    // with asserts compiled out, a bad key falls on the last index.
    size_t index = static_cast<size_t>(key);
    assert(index < static_cast<size_t>(KeyCode::Count) && "not a key");
    return std::min(index, static_cast<size_t>(KeyCode::Count) - 1);
}

bool IsKey(KeyCode key) { return key != KeyCode::None && key != KeyCode::Count; }

}  // namespace

Input::Input(Runtime& owner) : runtime(owner) {
    runtime.AddPhaseHook(FramePhase::Input, [this] { BeginFrame(); });
}

Input& Input::Current() { return Runtime::Current().Service<Input>(); }

// The pointer leads into the touches vector, so adding or erasing a touch invalidates it.
Touch* Input::FindTouch(int fingerId) {
    for (Touch& touch : touches)
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

void Input::BeginFrame() {
    // A finished touch stays listed for the frame in which it ended, so that game code can see its
    // last phase, and goes at the start of the next.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : touches) {
        // A touch that gets no event this frame is left Stationary with no delta; Apply raises the
        // phase again when one moves or ends.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0.0f, 0.0f};
    }
    mouseDown = false;
    mouseUp = false;
    keysDown.fill(false);
    keysUp.fill(false);
    inputString.clear();

    // Without a driver no events arrive, and the held state stays as it was.
    if (auto* driver = runtime.FindService<InputDriver>()) {
        for (const InputEvent& event : driver->TakeDue(runtime.frameCount)) Apply(event);
    }
    // UI events follow the state of this frame, before any component's update reads it.
    if (EventSystem* eventSystem = EventSystem::Current()) eventSystem->Process();
    // The primary pointer on colliders (OnMouseDown, OnMouseDrag each frame it stays down, OnMouseUp). Without
    // the physics service there are no colliders to press.
    if (runtime.FindService<Physics>()) {
        // The frame of the press sends no drag. A press and release within one frame sends both
        // pressed and released, as mouseDown and mouseUp are then both set.
        if (mouseDown) {
            Physics::PointerPressed(mousePosition);
        } else if (mouseHeld) {
            Physics::PointerDragged(mousePosition);
        }
        if (mouseUp) Physics::PointerReleased(mousePosition);
    }
}

void Input::Apply(const InputEvent& event) {
    // Finger 0 also drives the mouse state, so code that reads only the mouse works with touch.
    bool primary = event.fingerId == 0;
    Touch* touch = FindTouch(event.fingerId);
    // A touch that ended earlier in this frame is still listed but counts as up, so a second
    // release is ignored and a new press is accepted.
    bool down = touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
    switch (event.kind) {
        case InputEvent::Kind::Press:
            if (down) {
                // Already down: the press only tells where the finger is now.
                Apply({InputEvent::Kind::Move, event.fingerId, event.position, KeyCode::None, {}, 0});
                return;
            }
            // The finger lifted and pressed again within one frame: its ended entry makes way for
            // the new one, keeping one entry per finger. The touch pointer must not be used after
            // this.
            if (touch) std::erase_if(touches, [&](const Touch& t) { return t.fingerId == event.fingerId; });
            touches.push_back(Touch{event.fingerId, event.position, {0.0f, 0.0f}, TouchPhase::Began, 1});
            if (primary) {
                mouseDown = true;
                mouseHeld = true;
                mousePosition = event.position;
            }
            return;
        case InputEvent::Kind::Move:
            if (primary) mousePosition = event.position;  // a mouse moves without a press too
            if (!down) return;
            // A touch keeps Began and a zero delta through its first frame, even if it moves; only
            // its position follows. Later moves add up: from x 10 to 13 and then to 18 in one
            // frame gives a delta of 3 + 5 = 8.
            if (touch->phase != TouchPhase::Began) {
                touch->deltaPosition += event.position - touch->position;
                if (touch->deltaPosition != Vector2(0.0f, 0.0f)) touch->phase = TouchPhase::Moved;
            }
            touch->position = event.position;
            return;
        case InputEvent::Kind::Release:
        case InputEvent::Kind::Cancel:
            if (!down) return;
            if (event.kind == InputEvent::Kind::Release) {
                // The last stretch up to the release point counts as movement; a cancel leaves
                // position and delta as they were.
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                touch->phase = TouchPhase::Ended;
            } else {
                touch->phase = TouchPhase::Canceled;
            }
            if (primary) {
                mouseHeld = false;
                mouseUp = true;
                // Read from the touch and not the event, so after a cancel the pointer rests at
                // the last known position.
                mousePosition = touch->position;
            }
            return;
        case InputEvent::Kind::KeyDown:
            // Repeated KeyDown events for a held key are ignored, so keysDown marks only the
            // change from up to down.
            if (!IsKey(event.key) || keysHeld[KeyIndex(event.key)]) return;
            keysHeld[KeyIndex(event.key)] = true;
            keysDown[KeyIndex(event.key)] = true;
            return;
        case InputEvent::Kind::KeyUp:
            // Only a held key can go up. A tap within one frame leaves both its down and up flags
            // set and its held flag false.
            if (!IsKey(event.key) || !keysHeld[KeyIndex(event.key)]) return;
            keysHeld[KeyIndex(event.key)] = false;
            keysUp[KeyIndex(event.key)] = true;
            return;
        case InputEvent::Kind::Text:
            // Several text events in one frame join in order of arrival.
            inputString += event.text;
            return;
    }
}

// Only button 0 exists, fed by the primary finger; other numbers answer false.
bool Input::GetMouseButtonDown(int button) { return button == 0 && Current().mouseDown; }
bool Input::GetMouseButton(int button) { return button == 0 && Current().mouseHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Current().mouseUp; }

Vector3 Input::MousePosition() {
    const Vector2& p = Current().mousePosition;
    return {p.x, p.y, 0.0f};
}

int Input::TouchCount() { return static_cast<int>(Current().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& list = Current().touches;
    assert(index >= 0 && index < static_cast<int>(list.size()) && "touch index out of range");
    // With asserts compiled out, a bad index yields a canceled touch with finger id -1, which
    // matches no real finger 0.
    if (index < 0 || index >= static_cast<int>(list.size())) return Touch{-1, {0.0f, 0.0f}, {0.0f, 0.0f}, TouchPhase::Canceled, 0};
    return list[static_cast<size_t>(index)];
}

// This is the live list, which the next BeginFrame changes; copy it to keep it longer.
const std::vector<Touch>& Input::Touches() { return Current().touches; }

bool Input::AnyKey() {
    Input& input = Current();
    return input.mouseHeld || !input.touches.empty() ||
           std::any_of(input.keysHeld.begin(), input.keysHeld.end(), [](bool held) { return held; });
}

bool Input::AnyKeyDown() {
    Input& input = Current();
    if (input.mouseDown) return true;
    // The mouse flag covers finger 0 only, so new touches by other fingers are looked for here.
    for (const Touch& touch : input.touches)
        if (touch.phase == TouchPhase::Began) return true;
    return std::any_of(input.keysDown.begin(), input.keysDown.end(), [](bool down) { return down; });
}

bool Input::ButtonState(std::string_view buttonName, Edge edge) {
    Input& input = Current();
    if (buttonName == "Fire1") return edge == Edge::Down ? input.mouseDown : edge == Edge::Held ? input.mouseHeld : input.mouseUp;
    // None doubles as the mark of an unknown name.
    KeyCode key = KeyCode::None;
    if (buttonName == "Jump") key = KeyCode::Space;
    if (buttonName == "Submit") key = KeyCode::Return;
    if (buttonName == "Cancel") key = KeyCode::Escape;
    if (key == KeyCode::None) {
        // Buttons are typically polled every frame, so each unknown name is remembered and warned
        // about once.
        if (std::find(input.warnedButtons.begin(), input.warnedButtons.end(), buttonName) == input.warnedButtons.end()) {
            input.warnedButtons.emplace_back(buttonName);
            Log::Warning(fmt::format("Input button '{}' is not set up", buttonName));
        }
        return false;
    }
    size_t k = KeyIndex(key);
    return edge == Edge::Down ? input.keysDown[k] : edge == Edge::Held ? input.keysHeld[k] : input.keysUp[k];
}

bool Input::GetButtonDown(std::string_view buttonName) { return ButtonState(buttonName, Edge::Down); }
bool Input::GetButton(std::string_view buttonName) { return ButtonState(buttonName, Edge::Held); }
bool Input::GetButtonUp(std::string_view buttonName) { return ButtonState(buttonName, Edge::Up); }

// IsKey comes first so that None and Count answer false without reaching the assert in KeyIndex.
bool Input::GetKeyDown(KeyCode key) { return IsKey(key) && Current().keysDown[KeyIndex(key)]; }
bool Input::GetKey(KeyCode key) { return IsKey(key) && Current().keysHeld[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return IsKey(key) && Current().keysUp[KeyIndex(key)]; }

// The reference shows the current frame's text; BeginFrame empties the same string.
const std::string& Input::InputString() { return Current().inputString; }

}  // namespace Engine
