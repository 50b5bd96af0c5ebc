// 10,000 running tweens per frame against the same writes done directly, measured in the same run.
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RunningTweensAgainstDirectWrites(benchmark::State& state) {
    Log::SetEnabled(false);
    RuntimeOptions options;
    options.dataDirectory = std::filesystem::temp_directory_path() / "glimmora-bench";
    options.clock = std::make_shared<ManualClock>();
    options.randomSeed = 1;
    Runtime runtime(options);
    runtime.Scenes().Register("Bench", [] {});
    runtime.Scenes().LoadImmediately("Bench");

    std::vector<Transform*> tweened;
    std::vector<Transform*> direct;
    for (int i = 0; i < kTweens; ++i) {
        Transform* t = GameObject::Create("Tweened")->GetTransform();
        Tweens::LocalMove(t, {1.0f, 2.0f, 3.0f}, 1.0f).SetLoops(-1, LoopType::Yoyo);
        tweened.push_back(t);
        direct.push_back(GameObject::Create("Direct")->GetTransform());
    }
    TweenManager& manager = runtime.Service<TweenManager>();
    runtime.deltaTime = kFrame;
    const Vector3 from{0.0f, 0.0f, 0.0f};
    const Vector3 to{1.0f, 2.0f, 3.0f};

    double directSeconds = 0.0;
    double tweenSeconds = 0.0;
    float elapsed = 0.0f;
    for (auto _ : state) {
        // The ideal: the same eased value written to the same number of transforms, with nothing around it.
        elapsed += kFrame;
        auto start = std::chrono::steady_clock::now();
        float progress = EaseAt(Ease::OutQuad, elapsed - static_cast<float>(static_cast<int>(elapsed)));
        for (Transform* t : direct) t->SetLocalPosition(from + (to - from) * progress);
        benchmark::ClobberMemory();
        directSeconds += SecondsSince(start);

        ++runtime.frameCount;  // a new frame, so every tween advances by the frame's time
        start = std::chrono::steady_clock::now();
        manager.Update();
        benchmark::ClobberMemory();
        double seconds = SecondsSince(start);
        tweenSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["tween_us_per_frame"] = tweenSeconds / frames * 1e6;
    state.counters["direct_us_per_frame"] = directSeconds / frames * 1e6;
    state.counters["ratio_to_direct"] = directSeconds > 0.0 ? tweenSeconds / directSeconds : 0.0;
    benchmark::DoNotOptimize(tweened.front()->LocalPosition());
    benchmark::DoNotOptimize(direct.front()->LocalPosition());
}

BENCHMARK(BM_RunningTweensAgainstDirectWrites)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
