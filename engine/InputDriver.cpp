/*
 * Keeps pointer, key and text events in one queue until a frame takes them. The single-event calls
 * append with the frame they are given; the gestures first ask FirstFreeFrame where to start and
 * count their frames from there. TakeDue removes what a frame may apply and leaves the rest in
 * order, so an event's frame is the earliest it can apply and it may come out later.
 */
#include "engine/InputDriver.h"

#include "engine/Input.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cassert>

namespace Engine {

namespace {

/// Events of one channel (a finger, a key, typed text) apply in queue order.
struct Channel {
    int kind = 0;
    int id = 0;
    friend bool operator==(const Channel&, const Channel&) = default;
};

// Press, move, release and cancel of one finger share a channel, so a move cannot overtake its
// press. The kind keeps finger 1 apart from the key whose code is 1.
Channel ChannelOf(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            return {1, static_cast<int>(event.key)};
        case InputEvent::Kind::Text:
            return {2, 0};
        default:
            return {0, event.fingerId};
    }
}

bool Contains(const std::vector<Channel>& channels, const Channel& channel) {
    return std::find(channels.begin(), channels.end(), channel) != channels.end();
}

}  // namespace

InputDriver::InputDriver(Runtime& owner) : runtime(owner) {
    // The Input service applies what is queued here; make sure its frame hook exists.
    runtime.Service<Input>();
}

InputDriver& InputDriver::Current() { return Runtime::Current().Service<InputDriver>(); }

// Callers fill InputEvent by position, so the order of its fields matters here.
void InputDriver::Queue(InputEvent event) { queue.push_back(std::move(event)); }

void InputDriver::Press(const Vector2& screenPoint, int fingerId, int64_t atFrame) {
    Queue({InputEvent::Kind::Press, fingerId, screenPoint, KeyCode::None, {}, atFrame});
}

void InputDriver::Move(const Vector2& screenPoint, int fingerId, int64_t atFrame) {
    Queue({InputEvent::Kind::Move, fingerId, screenPoint, KeyCode::None, {}, atFrame});
}

void InputDriver::Release(const Vector2& screenPoint, int fingerId, int64_t atFrame) {
    Queue({InputEvent::Kind::Release, fingerId, screenPoint, KeyCode::None, {}, atFrame});
}

void InputDriver::Cancel(int fingerId, int64_t atFrame) {
    Queue({InputEvent::Kind::Cancel, fingerId, {0.0f, 0.0f}, KeyCode::None, {}, atFrame});
}

void InputDriver::KeyDown(KeyCode key, int64_t atFrame) {
    Queue({InputEvent::Kind::KeyDown, 0, {0.0f, 0.0f}, key, {}, atFrame});
}

void InputDriver::KeyUp(KeyCode key, int64_t atFrame) {
    Queue({InputEvent::Kind::KeyUp, 0, {0.0f, 0.0f}, key, {}, atFrame});
}

void InputDriver::Type(std::string text, int64_t atFrame) {
    Queue({InputEvent::Kind::Text, 0, {0.0f, 0.0f}, KeyCode::None, std::move(text), atFrame});
}

int64_t InputDriver::NextFrame() const { return runtime.frameCount + 1; }

// With next frame 10, one event set for frame 12 and two without a frame, this gives max(13, 10 +
// 2) = 13; an empty queue gives 10.
int64_t InputDriver::FirstFreeFrame() const {
    int64_t next = NextFrame();
    int64_t free = next;
    int64_t unscheduled = 0;  // each may have to wait a frame behind another one
    for (const InputEvent& event : queue) {
        if (event.frame == 0) {
            ++unscheduled;
        } else {
            free = std::max(free, std::max(event.frame, next) + 1);
        }
    }
    return std::max(free, next + unscheduled);
}

int64_t InputDriver::Click(const Vector2& screenPoint, int fingerId) {
    int64_t start = FirstFreeFrame();
    Press(screenPoint, fingerId, start);
    Release(screenPoint, fingerId, start + 1);
    return start + 1;
}

int64_t InputDriver::Click(const RectTransform& target, int fingerId) {
    return Click(target.ScreenCenter(), fingerId);
}

int64_t InputDriver::Drag(const Vector2& from, const Vector2& to, int moveFrames, int holdFrames, int fingerId) {
    assert(moveFrames >= 1 && holdFrames >= 0);
    // The assert is gone under NDEBUG; the clamps then still prevent a division by zero below.
    moveFrames = std::max(moveFrames, 1);
    holdFrames = std::max(holdFrames, 0);
    int64_t frame = FirstFreeFrame();
    Press(from, fingerId, frame);
    for (int i = 1; i <= moveFrames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        // The last step uses `to` itself, so rounding cannot leave the pointer beside it.
        Move(i == moveFrames ? to : from + (to - from) * t, fingerId, frame + i);
    }
    // Starting at frame 10 with 4 moves and 2 hold frames: press at 10, moves at 11 to 14, release
    // at 17.
    int64_t release = frame + moveFrames + holdFrames + 1;
    Release(to, fingerId, release);
    return release;
}

int64_t InputDriver::TapKey(KeyCode key) {
    int64_t start = FirstFreeFrame();
    KeyDown(key, start);
    KeyUp(key, start + 1);
    return start + 1;
}

// A press and a release of one finger, both queued with frame 0, are due at once: TakeDue(5) gives
// the press and holds the release back, TakeDue(6) gives the release.
std::vector<InputEvent> InputDriver::TakeDue(int64_t frame) {
    std::vector<InputEvent> due;
    std::vector<Channel> blocked;      // channels whose next event waits for a later frame
    std::vector<Channel> transitioned; // channels that already pressed or released in this frame
    for (auto it = queue.begin(); it != queue.end();) {
        Channel channel = ChannelOf(*it);
        bool ready = it->frame <= frame && !Contains(blocked, channel);
        if (ready && it->IsTransition()) {
            if (Contains(transitioned, channel)) {
                ready = false;
            } else {
                transitioned.push_back(channel);
            }
        }
        if (!ready) {
            // Once one event waits, later ones of its channel wait too, even moves already due;
            // other channels go on.
            if (!Contains(blocked, channel)) blocked.push_back(channel);
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = queue.erase(it);
    }
    return due;
}

}  // namespace Engine
