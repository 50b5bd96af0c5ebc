#pragma once
// A handle to a running tween: a tweener made by Tweens (a move, a scale, a fade, a value...) or a Sequence.
// Handles are plain values; one whose tween has ended (completed, killed, or its target destroyed) reads
// inactive and ignores every call. Configure a tween right after making it: it starts in the tween phase of
// the frame it was made in, so settings made in the same frame apply from the first step.
//
//   Tweens::Scale(key, 2.0f, 0.5f).SetEase(Ease::InOutQuad).OnComplete([this] { ... }).SetLink(this);
//
// Lifetime. A tween stops silently, without callbacks, once its target (the object it writes) or its link (an
// object set with SetLink, usually the component whose callbacks it runs) is destroyed or marked for destroy;
// getters, setters and callbacks never run on a dead object. Tweens with neither run until they end, across
// scene loads, so give every tween whose callbacks touch a component SetLink(component).
//
// Time. A tween on game time (the default) follows the time scale; SetUpdate(true) puts it on unscaled time.
// Frame time a tween does not use is handed on: a sequence's next step starts with what the previous one left,
// loops carry their remainder into the next pass, so nothing drifts however the frames fall.
//
// Adding a tween for another kind of object (UI code adds anchored positions, sizes, alphas and colours this way):
// make it a thin function over Tweens::To with the object as target, which checks the object before every read
// and write:
//
//   Tween Fade(CanvasGroup* group, float endAlpha, float duration) {
//       return Tweens::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, endAlpha, duration);
//   }
//
// or, for values without a getter and setter pair, Tweens::To(target, getterLambda, setterLambda, end, duration).
// Bodies that need more than a value (paths, shakes) derive from TweenBody and go through TweenManager::Create.
#include "engine/Ease.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>

namespace Engine {

class Object;
class TweenManager;
struct TweenRecord;

/// How a looping tween starts its next pass.
enum class LoopType {
    Restart,      // from the start again
    Yoyo,         // backwards, then forwards again
    Incremental,  // from where the last pass ended, adding the same change again
};

class Tween {
public:
    Tween() = default;

    /// The easing curve (tweeners default to Ease::OutQuad, sequences to Ease::Linear).
    Tween& SetEase(Ease ease);
    /// Plays `loops` passes (-1: endless) of the given type. Inside a sequence, endless counts as one pass.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Waits `seconds` before starting; the start values are read when the wait ends.
    Tween& SetDelay(float seconds);
    /// The end value is an offset from the start value read when the tween starts.
    Tween& SetRelative(bool relative = true);
    /// true: unscaled time, unaffected by the time scale (pause menus); false: game time.
    Tween& SetUpdate(bool unscaledTime);
    /// Ties the tween to `owner`: it stops silently when the owner is destroyed.
    Tween& SetLink(const Object* owner);
    /// Called once, when the tween starts after its delay.
    Tween& OnStart(std::function<void()> callback);
    /// Called after every step that moved the tween.
    Tween& OnUpdate(std::function<void()> callback);
    /// Called once, when the last pass ends (also by Complete and Kill(true)); never for an endless tween.
    Tween& OnComplete(std::function<void()> callback);

    /// Stops advancing until Play; values stay as they are.
    Tween& Pause();
    Tween& Play();
    /// Ends the tween now; with `complete` it first jumps to the end and calls OnComplete.
    void Kill(bool complete = false);
    /// Jumps to the end (an endless tween: to the end of its current pass), calls OnComplete and ends.
    void Complete();

    /// Made, not yet ended, and its target and link alive.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Length of one pass in seconds, without the delay.
    float Duration() const;
    /// Seconds played since the start, without the delay, all passes together.
    float Elapsed() const;
    /// Number of passes completed so far.
    int CompletedLoops() const;

    /// For sequences of the game: co_await tween.WaitForCompletion() resumes once the tween has ended.
    WaitAwaiter WaitForCompletion() const;

    /// Made by Tweens (an empty handle reads unset and inactive).
    bool IsSet() const { return serial != 0; }
    /// Where the manager keeps the tween, and which tween that is; for the manager.
    uint32_t Slot() const { return slot; }
    uint64_t Serial() const { return serial; }
    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    friend class TweenManager;
    Tween(uint32_t recordSlot, uint64_t recordSerial) : slot(recordSlot), serial(recordSerial) {}
    /// The record while the tween lives, else null.
    TweenRecord* Record() const;
    /// The current runtime's tween manager, if it has one.
    TweenManager* Manager() const;

private:
    uint32_t slot = 0;
    uint64_t serial = 0;  // unique over the process, so a handle never reaches a later tween in the same slot
};

}  // namespace Engine
