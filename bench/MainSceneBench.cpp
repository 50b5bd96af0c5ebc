// Building and starting the scene "Main" for a level, and one frame of it, against an empty frame of the engine.
#include "app/GameApp.h"
#include "bench/GameOptions.h"
#include "bench/Ratio.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <memory>

namespace {

using GlimmoraBench::Ratio;

void BuildMainScene(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    Glimmora::GameApp app(GlimmoraBench::FreshGameOptions("glimmora-bench-main"));
    Engine::Runtime& runtime = app.Runtime();
    app.Boot("Loading");
    runtime.Step();
    runtime.Scenes().Register("Empty", [] {});
    Ratio ratio;
    for (auto _ : state) {
        ratio.TimeEngine([&] {
            runtime.Scenes().LoadImmediately("Main");
            runtime.Step();  // the level's start: steps placed, the intro begins
            runtime.Step();  // one frame of it
        });
        state.PauseTiming();
        runtime.Scenes().LoadImmediately("Empty");
        runtime.Step();
        state.ResumeTiming();
        ratio.TimeIdeal([&] { runtime.Step(); });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state, "ratio_to_empty_frame");
    Engine::Log::SetEnabled(true);
}
BENCHMARK(BuildMainScene)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
