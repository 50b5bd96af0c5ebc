#pragma once
// Timed sequences: C++20 coroutines owned by a component and resumed by the engine's frame loop.
//
//   Routine Fader::FadeOut() {
//       co_await WaitSeconds(0.5f);
//       co_await FadeTo(0.0f);          // a nested sequence runs at once and is waited for
//   }
//   StartCoroutine(FadeOut());
//
// A sequence runs synchronously up to its first wait. It stops when its owner's object is deactivated or
// destroyed (not when only the component is disabled), and never resumes on a dead owner. An error raised
// inside ends that sequence with a log line.
#include "engine/Object.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace Engine {

class Component;
struct RoutineTask;

/// What a suspended sequence waits for.
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame, FixedUpdate };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0.0;                 // for Seconds (game time) and RealSeconds (unscaled time)
    int64_t registeredFrame = 0;        // frame in which the wait began
    std::function<bool()> condition;    // for Until and While
};

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;  // the sequence that awaits this nested one
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle); }
    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

    /// Awaiting a Routine runs it nested, at once, and resumes the awaiting one when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
        void await_resume();
    };
    Awaiter operator co_await() && { return Awaiter{handle}; }

private:
    Handle handle;
};

/// Identifies a started sequence; reads as not running once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t taskSerial) : serial(taskSerial) {}
    bool IsRunning() const;
    bool IsSet() const { return serial != 0; }
    uint64_t Serial() const { return serial; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

    /// Awaiting a handle waits until that sequence has ended.
    struct Awaiter {
        uint64_t serial;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<Routine::promise_type> h);
        void await_resume() noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{serial}; }

private:
    uint64_t serial = 0;
};

/// Records where a suspended sequence resumes (defined with the scheduler).
void SetLeaf(RoutineTask* task, std::coroutine_handle<> leaf);

/// A wait of one of the kinds above.
struct WaitAwaiter {
    WaitState state;
    bool await_ready();
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() noexcept {}
};

/// Resumes in the next frame's sequence phase.
WaitAwaiter NextFrame();
/// Resumes once `seconds` of game time (scaled) have passed; at the earliest next frame.
WaitAwaiter WaitSeconds(float seconds);
/// Resumes once `seconds` of unscaled time have passed; at the earliest next frame.
WaitAwaiter WaitRealSeconds(float seconds);
/// Continues at once when `condition` holds, else checks it every frame.
WaitAwaiter WaitUntil(std::function<bool()> condition);
/// Continues at once unless `condition` holds, else checks it every frame.
WaitAwaiter WaitWhile(std::function<bool()> condition);
/// Resumes at the end of this frame, after rendering.
WaitAwaiter WaitEndOfFrame();
/// Resumes after the next physics step.
WaitAwaiter WaitFixedUpdate();

}  // namespace Engine
