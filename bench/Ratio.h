#pragma once
// Each benchmark times the engine's way and an ideal way of doing the same work, interleaved in one run, and
// reports the engine's time per iteration with the ratio as a counter: the machines are shared and absolute
// times wander, a ratio measured side by side does not.
#include <benchmark/benchmark.h>

#include <chrono>

namespace GlimmoraBench {

/// Accumulates the two timings of one benchmark.
class Ratio {
public:
    template <class F>
    void TimeEngine(F&& work) {
        auto start = std::chrono::steady_clock::now();
        work();
        lastEngine = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        engineSeconds += lastEngine;
    }
    template <class F>
    void TimeIdeal(F&& work) {
        auto start = std::chrono::steady_clock::now();
        work();
        idealSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    /// Counts engine work timed by the caller (frames of the game's own loop).
    void AddEngineSeconds(double seconds) {
        lastEngine = seconds;
        engineSeconds += seconds;
    }
    /// The engine's time of the last step, for manual timing.
    double LastEngineSeconds() const { return lastEngine; }
    /// Sets the counters: ideal time per iteration and engine/ideal.
    void Report(benchmark::State& state, const char* ratioName = "ratio") const {
        const double iterations = static_cast<double>(state.iterations());
        state.counters["ideal_us"] = idealSeconds / iterations * 1e6;
        state.counters[ratioName] = idealSeconds > 0.0 ? engineSeconds / idealSeconds : 0.0;
    }
    double IdealSeconds() const { return idealSeconds; }
    double EngineSeconds() const { return engineSeconds; }

private:
    double engineSeconds = 0.0;
    double idealSeconds = 0.0;
    double lastEngine = 0.0;
};

}  // namespace GlimmoraBench
