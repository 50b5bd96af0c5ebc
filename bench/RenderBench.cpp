// Drawing a doll-like scene of about 7,000 triangles into 512x512, against the ideal of writing each pixel
// and depth value once.
#include "bench/DollScene.h"
#include "bench/Ratio.h"
#include "engine/Camera.h"
#include "engine/RenderTexture.h"
#include "engine/Runtime.h"
#include "engine/SoftwareRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

using namespace Engine;
using GlimmoraBench::Ratio;

namespace {

// Each iteration renders the scene once and then fills the colour and depth buffers once, so the
// ratio tells how many times dearer a render is than touching the whole target a single time.
void RenderDollScene(benchmark::State& state) {
    RuntimeOptions options;
    options.dataDirectory = std::filesystem::temp_directory_path() / "glimmora-bench";
    options.clock = std::make_shared<ManualClock>();
    Runtime runtime(options);
    const GlimmoraBench::DollScene scene = GlimmoraBench::BuildDollScene(runtime);
    RenderTexture* target = scene.target;

    // The ideal: every colour and depth value written once.
    Ratio ratio;
    for (auto _ : state) {
        ratio.TimeEngine([&] { scene.camera->Render(); });
        ratio.TimeIdeal([&] {
            std::fill(target->ColorBuffer().begin(), target->ColorBuffer().end(), Color32{10, 20, 30, 255});
            std::fill(target->DepthBuffer().begin(), target->DepthBuffer().end(), 1.0f);
            // Forces the fills to be treated as visible memory writes, so the optimiser cannot
            // remove them.
            benchmark::ClobberMemory();
        });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state, "ratio_to_raw_write");
    // Average milliseconds per render over the whole run, valid only after the loop, when the
    // iteration count is final.
    const double renderMs = ratio.EngineSeconds() / static_cast<double>(state.iterations()) * 1000.0;
    state.counters["triangles"] = static_cast<double>(scene.triangles);
    state.counters["pixels_written"] = static_cast<double>(SoftwareRenderer::LastStats().pixelsWritten);
    // A 60 Hz frame lasts about 16.67 ms, so an average render of 5 ms is reported as 0.3.
    state.counters["share_of_60hz_frame"] = renderMs / (1000.0 / 60.0);
}
BENCHMARK(RenderDollScene)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
