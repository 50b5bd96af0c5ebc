/*
 * Connects coroutines to the frame loop: awaiting a wait or a handle registers a condition and the
 * suspended frame with the runtime, which later resumes that frame. Awaiting a nested Routine
 * passes control straight to it and back to its parent at the end, with one task shared by the
 * whole chain.
 */
#include "engine/Routine.h"

#include "engine/Runtime.h"

namespace Engine {

struct RoutineTask;

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame owned so far is destroyed first, and `other` is emptied afterwards, so that
        // two Routines never destroy the same frame.
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// Where a nested sequence ends, the one awaiting it continues in the same resume.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& promise = h.promise();
    if (promise.continuation) return promise.continuation;
    // A root has no continuation: control returns to whoever resumed it, and the frame stays
    // suspended at its end, where done() can still be read.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    // The child takes over the parent's task, so a wait deep inside registers for the whole chain.
    child.promise().task = parent.promise().task;
    child.promise().continuation = parent;
    return child;
}

void Routine::Awaiter::await_resume() {
    // An error raised in the child surfaces in the awaiting sequence, at its co_await.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

bool RoutineHandle::IsRunning() const {
    Runtime* runtime = Runtime::TryCurrent();
    return serial != 0 && runtime && runtime->IsRoutineRunning(serial);
}

bool RoutineHandle::Awaiter::await_ready() const noexcept { return !RoutineHandle(serial).IsRunning(); }

void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    uint64_t waited = serial;
    WaitState state;
    state.kind = WaitKind::While;
    state.condition = [waited] { return RoutineHandle(waited).IsRunning(); };
    Runtime::Current().RegisterWait(h.promise().task, std::move(state));
    SetLeaf(h.promise().task, h);
}

bool WaitAwaiter::await_ready() {
    // A condition that already holds does not wait, like a nested sequence that ends at once.
    if (state.kind == WaitKind::Until) return state.condition();
    if (state.kind == WaitKind::While) return !state.condition();
    return false;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    Runtime& runtime = Runtime::Current();
    // Turns the duration into a deadline: 0.5 s awaited at time 12 becomes 12.5.
    if (state.kind == WaitKind::Seconds) state.until += runtime.time;
    if (state.kind == WaitKind::RealSeconds) state.until += runtime.unscaledTime;
    runtime.RegisterWait(h.promise().task, std::move(state));
    SetLeaf(h.promise().task, h);
}

WaitAwaiter NextFrame() { return WaitAwaiter{WaitState{WaitKind::NextFrame, 0.0, 0, {}}}; }
WaitAwaiter WaitSeconds(float seconds) { return WaitAwaiter{WaitState{WaitKind::Seconds, seconds, 0, {}}}; }
WaitAwaiter WaitRealSeconds(float seconds) { return WaitAwaiter{WaitState{WaitKind::RealSeconds, seconds, 0, {}}}; }
WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return WaitAwaiter{WaitState{WaitKind::Until, 0.0, 0, std::move(condition)}};
}
WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitAwaiter{WaitState{WaitKind::While, 0.0, 0, std::move(condition)}};
}
WaitAwaiter WaitEndOfFrame() { return WaitAwaiter{WaitState{WaitKind::EndOfFrame, 0.0, 0, {}}}; }
WaitAwaiter WaitFixedUpdate() { return WaitAwaiter{WaitState{WaitKind::FixedUpdate, 0.0, 0, {}}}; }

}  // namespace Engine
