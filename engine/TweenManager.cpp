/*
 * Each frame, Update walks the list of tweens that play on their own; Advance checks target and
 * link, and Step uses up the delay and turns the frame's time into an absolute position. MoveTo
 * then either writes a value through the tweener's body or moves a sequence's play head, which
 * calls MoveTo again for each placed child it reaches, so sequences nest to any depth. Ending a
 * tween only marks its record killed; Compact frees the slots after the walk, so references held
 * across callbacks stay valid. Handles hold a slot and a serial, and Find turns them into a
 * record. Sequences must be built before they start, because the play code relies on entries that
 * no longer change.
 */
#include "engine/TweenManager.h"

#include "engine/CallBoundary.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>
#include <limits>

namespace Engine {

namespace {

// A reached entry's local time is 0 or more, so comparing with this negative value for equality is
// exact.
constexpr double kBefore = TweenRecord::kBefore;
// A frame long enough to cover many passes of a short looping tween only plays the last ones: the earlier
// passes would be overwritten at once, and their callbacks are not worth a stall.
constexpr int kMaxPassesPerStep = 3;

// Starts at 1 because serial 0 marks a free slot.
uint64_t nextSerial = 1;  // process-wide, so a handle made under one runtime never reaches another's tween

}  // namespace

TweenManager::TweenManager(Runtime& owner) : runtime(owner) {
    // Slot 0 is filled with a record nobody uses, so that 0 can mean "no parent" in a record and
    // "a callback" in an entry.
    slots.push_back(std::make_unique<TweenRecord>());
    runtime.AddPhaseHook(FramePhase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() { return Runtime::Current().Service<TweenManager>(); }

// ---- records ---------------------------------------------------------------------------------------------

TweenRecord& TweenManager::NewRecord(TweenRecord::Kind kind) {
    uint32_t slot = 0;
    // A freed slot was reset to default values by Release, so only the fields that differ from the
    // defaults are set below.
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.push_back(std::make_unique<TweenRecord>());
    }
    TweenRecord& record = *slots[slot];
    record.slot = slot;
    // The fresh serial is what makes handles to the slot's previous tween fail in Find.
    record.serial = nextSerial++;
    record.kind = kind;
    // A sequence's ease bends the time of everything placed in it, on top of each child's own
    // ease, so it starts out linear.
    record.ease = kind == TweenRecord::Kind::Sequence ? Ease::Linear : Ease::OutQuad;
    record.createdFrame = runtime.frameCount;
    // Tweens about to be placed in a sequence are listed too; Compact drops them once their parent
    // is set.
    running.push_back(slot);
    return record;
}

// Frees a whole tree: the children of a sequence stay allocated, even when killed, until the
// sequence itself is released.
void TweenManager::Release(uint32_t slot) {
    TweenRecord& record = *slots[slot];
    for (const TweenRecord::Entry& entry : record.entries)
        if (entry.child != 0) Release(entry.child);
    // Closures are destroyed outside the record, in case one of them owns something that reaches back here.
    TweenRecord old = std::move(record);
    // Puts the serial back to 0, so handles stop matching and Compact can recognise the slot as
    // free.
    record = TweenRecord{};
    freeSlots.push_back(slot);
}

void TweenManager::Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < running.size(); ++i) {
        uint32_t slot = running[i];
        TweenRecord& record = *slots[slot];
        // Must be tested first: Release also clears parent and killed, so a freed slot would
        // otherwise be kept here and listed a second time when it is reused.
        if (record.serial == 0) continue;  // released with its sequence earlier in this pass
        if (record.parent != 0) continue;  // played by its sequence from now on
        if (record.killed) {
            Release(slot);
            continue;
        }
        // Survivors move down in place and keep their creation order, which is the order Update
        // plays them in.
        running[kept++] = slot;
    }
    running.resize(kept);
    compactNeeded = false;
}

Tween TweenManager::Create(std::unique_ptr<TweenBody> body, float duration) {
    assert(body && "a tweener needs a body");
    TweenRecord& record = NewRecord(TweenRecord::Kind::Tweener);
    record.duration = std::max(0.0f, duration);
    if (Object* target = ObjectRegistry::Resolve(body->Target())) {
        if (auto* component = dynamic_cast<Component*>(target); component && component->GetGameObject())
            record.targetObject = component->GetGameObject()->Id();
    }
    record.body = std::move(body);
    return Tween(record.slot, record.serial);
}

Sequence TweenManager::CreateSequence() {
    TweenRecord& record = NewRecord(TweenRecord::Kind::Sequence);
    return Sequence(record.slot, record.serial);
}

// With no body there is nothing to write; the position simply runs to the duration and Finish
// calls the callback. Zero or negative seconds give a total of 0, which the first step already
// reaches.
Tween TweenManager::CreateDelayedCall(float seconds, std::function<void()> callback) {
    TweenRecord& record = NewRecord(TweenRecord::Kind::Tweener);
    record.duration = std::max(0.0f, seconds);
    record.ease = Ease::Linear;
    record.onComplete = std::move(callback);
    return Tween(record.slot, record.serial);
}

// A killed record counts as gone at once, although its slot is freed only by a later Compact.
TweenRecord* TweenManager::Find(uint32_t slot, uint64_t serial) const {
    if (serial == 0 || slot == 0 || slot >= slots.size()) return nullptr;
    TweenRecord* record = slots[slot].get();
    return record->serial == serial && !record->killed ? record : nullptr;
}

double TweenManager::Total(const TweenRecord& record) {
    // Tested before the loop count, so an endless tween of zero length has a total of 0 and ends,
    // instead of running forever.
    if (record.duration <= 0.0) return 0.0;
    if (record.loops < 0) return std::numeric_limits<double>::infinity();
    // A pass of 2 seconds with 3 loops gives 6.
    return record.duration * record.loops;
}

// ---- liveness --------------------------------------------------------------------------------------------

bool TweenManager::IsLinkAlive(const TweenRecord& record) const {
    // Walks up through the enclosing sequences, so a dead link on an outer sequence also stops
    // everything inside it.
    for (const TweenRecord* r = &record; r; r = r->parent ? slots[r->parent].get() : nullptr)
        if (!r->link.IsNull() && !IsOwnerAlive(r->link)) return false;
    return true;
}

bool TweenManager::IsTargetAlive(const TweenRecord& record) const {
    // Sequences and delayed calls have no body and so no target that could die.
    return !record.body || record.body->IsTargetAlive();
}

bool TweenManager::IsActive(const TweenRecord& record) const {
    if (record.killed || record.serial == 0) return false;
    if (!IsTargetAlive(record) || !IsLinkAlive(record)) return false;
    return record.parent == 0 || IsActive(*slots[record.parent]);
}

bool TweenManager::IsPlaying(const TweenRecord& record) const {
    if (!IsActive(record)) return false;
    for (const TweenRecord* r = &record; r; r = r->parent ? slots[r->parent].get() : nullptr)
        if (r->paused) return false;
    return true;
}

bool TweenManager::IsTweening(const Object* object) const {
    if (!object) return false;
    ObjectId id = object->Id();
    // Scans the slots and not the running list, because placed tweens leave that list at the next
    // Compact.
    for (size_t s = 1; s < slots.size(); ++s) {
        const TweenRecord& r = *slots[s];
        if (r.serial == 0 || !IsActive(r)) continue;
        if (r.link == id || r.targetObject == id || (r.body && r.body->Target() == id)) return true;
    }
    return false;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (uint32_t slot : running) {
        const TweenRecord& r = *slots[slot];
        // A tween placed since the last Compact is still listed, so its parent has to be checked
        // to avoid counting it beside its sequence.
        if (r.parent == 0 && IsActive(r)) ++count;
    }
    return count;
}

// Callbacks run only while the tween and everything it is linked to live; an error raised inside one is the
// callback's own failure and does not end the tween.
bool TweenManager::Call(TweenRecord& record, const std::function<void()>& callback) {
    // The result tells the caller whether it may go on with this tween; a missing callback counts
    // as going on.
    if (record.killed) return false;
    if (!callback) return true;
    if (!IsLinkAlive(record)) {
        record.killed = true;
        return false;
    }
    std::function<void()> call = callback;  // the callback may replace itself
    CallBoundary::Run("Tween callback", call);
    // The callback may have destroyed the target or a linked object, so both are checked again
    // before the caller writes anything more.
    if (!record.killed && (!IsTargetAlive(record) || !IsLinkAlive(record))) record.killed = true;
    return !record.killed;
}

// ---- the frame -------------------------------------------------------------------------------------------

void TweenManager::Update() {
    // A callback that calls Update would otherwise step tweens that are already in the middle of a
    // step.
    if (updating) return;
    updating = true;
    const int64_t frame = runtime.frameCount;
    const double scaled = runtime.deltaTime;
    const double unscaled = runtime.unscaledDeltaTime;
    // Tweens made during this pass (by callbacks) start next frame with that frame's full time; tweens made
    // earlier in this frame start now with no time passed, so zero-length ones end within their frame.
    const size_t count = running.size();
    // Goes by index because callbacks can append to the list and move its storage; nothing is
    // removed until the loop is over.
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& record = *slots[running[i]];
        if (record.killed || record.parent != 0) {
            compactNeeded = true;
            continue;
        }
        if (record.paused) continue;
        double seconds = record.createdFrame == frame ? 0.0 : (record.unscaled ? unscaled : scaled);
        Advance(record, seconds);
        if (record.killed) compactNeeded = true;
    }
    if (compactNeeded) Compact();
    updating = false;
}

void TweenManager::Advance(TweenRecord& record, double seconds) {
    if (!IsTargetAlive(record) || !IsLinkAlive(record)) {
        record.killed = true;
        return;
    }
    record.busy = true;
    // A failure that reaches this boundary, such as one in the body's Capture or Apply, ends the
    // tween, while one inside a callback is held by the inner boundary in Call.
    if (!CallBoundary::Run("Tween stopped", [&] { Step(record, seconds); })) record.killed = true;
    record.busy = false;
    // Runs after busy is cleared, since Complete would otherwise only set the request again.
    if (record.completeRequested && !record.killed) {
        record.completeRequested = false;
        Complete(record);
    }
}

void TweenManager::Step(TweenRecord& record, double seconds) {
    if (record.delayLeft > 0.0) {
        record.delayLeft -= seconds;
        if (record.delayLeft > 0.0) return;
        // With 0.1 left of the delay and a frame of 0.25, delayLeft becomes -0.15 and the tween
        // starts with 0.15 seconds already played.
        seconds = -record.delayLeft;  // the part of the frame after the delay
        record.delayLeft = 0.0;
    }
    if (!record.started) {
        // The start value is read only after the delay, so changes made to the target meanwhile
        // are included.
        Begin(record);
        if (!Call(record, record.onStart)) return;
    }
    const double total = Total(record);
    double target = record.position + seconds;
    // An endless tween has an infinite total and never gets here as finished; for the others the
    // position is held at the total, so the last write is exactly the end.
    const bool finished = target >= total;
    if (finished) target = total;
    MoveTo(record, target, 0, true);
    // Moving a sequence runs the callbacks of its children, and these may end the sequence itself.
    if (record.killed) return;
    if (!Call(record, record.onUpdate)) return;
    if (finished) Finish(record);
}

void TweenManager::Begin(TweenRecord& record) {
    record.started = true;
    record.entered = true;
    if (record.body) record.body->Capture(record.relative);
}

void TweenManager::Finish(TweenRecord& record) {
    Call(record, record.onComplete);
    // Set after the callback because Call refuses a killed record; until then the handle still
    // finds the tween.
    record.killed = true;
}

void TweenManager::Kill(TweenRecord& record, bool complete) {
    if (record.killed) return;
    // A placed tween skips this branch and just ends where it is, while its sequence plays on.
    if (complete && record.parent == 0) {
        Complete(record);
        return;
    }
    record.killed = true;
}

void TweenManager::Complete(TweenRecord& record) {
    if (record.killed || record.parent != 0) return;  // a placed tween is completed by its sequence
    // Advance carries out a request made during a step. One made from a callback of Complete
    // itself needs no follow-up, as the record is killed at the end below.
    if (record.busy) {
        record.completeRequested = true;
        return;
    }
    if (!IsTargetAlive(record) || !IsLinkAlive(record)) {
        record.killed = true;
        return;
    }
    record.busy = true;
    CallBoundary::Run("Tween stopped", [&] {
        record.delayLeft = 0.0;
        bool go = true;
        if (!record.started) {
            Begin(record);
            go = Call(record, record.onStart);
        }
        if (go) {
            double end = Total(record);
            // An endless tween ends at the close of its current pass: with passes of 2 seconds and
            // position 5, the pass index is 2 and the end is 6.
            if (std::isinf(end)) end = (PassAt(record, record.position).index + 1) * record.duration;
            MoveTo(record, end, 0, true);
            if (!record.killed) Finish(record);
        }
    });
    record.busy = false;
    // Holds on every way out of the block above, including a failed OnStart check or a stopped
    // move.
    record.killed = true;
}

int TweenManager::Kill(const Object* object, bool complete) {
    if (!object) return 0;
    ObjectId id = object->Id();
    int count = 0;
    const size_t size = slots.size();  // completing may make new tweens; they are not this call's business
    // Going through the slots also finds tweens placed inside sequences; each match counts,
    // whether placed or not.
    for (size_t s = 1; s < size; ++s) {
        TweenRecord& r = *slots[s];
        if (r.serial == 0 || r.killed) continue;
        if (r.link == id || r.targetObject == id || (r.body && r.body->Target() == id)) {
            Kill(r, complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    const size_t size = running.size();
    for (size_t i = 0; i < size; ++i) {
        TweenRecord& r = *slots[running[i]];
        // Placed tweens are left out, since they go with their sequence and are released together
        // with it.
        if (r.killed || r.parent != 0) continue;
        Kill(r, complete);
        ++count;
    }
    return count;
}

// ---- playing ---------------------------------------------------------------------------------------------

TweenManager::PassPoint TweenManager::PassAt(const TweenRecord& record, double position) const {
    // A zero-length tween is put at the end of its last pass, so 3 loops give index 2, and an
    // endless one gives index 0.
    if (record.duration <= 0.0) return {std::max(record.loops, 1) - 1, 1.0};
    // Capped so that an endless tween far shorter than a frame cannot overflow its pass count.
    double passes = std::min(position / record.duration, 1e9);
    int index = static_cast<int>(std::floor(passes));
    // Keeps the very end inside the last pass: 3 passes of 2 seconds at position 6 give {2, 1.0},
    // not the start of a fourth. An inner boundary belongs to the later pass, so position 4 gives
    // {2, 0.0}.
    if (record.loops >= 0 && index >= record.loops) return {record.loops - 1, 1.0};
    return {index, std::clamp(passes - index, 0.0, 1.0)};
}

float TweenManager::Progress(const TweenRecord& record, const PassPoint& point) const {
    // Odd yoyo passes run the same curve in reverse: a quarter into pass 1, the ease is evaluated
    // at 0.75.
    bool backwards = record.loopType == LoopType::Yoyo && point.index % 2 == 1;
    float fraction = static_cast<float>(point.fraction);
    return EaseAt(record.ease, backwards ? 1.0f - fraction : fraction);
}

int TweenManager::WholeChanges(const TweenRecord& record, int pass) const {
    return record.loopType == LoopType::Incremental ? pass : 0;
}

void TweenManager::MoveTo(TweenRecord& record, double position, int wholeChanges, bool callbacks) {
    if (record.kind == TweenRecord::Kind::Tweener) {
        RenderTweener(record, position, wholeChanges);
    } else {
        MoveSequence(record, position, wholeChanges, callbacks);
    }
    // Stored last, because MoveSequence compares the new position with the old one to detect a
    // rewind.
    record.position = position;
}

void TweenManager::RenderTweener(TweenRecord& record, double position, int wholeChanges) {
    if (!record.body) return;  // a delayed call
    PassPoint point = PassAt(record, position);
    // Adds the tween's own completed loops to those of the sequences around it, so incremental
    // loops build up across nesting.
    record.body->Apply(Progress(record, point), WholeChanges(record, point.index) + wholeChanges);
}

void TweenManager::MoveSequence(TweenRecord& sequence, double position, int wholeChanges, bool callbacks) {
    if (position < sequence.position) {
        // Only a rewind of an enclosing sequence goes back; replay from the start without callbacks.
        RewindPass(sequence, wholeChanges);
        sequence.cycle = 0;
        callbacks = false;
    }
    // A sequence without length has one moment only, so its entries at 0 are reached once whatever
    // its loop count.
    if (sequence.duration <= 0.0) {
        MoveTimeline(sequence, 0.0, wholeChanges, callbacks);
        return;
    }
    const PassPoint target = PassAt(sequence, position);
    // With the play head in pass 2 and pass 10 as the target, the gap of 8 is over the limit:
    // cycle jumps to 9, leaving the loop below a single pass to close.
    if (target.index - sequence.cycle > kMaxPassesPerStep) {
        int skipTo = target.index - 1;
        if (sequence.loopType == LoopType::Yoyo)
            MoveTimeline(sequence, skipTo % 2 == 1 ? 0.0 : sequence.duration, wholeChanges, false);
        sequence.cycle = skipTo;
    }
    while (sequence.cycle < target.index) {
        // Finish the pass the play head is in, then start the next one with the time left.
        bool backwards = sequence.loopType == LoopType::Yoyo && sequence.cycle % 2 == 1;
        MoveTimeline(sequence, backwards ? 0.0 : sequence.duration,
                     WholeChanges(sequence, sequence.cycle) + wholeChanges, callbacks);
        if (sequence.killed) return;
        ++sequence.cycle;
        // Restart and incremental passes begin again from the start, already with the new pass's
        // count of whole changes. A yoyo pass begins where the last one ended, so nothing is put
        // back.
        if (sequence.loopType != LoopType::Yoyo)
            RewindPass(sequence, WholeChanges(sequence, sequence.cycle) + wholeChanges);
    }
    // The ease moves the play head, not the values: a 4 second pass at eased progress 0.75 puts
    // the head at 3 seconds.
    MoveTimeline(sequence, sequence.duration * Progress(sequence, target),
                 WholeChanges(sequence, target.index) + wholeChanges, callbacks);
}

void TweenManager::MoveTimeline(TweenRecord& sequence, double to, int wholeChanges, bool callbacks) {
    if (to < sequence.timeline) {
        // Going back (yoyo, an overshooting ease): put everything to its start, then play forwards silently.
        RewindPass(sequence, wholeChanges);
        callbacks = false;
    }
    for (size_t i = 0; i < sequence.entries.size(); ++i) {
        const TweenRecord::Entry& entry = sequence.entries[i];
        if (to < entry.start) break;  // ordered by start: nothing further is reached
        // A silent replay leaves a callback right at the play head unpassed, so the next forward move calls it.
        if (!callbacks && entry.child == 0 && entry.start >= to) continue;
        // An entry starting at 1 with length 2 gets local time 1.5 when the head is at 2.5, and
        // stays at 2 from head 3 onwards.
        double local = std::min(to - entry.start, entry.length);
        // An entry that has ended keeps the same local time and is skipped, so it does not
        // overwrite later tweens of the same value, and a callback runs once per pass.
        if (local == entry.local) continue;
        MoveEntry(sequence, i, local, wholeChanges, callbacks);
        if (sequence.killed) return;
    }
    sequence.timeline = to;
}

void TweenManager::MoveEntry(TweenRecord& sequence, size_t entryIndex, double local, int wholeChanges,
                             bool callbacks) {
    TweenRecord::Entry& entry = sequence.entries[entryIndex];
    const double previous = entry.local;
    const double length = entry.length;
    // Recorded before any callback runs, while the old value is kept above to tell a first arrival
    // or a completion from a repeat.
    entry.local = local;
    if (entry.child == 0) {
        if (previous == kBefore && callbacks) Call(sequence, entry.callback);
        return;
    }
    TweenRecord& child = *slots[entry.child];
    if (child.killed) return;
    if (!IsTargetAlive(child) || !IsLinkAlive(child)) {
        child.killed = true;  // its target died: it stops writing, the sequence goes on
        return;
    }
    // With a delay of 0.5, local time 0.3 does nothing yet and local time 1.2 is position 0.7.
    double position = local - child.delay;
    if (position < 0.0) return;  // still in its own delay
    if (!child.entered) {
        child.entered = true;
        // Later passes enter the child again but do not start it again, so its start value and
        // OnStart belong to the first arrival. That value is read when the head gets there, after
        // earlier entries have written theirs.
        if (!child.started) {
            Begin(child);
            if (callbacks && !Call(child, child.onStart)) return;
        }
    }
    // Limited to the total because taking the delay back off the length can round slightly above
    // it.
    MoveTo(child, std::min(position, Total(child)), wholeChanges, callbacks);
    if (child.killed || sequence.killed || !callbacks) return;
    if (!Call(child, child.onUpdate)) return;
    // Fires only when this move crosses the end. A zero-length tween qualifies too, since its
    // previous local time was -1. The child is not killed, because another pass may play it again.
    if (local >= length && previous < length) Call(child, child.onComplete);
}

void TweenManager::RewindPass(TweenRecord& sequence, int wholeChanges) {
    // Latest first, so where several tweens write the same value the earliest one's start value is left.
    for (auto it = sequence.entries.rbegin(); it != sequence.entries.rend(); ++it) {
        // An entry the head has not reached in this pass has written nothing that needs putting
        // back.
        if (it->local == kBefore) continue;
        if (it->child != 0) {
            TweenRecord& child = *slots[it->child];
            if (!child.killed) ResetPlaced(child, wholeChanges);
        }
        it->local = kBefore;
    }
    sequence.timeline = 0.0;
}

void TweenManager::ResetPlaced(TweenRecord& record, int wholeChanges) {
    // A child still in its own delay was never entered, so no start value is written for it.
    if (!record.entered) return;
    if (record.kind == TweenRecord::Kind::Tweener) {
        if (IsTargetAlive(record)) RenderTweener(record, 0.0, wholeChanges);
    } else {
        RewindPass(record, wholeChanges);
        record.cycle = 0;
    }
    record.position = 0.0;
    // Only entered is cleared; started stays set, so the captured start value is used again in the
    // next pass.
    record.entered = false;
}

// ---- building sequences ----------------------------------------------------------------------------------

bool TweenManager::Place(TweenRecord& sequence, const Tween& tween, double start) {
    TweenRecord* child = Find(tween.Slot(), tween.Serial());
    if (!child) return false;  // already ended (its target may be gone): nothing to place
    bool ownAncestor = false;
    // Looks for the child among the sequence and its ancestors, as a sequence placed inside itself
    // would make the parent walks and the recursive play endless.
    for (const TweenRecord* r = &sequence; r; r = r->parent ? slots[r->parent].get() : nullptr)
        if (r == child) ownAncestor = true;
    if (sequence.started || child->started || child->parent != 0 || ownAncestor) {
        assert(!"a tween can be placed once, in a sequence that has not started, before it starts itself");
        Log::Error("Sequence: a tween can be placed once, before it or the sequence has started");
        return false;
    }
    child->parent = sequence.slot;
    // An endless child would make the sequence's duration infinite, so inside a sequence it plays
    // once.
    if (child->loops < 0) child->loops = 1;
    TweenRecord::Entry entry;
    entry.child = child->slot;
    entry.start = std::max(0.0, start);
    // Fixed at this moment and used by the play code from here on: a delay of 0.5 and 2 passes of
    // 1 second give 2.5.
    entry.length = child->delay + Total(*child);
    // Inserts after entries with the same start, so ties keep the order they were added in.
    // MoveTimeline stops at the first entry not reached and needs this ordering.
    auto at = std::upper_bound(sequence.entries.begin(), sequence.entries.end(), entry.start,
                               [](double s, const TweenRecord::Entry& e) { return s < e.start; });
    sequence.duration = std::max(sequence.duration, entry.start + entry.length);
    sequence.entries.insert(at, std::move(entry));
    return true;
}

void TweenManager::PlaceCallback(TweenRecord& sequence, std::function<void()> callback, double start) {
    if (sequence.started) {
        assert(!"a sequence cannot change once it has started");
        Log::Error("Sequence: a callback can only be added before the sequence has started");
        return;
    }
    TweenRecord::Entry entry;
    entry.callback = std::move(callback);
    entry.start = std::max(0.0, start);
    auto at = std::upper_bound(sequence.entries.begin(), sequence.entries.end(), entry.start,
                               [](double s, const TweenRecord::Entry& e) { return s < e.start; });
    // Stretches the pass to include the callback's moment, or the play head might never reach it.
    sequence.duration = std::max(sequence.duration, entry.start);
    sequence.entries.insert(at, std::move(entry));
}

void TweenManager::ShiftEntries(TweenRecord& sequence, double seconds) {
    if (sequence.started) {
        assert(!"a sequence cannot change once it has started");
        Log::Error("Sequence: an interval can only be added before the sequence has started");
        return;
    }
    // An equal shift for every entry keeps the list ordered, so no sorting is needed.
    for (TweenRecord::Entry& entry : sequence.entries) entry.start += seconds;
    sequence.duration += seconds;
    // Moves along with the entries, so the next joined tween still lines up with the one before
    // it.
    sequence.lastStart += seconds;
}

}  // namespace Engine
