/*
 * Turns chained calls into start times on the sequence's record, taken from its `duration` and
 * `lastStart`, and has the manager place tweens and callbacks there. Without a record a call
 * changes nothing and still returns the sequence.
 */
#include "engine/Sequence.h"

#include "engine/TweenManager.h"

#include <algorithm>

namespace Engine {

Sequence& Sequence::Append(Tween tween) {
    if (TweenRecord* r = Record()) {
        double start = r->duration;
        // Moved only when the tween was placed, so a following Join lines up with the last
        // accepted one.
        if (Manager()->Place(*r, tween, start)) r->lastStart = start;
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenRecord* r = Record()) Manager()->Place(*r, tween, r->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (TweenRecord* r = Record()) {
        double start = std::max(0.0f, atSeconds);
        if (Manager()->Place(*r, tween, start)) r->lastStart = start;
    }
    return *this;
}

// Leaves `lastStart` alone, so a Join after the pause still starts with the tween before it.
Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRecord* r = Record(); r && !r->started) r->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenRecord* r = Record()) Manager()->ShiftEntries(*r, std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenRecord* r = Record()) Manager()->PlaceCallback(*r, std::move(callback), r->duration);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (TweenRecord* r = Record()) Manager()->PlaceCallback(*r, std::move(callback), std::max(0.0f, atSeconds));
    return *this;
}

}  // namespace Engine
