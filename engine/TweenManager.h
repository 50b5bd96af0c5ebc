#pragma once
// The engine service that owns and plays every tween of a runtime, in the tween phase of the frame (after
// sequences and delayed calls, before animation). Game code reaches it through Tweens and the handles.
#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/TweenBody.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// One tweener or sequence as the manager keeps it; handles reach it by slot and serial.
struct TweenRecord {
    enum class Kind { Tweener, Sequence };
    static constexpr double kBefore = -1.0;  // an entry's local time before the play head first reached it

    /// A placed tween or callback of a sequence.
    struct Entry {
        uint32_t child = 0;              // slot of the tween, 0 for a callback
        std::function<void()> callback;  // for callbacks
        double start = 0.0;              // seconds after the sequence's start
        double length = 0.0;             // the tween's delay plus all its passes; 0 for callbacks
        double local = kBefore;          // where the entry was last put, within 0..length
    };

    uint32_t slot = 0;
    uint64_t serial = 0;  // 0: the slot is free
    Kind kind = Kind::Tweener;
    std::unique_ptr<TweenBody> body;  // tweeners
    std::vector<Entry> entries;       // sequences, ordered by start
    double lastStart = 0.0;           // sequences: where Join places the next tween

    // Settings.
    double duration = 0.0;  // one pass
    float delay = 0.0f;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    ObjectId link;
    ObjectId targetObject;  // the game object of a component target, so killing by object finds it
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // Play state.
    uint32_t parent = 0;  // slot of the sequence that plays it; 0 when it plays on its own
    int64_t createdFrame = 0;
    double delayLeft = 0.0;
    double position = 0.0;  // seconds played, all passes, without the delay
    int cycle = 0;          // sequences: the pass the timeline is in
    double timeline = 0.0;  // sequences: the play head within the pass
    bool started = false;   // start values read and OnStart called
    bool entered = false;   // inside a sequence: the play head is within it
    bool killed = false;             // ended: never written or called again, freed after the tween phase
    bool busy = false;               // being stepped; Complete waits until the step is over
    bool completeRequested = false;  // Complete was called while busy
};

class TweenManager : public EngineService {
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The current runtime's manager, created on first use.
    static TweenManager& Current();

    /// A tweener that writes through `body` over `duration` seconds (0 jumps to the end in its first step).
    Tween Create(std::unique_ptr<TweenBody> body, float duration);
    /// An empty sequence.
    Sequence CreateSequence();
    /// Calls `callback` after `seconds` (a tween without a body).
    Tween CreateDelayedCall(float seconds, std::function<void()> callback);

    /// Advances every tween by this frame's time; the tween phase of the frame calls it.
    void Update();

    /// Ends every tween whose target, the target's object or the link is `object`; answers how many ended.
    int Kill(const Object* object, bool complete = false);
    /// Ends every tween.
    int KillAll(bool complete = false);
    /// Some active tween writes to `object` (or its components) or is linked to it.
    bool IsTweening(const Object* object) const;
    /// Active tweens playing on their own; a sequence counts once.
    int ActiveCount() const;

    // For the handles.
    /// The live record of a handle, or null once the tween has ended.
    TweenRecord* Find(uint32_t slot, uint64_t serial) const;
    /// Not ended, target and link alive, and (inside a sequence) its sequence active.
    bool IsActive(const TweenRecord& record) const;
    /// Active, and neither it nor a sequence playing it is paused.
    bool IsPlaying(const TweenRecord& record) const;
    /// Ends the tween; with `complete` (on its own, not placed) it first jumps to the end.
    void Kill(TweenRecord& record, bool complete);
    /// Jumps to the end and ends; while the tween is being stepped, right after the step.
    void Complete(TweenRecord& record);
    /// Places `child` in `sequence` at `start` seconds; false (and a log line) when it cannot be placed.
    bool Place(TweenRecord& sequence, const Tween& child, double start);
    /// Places a callback in `sequence` at `start` seconds.
    void PlaceCallback(TweenRecord& sequence, std::function<void()> callback, double start);
    /// Moves everything placed in `sequence` later by `seconds`.
    void ShiftEntries(TweenRecord& sequence, double seconds);
    /// Seconds of all passes (infinite for endless loops), without the delay.
    static double Total(const TweenRecord& record);

private:
    struct PassPoint {
        int index = 0;
        double fraction = 0.0;  // 0..1 through the pass, in time
    };

    TweenRecord& NewRecord(TweenRecord::Kind kind);
    void Release(uint32_t slot);
    void Compact();
    bool IsLinkAlive(const TweenRecord& record) const;
    bool IsTargetAlive(const TweenRecord& record) const;
    bool Call(TweenRecord& record, const std::function<void()>& callback);

    void Advance(TweenRecord& record, double seconds);
    void Step(TweenRecord& record, double seconds);
    void Begin(TweenRecord& record);
    void Finish(TweenRecord& record);
    void MoveTo(TweenRecord& record, double position, int wholeChanges, bool callbacks);
    void RenderTweener(TweenRecord& record, double position, int wholeChanges);
    void MoveSequence(TweenRecord& sequence, double position, int wholeChanges, bool callbacks);
    void MoveTimeline(TweenRecord& sequence, double to, int wholeChanges, bool callbacks);
    void MoveEntry(TweenRecord& sequence, size_t entryIndex, double local, int wholeChanges, bool callbacks);
    /// Puts every entry of the sequence's current pass back to its start.
    void RewindPass(TweenRecord& sequence, int wholeChanges);
    /// Puts a placed tween back to before the play head first reached it.
    void ResetPlaced(TweenRecord& record, int wholeChanges);
    PassPoint PassAt(const TweenRecord& record, double position) const;
    float Progress(const TweenRecord& record, const PassPoint& point) const;
    int WholeChanges(const TweenRecord& record, int pass) const;

    Runtime& runtime;
    std::vector<std::unique_ptr<TweenRecord>> slots;  // [0] unused; records never move, so references stay valid
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> running;  // slots of tweens made or playing on their own, in creation order
    bool updating = false;
    bool compactNeeded = false;  // some listed tween ended or was placed in a sequence
};

}  // namespace Engine
