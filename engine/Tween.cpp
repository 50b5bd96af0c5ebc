/*
 * Forwards each call on a tween handle to the record it names, looked up afresh every time by slot
 * and serial in the current runtime's TweenManager. Settings are written straight into the record,
 * while ending a tween and asking whether it is active go through the manager. When no record is
 * found, setters change nothing and still return the handle for chaining, and queries give false
 * or 0.
 */
#include "engine/Tween.h"

#include "engine/Runtime.h"
#include "engine/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Engine {

TweenManager* Tween::Manager() const {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindService<TweenManager>() : nullptr;
}

TweenRecord* Tween::Record() const {
    TweenManager* manager = Manager();
    return manager ? manager->Find(slot, serial) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = Record()) r->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    TweenRecord* r = Record();
    if (!r || r->started || r->parent != 0) return *this;  // a placed tween's length is fixed in its sequence
    // Any negative count becomes -1 for endless, and 0 becomes one pass.
    r->loops = loops < 0 ? -1 : std::max(loops, 1);
    r->loopType = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    TweenRecord* r = Record();
    if (!r || r->started || r->parent != 0) return *this;
    r->delay = std::max(0.0f, seconds);
    // The remaining wait is reset with the delay, which is sound only because started tweens were
    // turned away above.
    r->delayLeft = r->delay;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* r = Record(); r && !r->started) r->relative = relative;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (TweenRecord* r = Record()) r->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetLink(const Object* owner) {
    // Keeps the owner's id, not its pointer; null clears the link.
    if (TweenRecord* r = Record()) r->link = owner ? owner->Id() : ObjectId{};
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (TweenRecord* r = Record()) r->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = Record()) r->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = Record()) r->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::Pause() {
    if (TweenRecord* r = Record()) r->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (TweenRecord* r = Record()) r->paused = false;
    return *this;
}

void Tween::Kill(bool complete) {
    // Manager() cannot be null here, as Record() has just found the record through it.
    if (TweenRecord* r = Record()) Manager()->Kill(*r, complete);
}

void Tween::Complete() {
    if (TweenRecord* r = Record()) Manager()->Complete(*r);
}

bool Tween::IsActive() const {
    TweenRecord* r = Record();
    return r && Manager()->IsActive(*r);
}

bool Tween::IsPlaying() const {
    TweenRecord* r = Record();
    return r && Manager()->IsPlaying(*r);
}

float Tween::Duration() const {
    TweenRecord* r = Record();
    return r ? static_cast<float>(r->duration) : 0.0f;
}

float Tween::Elapsed() const {
    TweenRecord* r = Record();
    return r ? static_cast<float>(r->position) : 0.0f;
}

int Tween::CompletedLoops() const {
    TweenRecord* r = Record();
    if (!r || r->duration <= 0.0) return 0;
    // The small addition absorbs rounding: 0.3 / 0.1 comes out just under 3 and would count as 2
    // passes. The cap keeps the cast within int.
    int passes = static_cast<int>(std::floor(std::min(r->position / r->duration + 1e-9, 1e9)));
    return r->loops < 0 ? passes : std::min(passes, r->loops);
}

WaitAwaiter Tween::WaitForCompletion() const {
    // The condition holds its own copy, since the handle may be a temporary that is gone before
    // the wait ends.
    Tween self = *this;
    return WaitWhile([self] { return self.IsActive(); });
}

}  // namespace Engine
