// The game's main job, `glimmora play`, against as many frames of an empty scene: how much game time a wall second
// plays, and the slowest frame of the levels.
#include "app/GameApp.h"
#include "app/ScriptedPlayer.h"
#include "bench/GameOptions.h"
#include "bench/Ratio.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <algorithm>
#include <memory>
#include <ostream>

namespace {

using GlimmoraBench::Ratio;

// Plays the requested number of levels with a scripted player in a fresh game each iteration,
// timing boot and run together. The frame count from the player's report then sets how many steps
// an empty runtime makes as the baseline, so both sides cover equally many frames. Game time and
// the slowest frame build up across iterations and become counters at the end.
void PlayLevels(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    Engine::Log::SetEnabled(false);
    // A stream without a buffer drops whatever the player prints.
    std::ostream discard(nullptr);
    Ratio ratio;
    double gameSeconds = 0.0;
    double slowestFrame = 0.0;
    for (auto _ : state) {
        auto app = std::make_unique<Glimmora::GameApp>(GlimmoraBench::FreshGameOptions("glimmora-bench-play"));
        Glimmora::ScriptedPlayer player(app->Runtime(), levels, discard);
        Glimmora::AddGamePlaybooks(player);
        ratio.TimeEngine([&] {
            app->Boot("Loading");
            app->Run([&] { return player.AfterFrame(); });
        });
        const Glimmora::PlayReport& report = player.Report();
        if (report.levelsCompleted < levels) state.SkipWithError("the player did not complete its levels");
        gameSeconds += report.gameSeconds;
        slowestFrame = std::max(slowestFrame, report.slowestFrame.seconds);
        // Copied out before the game is destroyed; the reset keeps the two runtimes from existing
        // at the same time.
        const int64_t frames = report.frames;
        app.reset();
        Engine::RuntimeOptions emptyOptions;
        emptyOptions.clock = std::make_shared<Engine::ManualClock>();
        emptyOptions.randomSeed = 1;
        Engine::Runtime empty(emptyOptions);
        empty.Scenes().Register("Empty", [] {});
        empty.Scenes().LoadImmediately("Empty");
        ratio.TimeIdeal([&] {
            for (int64_t frame = 0; frame < frames; ++frame) empty.Step();
        });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state, "ratio_to_empty_frames");
    // 600 game seconds played in 3 wall seconds read as 200; the check avoids dividing by zero.
    state.counters["game_s_per_wall_s"] = ratio.EngineSeconds() > 0.0 ? gameSeconds / ratio.EngineSeconds() : 0.0;
    state.counters["slowest_frame_ms"] = slowestFrame * 1e3;
    Engine::Log::SetEnabled(true);
}
BENCHMARK(PlayLevels)->Arg(3)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
