// Taking the finished doll's picture as the doll box does (its camera draws the boxed doll, the pixels are read
// back and encoded as PNG), against one frame of the same level with the box step playing; and what of it the
// box's frame still pays now that the encoding and the file go to the engine's writer.
#include "app/GameApp.h"
#include "bench/GameOptions.h"
#include "bench/Ratio.h"
#include "core/DollPictures.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Runtime.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Texture2D.h"
#include "engine/WriteBehind.h"
#include "minigames/DollBox.h"

#include <chrono>
#include <string>

namespace {

using GlimmoraBench::Ratio;

/// A game played up to its box step, with the picture the box takes and the camera that draws into it.
struct BoxStep {
    Glimmora::GameApp app;
    Engine::RenderTexture* picture = nullptr;
    Engine::Camera* camera = nullptr;

    explicit BoxStep(const std::string& folderName) : app(GlimmoraBench::FreshGameOptions(folderName)) {
        app.Boot("Loading");
        // The level is played up to its box step with the developer's next step, a frame between requests.
        app.Runtime().StepUntil(
            [] {
                Glimmora::StepsManager* steps = Glimmora::StepsManager::instance.Get();
                const Glimmora::Step* step = steps ? steps->currentStep.Get() : nullptr;
                if (!step) return false;
                if (dynamic_cast<const Glimmora::DollBox*>(step)) return true;
                steps->NextStep();
                return false;
            },
            3000);
        auto* box = dynamic_cast<Glimmora::DollBox*>(Glimmora::StepsManager::instance->currentStep.Get());
        picture = box ? box->_recapTexture.Get() : nullptr;
        if (picture && !Engine::Camera::CamerasDrawingInto(picture).empty())
            camera = Engine::Camera::CamerasDrawingInto(picture).front();
    }
    /// False, with the benchmark skipped, when the level never reached its box step.
    bool Reached(benchmark::State& state) {
        if (camera) return true;
        state.SkipWithError("the level never reached its box step");
        return false;
    }
};

void TakeTheDollsPicture(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    BoxStep level("glimmora-bench-picture");
    if (!level.Reached(state)) return;
    Engine::Runtime& runtime = level.app.Runtime();
    Engine::RenderTexture* picture = level.picture;
    Engine::Camera* camera = level.camera;
    Ratio ratio;
    double encodeSeconds = 0.0;
    size_t bytes = 0;
    Engine::SoftwareRenderer::Stats stats;
    for (auto _ : state) {
        ratio.TimeEngine([&] {
            camera->Render();
            stats = Engine::SoftwareRenderer::LastStats();
            Engine::Texture2D* read = Glimmora::ReadPicture(*picture, Engine::TextureFormat::RGBA32);
            const auto start = std::chrono::steady_clock::now();
            bytes = read->EncodeToPNG().size();
            encodeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            Glimmora::DestroyPicture(read);
        });
        ratio.TimeIdeal([&] { runtime.Step(); });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state, "ratio_to_frame");
    state.counters["encode_share"] = ratio.EngineSeconds() > 0.0 ? encodeSeconds / ratio.EngineSeconds() : 0.0;
    state.counters["png_bytes"] = static_cast<double>(bytes);
    state.counters["triangles"] = stats.trianglesRasterized;
    state.counters["pixels_written"] = static_cast<double>(stats.pixelsWritten);
    state.counters["renderers"] = stats.renderers;
    Engine::Log::SetEnabled(true);
}
BENCHMARK(TakeTheDollsPicture)->UseManualTime()->Unit(benchmark::kMillisecond);

void TheBoxFramesShareOfThePicture(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    BoxStep level("glimmora-bench-picture-frame");
    if (!level.Reached(state)) return;
    Engine::Runtime& runtime = level.app.Runtime();
    Engine::RenderTexture* picture = level.picture;
    Engine::Camera* camera = level.camera;
    Ratio ratio;
    for (auto _ : state) {
        ratio.TimeEngine([&] {
            camera->Render();
            Engine::Texture2D* read = Glimmora::ReadPicture(*picture, Engine::TextureFormat::RGBA32);
            Glimmora::WritePicture(*read, "Doll_Bench.png");
            Glimmora::DestroyPicture(read);
        });
        runtime.Service<Engine::WriteBehind>().Finish();  // the writer's share is not the frame's
        ratio.TimeIdeal([&] { runtime.Step(); });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state, "ratio_to_frame");
    // A frame of a level should take at most a quarter of the 60 Hz budget.
    const double iterations = static_cast<double>(state.iterations());
    state.counters["share_of_quarter_frame"] =
        iterations > 0.0 ? ratio.EngineSeconds() / iterations / (0.25 / 60.0) : 0.0;
    Engine::Log::SetEnabled(true);
}
BENCHMARK(TheBoxFramesShareOfThePicture)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
