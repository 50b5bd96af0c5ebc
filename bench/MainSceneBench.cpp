// Building and starting the scene "Main" for a level, and one frame of it: warm (every asset read before) against
// an empty frame of the engine, and cold (the game's first start, as a player launches it) against the warm build
// and against the 16.7 ms of one frame at 60 per second.
#include "app/GameApp.h"
#include "bench/GameOptions.h"
#include "bench/Ratio.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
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

constexpr double kFrameSeconds = 1.0 / 60.0;

/// Runs one frame of the game and answers how long it took.
double TimedTick(Glimmora::GameApp& app) {
    const auto start = std::chrono::steady_clock::now();
    app.Tick();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BuildMainSceneCold(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    Ratio ratio;
    double longestStartFrames = 0.0;  // summed over iterations: the longest frame before "Main"
    double longestMainFrames = 0.0;   // the longest of the frame that builds "Main" and the two after it
    for (auto _ : state) {
        Glimmora::GameApp app(GlimmoraBench::FreshGameOptions("glimmora-bench-main"));
        Engine::Runtime& runtime = app.Runtime();
        app.Boot("Loading");
        // The start scene's wait and the loading cover, frame by frame, up to the frame that switches to "Main".
        double longestStart = 0.0;
        double buildFrame = 0.0;
        for (int frame = 0; frame < 1000; ++frame) {
            const double seconds = TimedTick(app);
            if (runtime.Scenes().ActiveScene().name == "Main") {
                buildFrame = seconds;
                break;
            }
            longestStart = std::max(longestStart, seconds);
        }
        const double firstFrame = TimedTick(app);   // the level's start: steps placed, the intro begins
        const double secondFrame = TimedTick(app);  // one frame of it
        ratio.AddEngineSeconds(buildFrame + firstFrame + secondFrame);
        // The same build again with every asset read: what the cold one costs beyond it is reading.
        ratio.TimeIdeal([&] {
            runtime.Scenes().LoadImmediately("Main");
            runtime.Step();
            runtime.Step();
        });
        state.SetIterationTime(ratio.LastEngineSeconds());
        longestStartFrames += longestStart;
        longestMainFrames += std::max({buildFrame, firstFrame, secondFrame});
    }
    ratio.Report(state, "ratio_to_warm_build");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["cold_share_of_60hz_frame"] = ratio.EngineSeconds() / iterations / kFrameSeconds;
    state.counters["longest_main_frame_share_of_60hz_frame"] = longestMainFrames / iterations / kFrameSeconds;
    state.counters["longest_start_frame_share_of_60hz_frame"] = longestStartFrames / iterations / kFrameSeconds;
    Engine::Log::SetEnabled(true);
}
BENCHMARK(BuildMainSceneCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
