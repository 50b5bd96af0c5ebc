#pragma once
// A tween made of other tweens laid out in time. Append starts a new step after everything so far, Join runs a
// tween alongside the step added last, Insert places one at an absolute time. A tween added to a sequence is
// played by it (its own delay, loops and ease included) and no longer on its own; add tweens before the
// sequence starts (the tween phase of the frame it was made in).
//
//   Sequence s = Tweens::CreateSequence();
//   s.Append(Tweens::Scale(key, 2.0f, 0.5f)).Append(Tweens::Move(key, slot, 0.75f)).Join(Tweens::Scale(key, 1.0f, 0.75f));
//   s.AppendCallback([this] { AddKeyDone(); }).SetLink(this);
//
// Playing consumes frame time in order: every step passed within a frame is finished (its end written, its
// callbacks called) before the next one starts with the time left. Callbacks placed in the sequence run each
// time the play head passes them going forwards. A tween whose target dies stops writing; the sequence goes on.
// A placed tween is ended by killing it (it stops writing) or its sequence; Complete acts on the sequence only.
#include "engine/Tween.h"

#include <functional>

namespace Engine {

class Sequence : public Tween {
public:
    Sequence() = default;

    /// Adds `tween` after everything added so far.
    Sequence& Append(Tween tween);
    /// Adds `tween` starting with the tween added last.
    Sequence& Join(Tween tween);
    /// Adds `tween` starting `atSeconds` after the sequence's start.
    Sequence& Insert(float atSeconds, Tween tween);
    /// Adds a pause after everything added so far.
    Sequence& AppendInterval(float seconds);
    /// Adds a pause before everything added so far, moving it all later.
    Sequence& PrependInterval(float seconds);
    /// Calls `callback` after everything added so far.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Calls `callback` `atSeconds` after the sequence's start.
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class TweenManager;
    using Tween::Tween;
};

}  // namespace Engine
