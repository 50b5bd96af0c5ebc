// The frame's per-component and per-sequence cost against doing the same calls by hand.
#include "bench/Ratio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace Engine;
using GlimmoraBench::Ratio;

constexpr int kCount = 10000;

// Does next to nothing per call, so the measured time is mostly the cost of reaching Update.
class Ticker : public Component {
public:
    void Update() override { ++ticks; }
    int64_t ticks = 0;
};

class SequenceOwner : public Component {
public:
    int64_t steps = 0;
    // Has no end of its own: it counts once, waits for the next frame and goes round again, so
    // each resume adds exactly one step.
    Routine Count() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
};

// The manual clock and the fixed seed keep real time and chance out of the measurement, and the
// scene registered here adds no objects.
std::unique_ptr<Runtime> MakeRuntime() {
    RuntimeOptions options;
    options.clock = std::make_shared<ManualClock>();
    options.randomSeed = 1;
    auto runtime = std::make_unique<Runtime>(options);
    runtime->Scenes().Register("Bench", [] {});
    runtime->Scenes().LoadImmediately("Bench");
    return runtime;
}

void UpdateDispatch(benchmark::State& state) {
    auto runtime = MakeRuntime();
    std::vector<Component*> components;
    for (int i = 0; i < kCount; ++i) components.push_back(GameObject::Create("Ticker")->AddComponent<Ticker>());
    runtime->Step();  // Start runs; from now on every frame is pure dispatch
    Ratio ratio;
    for (auto _ : state) {
        ratio.TimeEngine([&] { runtime->Step(); });
        ratio.TimeIdeal([&] {
            // Called through the base pointer, so the hand-written loop pays for a virtual call
            // too. Each iteration thus raises every ticker by two, once from the engine's frame
            // and once from here.
            for (Component* c : components) c->Update();
            benchmark::ClobberMemory();
        });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state);
}
BENCHMARK(UpdateDispatch)->UseManualTime()->Unit(benchmark::kMicrosecond);

void ResumeSequences(benchmark::State& state) {
    auto runtime = MakeRuntime();
    // Owners without Update, so the frame's work is the sequences.
    std::vector<SequenceOwner*> owners;
    for (int i = 0; i < kCount; ++i) {
        auto* owner = GameObject::Create("Owner")->AddComponent<SequenceOwner>();
        owner->StartCoroutine(owner->Count());
        owners.push_back(owner);
    }
    // One untimed frame, so that first-frame work stays out of the measurement.
    runtime->Step();
    std::vector<std::function<void()>> calls;
    std::vector<int64_t> counters(kCount, 0);
    // Each call captures the vector by reference and its own index by value. A std::function gives
    // the comparison an indirect call per item, as resuming a sequence needs.
    for (int i = 0; i < kCount; ++i) calls.emplace_back([&counters, i] { ++counters[static_cast<size_t>(i)]; });
    Ratio ratio;
    for (auto _ : state) {
        ratio.TimeEngine([&] { runtime->Step(); });
        ratio.TimeIdeal([&] {
            for (auto& call : calls) call();
            benchmark::ClobberMemory();
        });
        // Reports the engine's frame alone; the loop of plain calls counts only towards the ratio.
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state);
    // A count of 1 would show only that a sequence reached its first wait. The second step proves
    // that it was resumed, without which the timing would mean nothing.
    if (owners.front()->steps < 2) state.SkipWithError("the sequences did not run");
}
BENCHMARK(ResumeSequences)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
