// Building and starting the scene "Main" for a level, and one frame of it, against an empty frame of the engine.
#include "app/GameApp.h"
#include "bench/Ratio.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <filesystem>
#include <memory>

namespace {

using GlimmoraBench::Ratio;

std::filesystem::path BenchDataFolder() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "glimmora-bench-main";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void BuildMainScene(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    Glimmora::GameOptions options;
    options.dataDirectory = BenchDataFolder();
    options.assetsDirectory = GLIMMORA_ASSETS_DIR;
    options.fixedStep = true;
    options.randomSeed = 1;
    Glimmora::GameApp app(options);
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
