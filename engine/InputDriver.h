#pragma once
// The one way input enters the engine. A windowed front end, the tests and the scripted player queue pointer
// and key events here; Input applies the events due at the start of each frame. Events without a frame number
// apply at the start of the next frame. Per finger (and per key) at most one press or release applies in one
// frame, so a press and a release queued together become two frames, as a player's tap would.
#include "engine/KeyCode.h"
#include "engine/Math.h"
#include "engine/Runtime.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Engine {

class RectTransform;

/// One queued input event.
struct InputEvent {
    enum class Kind { Press, Move, Release, Cancel, KeyDown, KeyUp, Text };
    Kind kind = Kind::Move;
    int fingerId = 0;                // pointer events: 0 is the primary pointer (mouse button 0)
    Vector2 position{0.0f, 0.0f};    // pointer events, in screen pixels (origin bottom-left, y up)
    KeyCode key = KeyCode::None;     // key events
    std::string text;                // typed characters ('\b' erases one)
    int64_t frame = 0;               // the frame in which it applies; 0: the next frame

    /// A press, release, cancel, key down or key up: a change of a finger's or key's held state.
    bool IsTransition() const { return kind != Kind::Move && kind != Kind::Text; }
};

class InputDriver : public EngineService {
public:
    /// Created by the runtime on first use (runtime.Service<InputDriver>()).
    explicit InputDriver(Runtime& runtime);

    /// The current runtime's driver.
    static InputDriver& Current();

    // Single events. `atFrame` is a frame number as Time::FrameCount() reports it during that frame; 0 or a
    // frame already past means the next frame.
    void Press(const Vector2& screenPoint, int fingerId = 0, int64_t atFrame = 0);
    void Move(const Vector2& screenPoint, int fingerId = 0, int64_t atFrame = 0);
    void Release(const Vector2& screenPoint, int fingerId = 0, int64_t atFrame = 0);
    /// The system took the finger away (a call came in): no click results.
    void Cancel(int fingerId = 0, int64_t atFrame = 0);
    void KeyDown(KeyCode key, int64_t atFrame = 0);
    void KeyUp(KeyCode key, int64_t atFrame = 0);
    /// Characters typed into the focused text field; '\b' erases one.
    void Type(std::string text, int64_t atFrame = 0);

    // Gestures, scheduled from the first frame after everything already queued. Each answers the frame of its
    // last event; stepping the runtime past that frame completes it.
    /// Press in one frame, release at the same point in the next.
    int64_t Click(const Vector2& screenPoint, int fingerId = 0);
    /// Clicks the centre of a UI rectangle on screen.
    int64_t Click(const RectTransform& target, int fingerId = 0);
    /// Press at `from`, move in `moveFrames` equal steps to `to`, rest `holdFrames` frames, release at `to`.
    int64_t Drag(const Vector2& from, const Vector2& to, int moveFrames, int holdFrames = 0, int fingerId = 0);
    /// Key down in one frame, up in the next.
    int64_t TapKey(KeyCode key);

    /// The number the next frame will have.
    int64_t NextFrame() const;
    /// The first frame after every queued event: where the next gesture starts.
    int64_t FirstFreeFrame() const;
    bool HasPending() const { return !queue.empty(); }
    size_t PendingCount() const { return queue.size(); }
    /// Drops every queued event.
    void Clear() { queue.clear(); }

    /// Removes and answers the events that apply in `frame`, in queue order (called by Input).
    std::vector<InputEvent> TakeDue(int64_t frame);

private:
    void Queue(InputEvent event);

    Runtime& runtime;
    std::deque<InputEvent> queue;
};

}  // namespace Engine
