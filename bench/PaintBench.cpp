// A brush stamp on a 1024 x 1024 paintable texture plus a read of its change counter, against the ideal of the
// full scan a counter without stamp-by-stamp upkeep would make for every read. The stamps follow strokes as a
// drag lays them down; brushes of 1, 8 and 16 texels' radius show the cost following the brush's area, not the
// texture's.
#include "bench/Ratio.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshCollider.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintSphere.h"
#include "engine/PaintableTexture.h"
#include "engine/Physics.h"
#include "engine/Primitives.h"
#include "engine/Runtime.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

using namespace Engine;
using GlimmoraBench::Ratio;

namespace {

constexpr int kSize = 1024;

/// Texels differing from the reference by more than `limit` in some channel: every texel, every time.
int FullScan(const std::vector<Color32>& picture, const std::vector<Color32>& reference, int limit) {
    int differing = 0;
    for (size_t i = 0; i < picture.size(); ++i) {
        const Color32& a = picture[i];
        const Color32& b = reference[i];
        differing += (std::abs(a.r - b.r) > limit || std::abs(a.g - b.g) > limit || std::abs(a.b - b.b) > limit ||
                      std::abs(a.a - b.a) > limit)
                         ? 1
                         : 0;
    }
    return differing;
}

void StampAndCounterRead(benchmark::State& state) {
    RuntimeOptions options;
    options.dataDirectory = std::filesystem::temp_directory_path() / "glimmora-bench";
    options.clock = std::make_shared<ManualClock>();
    Runtime runtime(options);

    GameObject* face = GameObject::Create("Face");
    Mesh* quad = Primitives::SharedMesh(PrimitiveType::Quad);
    face->AddComponent<MeshFilter>()->SetSharedMesh(quad);
    face->AddComponent<MeshRenderer>()->SetSharedMaterial(runtime.CreateOwned<Material>("Unlit"));
    face->AddComponent<MeshCollider>()->SetSharedMesh(quad);
    face->SetActive(false);
    auto* texture = face->AddComponent<PaintableTexture>();
    texture->width = kSize;
    texture->height = kSize;
    face->SetActive(true);
    auto* counter = face->AddComponent<PaintChangeCounter>();

    auto* brush = GameObject::Create("Brush")->AddComponent<PaintSphere>();
    brush->color = Color::Red();
    // The quad is one unit wide, so the radius in world units is texels / kSize.
    brush->radius = static_cast<float>(state.range(0)) / static_cast<float>(kSize);
    brush->hardness = 0.5f;
    brush->opacity = 0.5f;

    // Stamps as a drag lays them down: along strokes across the quad, half a radius apart.
    std::vector<RaycastHit> hits;
    const float step = brush->radius * 0.5f;
    for (float y = -0.4f; y <= 0.4f; y += 0.1f) {
        for (float x = -0.45f; x <= 0.45f; x += step) {
            RaycastHit hit;
            if (Physics::Raycast(Ray({x, y + 0.05f * std::sin(x * 9.0f), -2.0f}, Vectors::Forward), hit)) hits.push_back(hit);
        }
    }
    // The first stamp gives the picture pixels of its own and the first read counts once; neither is timed.
    brush->HandleHit(hits.front());
    benchmark::DoNotOptimize(counter->Ratio());
    const std::vector<Color32>& reference = texture->StartPicture()->RawPixels();
    const int limit = static_cast<int>(counter->threshold * 255.0f);

    Ratio ratio;
    size_t next = 0;
    float ratioRead = 0.0f;
    int scanned = 0;
    for (auto _ : state) {
        const RaycastHit& hit = hits[next];
        next = (next + 1) % hits.size();
        ratio.TimeEngine([&] {
            brush->HandleHit(hit);
            ratioRead = counter->Ratio();
            benchmark::DoNotOptimize(ratioRead);
        });
        ratio.TimeIdeal([&] {
            scanned = FullScan(texture->Painting()->RawPixels(), reference, limit);
            benchmark::DoNotOptimize(scanned);
        });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state, "ratio_to_full_scan");
    state.counters["texels"] = static_cast<double>(kSize) * kSize;
    state.counters["brush_radius_texels"] = static_cast<double>(state.range(0));
    state.counters["counts_agree"] =
        counter->DifferingCount() == FullScan(texture->Painting()->RawPixels(), reference, limit) ? 1.0 : 0.0;
}
BENCHMARK(StampAndCounterRead)->Arg(1)->Arg(8)->Arg(16)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A make-up item's picture scaled to the head's layer (256 x 256 to 512 x 512), the source changed before each
// copy so every one is scaled afresh, against the ideal of copying the finished 512 x 512 picture.
void ScaledCopy(benchmark::State& state) {
    Texture2D source(256, 256);
    uint32_t noise = 7u;
    for (Color32& texel : source.EditPixels()) {
        noise = noise * 1664525u + 1013904223u;
        texel = {static_cast<uint8_t>(noise >> 24), static_cast<uint8_t>(noise >> 16), static_cast<uint8_t>(noise >> 8),
                 static_cast<uint8_t>(noise >> 4)};
    }
    Texture2D copy(512, 512);
    std::vector<Color32> plain(512 * 512);
    Ratio ratio;
    for (auto _ : state) {
        source.Apply();
        ratio.TimeEngine([&] {
            copy.CopyScaled(source);
            benchmark::DoNotOptimize(copy.RawPixels().data());
        });
        ratio.TimeIdeal([&] {
            std::copy(copy.RawPixels().begin(), copy.RawPixels().end(), plain.begin());
            benchmark::DoNotOptimize(plain.data());
        });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state, "ratio_to_plain_copy");
}
BENCHMARK(ScaledCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
