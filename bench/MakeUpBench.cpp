// One frame's make-up stroke across the doll's face in the combined make-up step: the eye-shadow brush, with
// its item's picture, stamped along a drag across the whole face while three make-up layers are switched on (each
// stamp paints all three) and the step's counter, inside its mask, is read after the stroke; against one frame of
// the same level with the step playing.
#include "app/GameApp.h"
#include "bench/GameOptions.h"
#include "bench/Ratio.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintSphere.h"
#include "engine/PaintableTexture.h"
#include "engine/Physics.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "minigames/EyeShadow.h"
#include "minigames/MakeUpPainting.h"
#include "scenes/DollMeshes.h"

#include <vector>

namespace {

using GlimmoraBench::Ratio;

constexpr int kStampsPerStroke = 24;  // a fast drag across the face in one frame, filled in between

void MakeUpStrokeWithThreeLayers(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    Glimmora::GameApp app(GlimmoraBench::FreshGameOptions("glimmora-bench-makeup"));
    Engine::Runtime& runtime = app.Runtime();
    Engine::PlayerPrefs::SetInt("Level", 8);  // "Level 9" has the combined make-up step
    Engine::PlayerPrefs::SetInt("IsTutorial", 0);
    app.Boot("Loading");
    runtime.StepUntil(
        [] {
            Glimmora::StepsManager* steps = Glimmora::StepsManager::instance.Get();
            const Glimmora::Step* step = steps ? steps->currentStep.Get() : nullptr;
            if (!step) return false;
            if (dynamic_cast<const Glimmora::EyeShadow*>(step)) return true;
            steps->NextStep();
            return false;
        },
        3000);
    auto* step = dynamic_cast<Glimmora::EyeShadow*>(Glimmora::StepsManager::instance->currentStep.Get());
    if (!step) {
        state.SkipWithError("the level never reached its make-up step");
        return;
    }
    runtime.StepFor(0.5);
    step->SelectEyeShadow(0);
    for (auto* layer : {step->eyeShadowLayer.Get(), step->eyeLashLayer.Get(), step->eyeBrowLayer.Get()})
        Glimmora::MakeUpPainting::SwitchLayer(layer, true);
    for (auto* layer : {step->lipPaintLayer.Get(), step->blushLayer.Get()}) Glimmora::MakeUpPainting::SwitchLayer(layer, false);
    const Engine::PaintSphere* brush = Glimmora::MakeUpPainting::BrushOf(step->EyeShadowTool.Get());
    Engine::PaintChangeCounter* counter = step->changeCounter.Get();
    const Engine::GameObject* head = step->paintableDollHead.Get();

    // The stroke's hits, from cheek to cheek over the eyes, a little higher each time so the stamps keep painting.
    std::vector<std::vector<Engine::RaycastHit>> strokes;
    for (int row = 0; row < 16; ++row) {
        std::vector<Engine::RaycastHit> hits;
        const float v = 0.5f + 0.006f * static_cast<float>(row);
        for (int i = 0; i < kStampsPerStroke; ++i) {
            const float u = 0.38f + 0.24f * static_cast<float>(i) / (kStampsPerStroke - 1);
            Engine::Vector3 p, n;
            Glimmora::Scenes::DollMeshes::HeadSurface(u, v, p, n);
            const Engine::Transform* t = head->GetTransform();
            const Engine::Vector3 out = glm::normalize(t->TransformDirection(n));
            Engine::RaycastHit hit;
            if (Engine::Physics::Raycast(Engine::Ray(t->TransformPoint(p) + out * 0.05f, -out), hit, 0.1f))
                hits.push_back(hit);
        }
        strokes.push_back(std::move(hits));
    }
    benchmark::DoNotOptimize(counter->Ratio());  // the first read counts once, untimed

    Ratio ratio;
    size_t next = 0;
    int painted = 0;
    for (auto _ : state) {
        const auto& stroke = strokes[next];
        next = (next + 1) % strokes.size();
        ratio.TimeEngine([&] {
            for (const Engine::RaycastHit& hit : stroke) painted = brush->HandleHit(hit);
            benchmark::DoNotOptimize(counter->Ratio());
        });
        ratio.TimeIdeal([&] { runtime.Step(); });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state, "ratio_to_frame");
    state.counters["layers_per_stamp"] = static_cast<double>(painted);
    state.counters["stamps"] = static_cast<double>(kStampsPerStroke);
    Engine::Log::SetEnabled(true);
}
BENCHMARK(MakeUpStrokeWithThreeLayers)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
