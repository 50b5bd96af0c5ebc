// Encoding a 512x512 photo of the doll scene as PNG, against a raw copy of its pixels and against the 16.7 ms of
// one frame at 60 per second.
#include "bench/DollScene.h"
#include "bench/Ratio.h"
#include "engine/Camera.h"
#include "engine/ImageConversion.h"
#include "engine/RenderTexture.h"
#include "engine/Runtime.h"
#include "engine/Texture2D.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

using namespace Engine;
using GlimmoraBench::Ratio;

namespace {

// Renders the scene once, reads the target back into a texture of the requested format, then
// encodes that one photo over and over. Setup stays outside the loop, so neither drawing nor
// readback is timed. Each iteration runs the encode first and a memcpy of the pixels second, and
// Ratio collects both times; the encode's time alone is reported as the manual iteration time. The
// two registrations at the end differ only in name and texture format.
void EncodePhotoToPNG(benchmark::State& state, TextureFormat format) {
    RuntimeOptions options;
    options.dataDirectory = std::filesystem::temp_directory_path() / "glimmora-bench";
    options.clock = std::make_shared<ManualClock>();
    Runtime runtime(options);
    const GlimmoraBench::DollScene scene = GlimmoraBench::BuildDollScene(runtime);
    scene.camera->Render();
    auto* photo = runtime.CreateOwned<Texture2D>(512, 512, format);
    RenderTexture::active = scene.target;
    photo->ReadPixels({0, 0, 512, 512}, 0, 0);
    RenderTexture::active = nullptr;
    photo->Apply();

    Ratio ratio;
    std::vector<uint8_t> png;
    // Sized in four-channel Color32 units whatever the format, so the RGB24 run is held against a
    // four-channel copy too.
    std::vector<uint8_t> copy(photo->RawPixels().size() * sizeof(Color32));
    for (auto _ : state) {
        ratio.TimeEngine([&] {
            png = photo->EncodeToPNG();
            benchmark::DoNotOptimize(png.data());
        });
        ratio.TimeIdeal([&] {
            std::memcpy(copy.data(), photo->RawPixels().data(), copy.size());
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state, "ratio_to_raw_copy");
    const double encodeMs = ratio.EngineSeconds() / static_cast<double>(state.iterations()) * 1000.0;
    // Mean encode time over the length of a frame: 5 ms gives 5 / 16.67, about 0.3.
    state.counters["share_of_60hz_frame"] = encodeMs / (1000.0 / 60.0);
    state.counters["png_bytes"] = static_cast<double>(png.size());
}
BENCHMARK_CAPTURE(EncodePhotoToPNG, rgba32, TextureFormat::RGBA32)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EncodePhotoToPNG, rgb24, TextureFormat::RGB24)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
