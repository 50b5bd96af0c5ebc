// Reading an object through a handle against reading it through a raw pointer.
#include "bench/Ratio.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <memory>
#include <vector>

namespace {

using namespace Engine;
using GlimmoraBench::Ratio;

class Holder : public Component {
public:
    int value = 1;
};

// Both loops visit the same objects in the same order and both test for null, so the handle lookup
// is what separates them.
void RefGet(benchmark::State& state) {
    RuntimeOptions options;
    options.clock = std::make_shared<ManualClock>();
    Runtime runtime(options);
    runtime.Scenes().Register("Bench", [] {});
    runtime.Scenes().LoadImmediately("Bench");
    constexpr int kCount = 10000;
    std::vector<Ref<Holder>> refs;
    std::vector<Holder*> raw;
    for (int i = 0; i < kCount; ++i) {
        Holder* holder = GameObject::Create("Holder")->AddComponent<Holder>();
        refs.emplace_back(holder);
        raw.push_back(holder);
    }
    Ratio ratio;
    int64_t sum = 0;
    for (auto _ : state) {
        // Each holder contributes 1, so this pass adds 10,000 to the sum and the ideal pass adds
        // another 10,000.
        ratio.TimeEngine([&] {
            for (const Ref<Holder>& ref : refs)
                if (Holder* holder = ref.Get()) sum += holder->value;
            // Makes the sum count as used, otherwise the compiler could drop the reading loop and
            // the timing would mean nothing.
            benchmark::DoNotOptimize(sum);
        });
        ratio.TimeIdeal([&] {
            for (Holder* holder : raw)
                if (holder) sum += holder->value;
            benchmark::DoNotOptimize(sum);
        });
        // Manual timing needs a time for every iteration; giving the engine's share keeps the raw
        // loop out of the reported time.
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state);
    state.counters["reads"] = kCount;
}
BENCHMARK(RefGet)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
