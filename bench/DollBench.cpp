// The level doll: building it and a client's copy of it against one empty frame and the 16.7 ms of a frame at 60
// per second; and the resident memory of a level whose doll carries dirt on its body with four client copies,
// which must stay within 64 MiB (the copies share the stage doll's pictures until one of them is painted).
#include "app/GameApp.h"
#include "bench/GameOptions.h"
#include "bench/Ratio.h"
#include "core/GameManager.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "doll/BodyTextureHandler.h"
#include "doll/QuickSetSkinTone.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MaterialAsset.h"
#include "engine/PaintableTexture.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/TextureAsset.h"
#include "engine/Transform.h"
#include "modes/Client.h"
#include "scenes/DollBuilder.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

using GlimmoraBench::Ratio;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kMiB = 1024.0 * 1024.0;
constexpr double kLevelBudgetMiB = 64.0;
constexpr int kClientCopies = 4;

/// The process's resident memory in bytes (0 when it cannot be read).
double ResidentBytes() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0.0;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) : 0.0;
}

/// A runtime on the game's first level, up to its first step.
struct Level {
    Glimmora::GameApp app{GlimmoraBench::FreshGameOptions("glimmora-bench-doll")};

    Level() {
        app.Boot("Loading");
        for (int frame = 0; frame < 2000; ++frame) {
            app.Tick();
            const Glimmora::StepsManager* steps = Glimmora::StepsManager::instance.Get();
            if (steps && steps->currentStep.Get()) break;
        }
    }
    Engine::Runtime& Runtime() { return app.Runtime(); }
};

/// The level doll of the scene (the step loader's doll), or null.
Engine::GameObject* StageDoll() {
    const Glimmora::StepsManager* steps = Glimmora::StepsManager::instance.Get();
    const auto* body = steps ? steps->GetComponent<Glimmora::BodyTextureHandler>() : nullptr;
    const Engine::PaintableTexture* head = body ? body->paintableHead.Get() : nullptr;
    const auto* dressing = head ? head->GetGameObject()->GetComponentInParent<Glimmora::QuickSetSkinTone>() : nullptr;
    return dressing ? dressing->GetGameObject() : nullptr;
}

void BuildDollAndCopy(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    Level level;
    Engine::Runtime& runtime = level.Runtime();
    runtime.Scenes().Register("Doll Bench", [] {});
    runtime.Scenes().LoadImmediately("Doll Bench");
    runtime.Step();
    Ratio ratio;
    for (auto _ : state) {
        Engine::GameObject* stage = nullptr;
        ratio.TimeEngine([&] {
            stage = Engine::GameObject::Create("Stage");
            const Glimmora::Scenes::DollContent doll = Glimmora::Scenes::DollBuilder::Build(stage);
            Engine::GameObject* holder = Engine::GameObject::Create("Client Holder");
            Engine::Instantiate(doll.doll.Get(), holder->GetTransform());
            runtime.Step();  // the doll and its copy start
        });
        state.PauseTiming();
        runtime.Scenes().LoadImmediately("Doll Bench");
        runtime.Step();
        state.ResumeTiming();
        ratio.TimeIdeal([&] { runtime.Step(); });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state, "ratio_to_empty_frame");
    state.counters["share_of_60hz_frame"] =
        ratio.EngineSeconds() / static_cast<double>(state.iterations()) / kFrameSeconds;
    Engine::Log::SetEnabled(true);
}
BENCHMARK(BuildDollAndCopy)->UseManualTime()->Unit(benchmark::kMillisecond);

void LevelWithFourClientCopies(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    Ratio ratio;
    for (auto _ : state) {
        Level level;
        Engine::GameObject* doll = StageDoll();
        Glimmora::StepsManager* steps = Glimmora::StepsManager::instance.Get();
        if (!doll || !steps) {
            state.SkipWithError("the level has no doll");
            break;
        }
        // A dirty level: every body layer of the stage doll holds a picture before the clients copy it.
        steps->GetComponent<Glimmora::BodyTextureHandler>()->SetDirty(
            Engine::Resources::Load<Engine::TextureAsset>("Textures/Body/Dirty Body 1"));
        level.app.Tick();
        const double before = ResidentBytes();
        std::vector<Engine::GameObject*> copies;
        ratio.TimeEngine([&] {
            for (int i = 0; i < kClientCopies; ++i) {
                Engine::GameObject* client = Engine::GameObject::Create("Client");
                auto* script = client->AddComponent<Glimmora::Client>();
                script->dollSkinTone = Engine::Resources::Load<Engine::MaterialAsset>("Materials/Skin/Skin Tone 3");
                Engine::GameObject* copy = Engine::Instantiate(doll, client->GetTransform());
                copy->GetComponent<Glimmora::QuickSetSkinTone>()->InitializeDoll(*script);
                copies.push_back(copy);
            }
            if (Glimmora::GameManager* game = Glimmora::GameManager::instance.Get()) game->InvokeComponentDeleter();
            level.app.Tick();
        });
        ratio.TimeIdeal([&] { level.app.Tick(); });
        const double after = ResidentBytes();
        int shared = 0, layers = 0;
        const auto original = doll->GetComponentsInChildren<Engine::PaintableTexture>(true);
        for (Engine::GameObject* copy : copies) {
            const auto own = copy->GetComponentsInChildren<Engine::PaintableTexture>(true);
            for (size_t i = 0; i < own.size() && i < original.size(); ++i) {
                if (!own[i]->Painting() || !original[i]->Painting()) continue;
                ++layers;
                if (own[i]->Painting()->SharesPixelsWith(*original[i]->Painting())) ++shared;
            }
        }
        state.SetIterationTime(ratio.LastEngineSeconds());
        state.counters["level_resident_mib"] = after / kMiB;
        state.counters["four_copies_mib"] = (after - before) / kMiB;
        state.counters["copy_layers_sharing_pictures"] = layers > 0 ? static_cast<double>(shared) / layers : 0.0;
        if (after / kMiB > kLevelBudgetMiB) state.SkipWithError("the level's resident memory is over 64 MiB");
    }
    ratio.Report(state, "copies_ratio_to_empty_frame");
    Engine::Log::SetEnabled(true);
}
BENCHMARK(LevelWithFourClientCopies)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
