// 10,000 running tweens per frame against the same writes done directly.
#include "bench/Ratio.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Engine;
using GlimmoraBench::Ratio;

constexpr int kTweens = 10000;
constexpr double kFrame = 1.0 / 60.0;

void RunningTweens(benchmark::State& state) {
    RuntimeOptions options;
    options.clock = std::make_shared<ManualClock>();
    options.randomSeed = 1;
    Runtime runtime(options);
    runtime.Scenes().Register("Bench", [] {});
    runtime.Scenes().LoadImmediately("Bench");

    const Vector3 from{0.0f, 0.0f, 0.0f};
    const Vector3 to{1.0f, 2.0f, 3.0f};
    std::vector<Transform*> direct;
    for (int i = 0; i < kTweens; ++i) {
        Tweens::LocalMove(GameObject::Create("Tweened")->GetTransform(), to, 1.0f).SetLoops(-1, LoopType::Yoyo);
        direct.push_back(GameObject::Create("Direct")->GetTransform());
    }
    runtime.Step(kFrame);  // every tween has started

    Ratio ratio;
    double elapsed = 0.0;
    for (auto _ : state) {
        // The engine: a whole frame whose work is the tweens.
        ratio.TimeEngine([&] { runtime.Step(kFrame); });
        // The ideal: the same eased value written to as many transforms, with nothing around it.
        elapsed += kFrame;
        ratio.TimeIdeal([&] {
            float progress = EaseAt(Ease::OutQuad, static_cast<float>(elapsed - std::floor(elapsed)));
            for (Transform* t : direct) t->SetLocalPosition(from + (to - from) * progress);
            benchmark::ClobberMemory();
        });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state);
}
BENCHMARK(RunningTweens)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
