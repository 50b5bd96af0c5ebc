// Rays against a 5,000-triangle mesh collider, against the ideal of a full scan of its triangles.
#include "bench/Ratio.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshCollider.h"
#include "engine/Physics.h"
#include "engine/Primitives.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

using namespace Engine;
using GlimmoraBench::Ratio;

namespace {

/// The plain loop every query could fall back on: every triangle, every time.
bool FullScan(const std::vector<Vector3>& world, const std::vector<int>& tris, const Ray& ray, float& nearest) {
    bool found = false;
    nearest = Physics::kInfinity;
    // Three indices make a triangle; the bound leaves an incomplete last triple unread, and an
    // empty list gives no hit with nearest left at infinity.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const Vector3& a = world[static_cast<size_t>(tris[t])];
        const Vector3 e1 = world[static_cast<size_t>(tris[t + 1])] - a;
        const Vector3 e2 = world[static_cast<size_t>(tris[t + 2])] - a;
        const Vector3 p = glm::cross(ray.direction, e2);
        const float det = glm::dot(e1, p);
        // det is positive only when the ray meets the side that e1 x e2 points out of, so faces
        // turned away, edge-on and degenerate triangles are dropped before the division. With e1
        // (1,0,0) and e2 (0,1,0), a ray along (0,0,-1) gives det 1 and goes on, while one along
        // (0,0,1) gives -1 and is skipped.
        if (det <= 1e-12f) continue;
        const float inv = 1.0f / det;
        const Vector3 s = ray.origin - a;
        const float u = glm::dot(s, p) * inv;
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 q = glm::cross(s, e1);
        const float v = glm::dot(ray.direction, q) * inv;
        // u and v weigh the corners at the ends of e1 and e2, so the point is inside only while
        // their sum stays within 1: 0.7 and 0.5 make 1.2, past the far edge.
        if (v < 0.0f || u + v > 1.0f) continue;
        const float d = glm::dot(e2, q) * inv;
        // Negative distances lie behind the ray's origin. The strict comparison keeps the first of
        // two equally near triangles.
        if (d >= 0.0f && d < nearest) {
            nearest = d;
            found = true;
        }
    }
    return found;
}

void RaycastMeshCollider(benchmark::State& state) {
    RuntimeOptions options;
    options.dataDirectory = std::filesystem::temp_directory_path() / "glimmora-bench";
    options.clock = std::make_shared<ManualClock>();
    Runtime runtime(options);

    auto* mesh = runtime.CreateOwned<Mesh>();
    Primitives::BuildSphere(*mesh, 72, 36);  // 5,040 triangles
    GameObject* doll = GameObject::Create("Doll");
    doll->GetTransform()->SetPosition({0.2f, 1.0f, 0.0f});
    doll->GetTransform()->SetLocalScale({1.0f, 1.6f, 1.0f});
    doll->AddComponent<MeshCollider>()->SetSharedMesh(mesh);

    // Rays from all round towards points near the middle: most hit, some pass by.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<Ray> rays;
    for (int i = 0; i < 512; ++i) {
        Vector3 from{unit(random), unit(random), unit(random)};
        // A vector this short has no dependable direction to normalize, so a fixed one replaces
        // it.
        if (glm::length(from) < 1e-3f) from = Vectors::Back;
        from = glm::normalize(from) * 4.0f + Vector3(0.2f, 1.0f, 0.0f);
        const Vector3 to = Vector3(0.2f, 1.0f, 0.0f) + Vector3(unit(random), unit(random), unit(random)) * 0.7f;
        rays.emplace_back(from, to - from);
    }
    std::vector<Vector3> world;
    const Matrix4x4 m = doll->GetTransform()->LocalToWorldMatrix();
    // Vertices go to world space once, before timing, so the scan pays only for intersection tests
    // and its distances can be compared with the raycast's.
    for (const Vector3& v : mesh->Vertices()) world.push_back(TransformPoint(m, v));
    const std::vector<int> tris = mesh->Triangles();

    int agree = 0;
    for (const Ray& ray : rays) {
        float nearest = 0.0f;
        RaycastHit hit;
        const bool scanned = FullScan(world, tris, ray, nearest);
        const bool cast = Physics::Raycast(ray, hit);
        // A ray agrees when both methods miss, or when both hit at distances less than 0.001
        // apart; this pass runs untimed.
        agree += scanned == cast && (!cast || std::abs(hit.distance - nearest) < 1e-3f) ? 1 : 0;
    }
    // Each iteration casts one batch of rays both ways, interleaved.
    constexpr size_t kBatch = 32;
    Ratio ratio;
    size_t next = 0;
    for (auto _ : state) {
        const size_t first = next;
        // 512 rays in batches of 32 make 16 different batches before the start wraps to ray 0.
        // Both sides index from first, not next, so they cast the same rays.
        next = (next + kBatch) % rays.size();
        ratio.TimeEngine([&] {
            for (size_t k = 0; k < kBatch; ++k) {
                RaycastHit hit;
                benchmark::DoNotOptimize(Physics::Raycast(rays[(first + k) % rays.size()], hit));
            }
        });
        ratio.TimeIdeal([&] {
            for (size_t k = 0; k < kBatch; ++k) {
                float nearest = 0.0f;
                benchmark::DoNotOptimize(FullScan(world, tris, rays[(first + k) % rays.size()], nearest));
            }
        });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state, "ratio_to_full_scan");
    state.counters["rays_per_iteration"] = static_cast<double>(kBatch);
    state.counters["triangles"] = static_cast<double>(mesh->TriangleCount());
    // A value of 1.0 means the two methods agreed on all the rays.
    state.counters["agreeing_rays"] = static_cast<double>(agree) / static_cast<double>(rays.size());
}
BENCHMARK(RaycastMeshCollider)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
