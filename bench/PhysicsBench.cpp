// Rays against a 5,000-triangle mesh collider, against the ideal of a full scan of its triangles.
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshCollider.h"
#include "engine/Physics.h"
#include "engine/Primitives.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

using namespace Engine;

namespace {

using Clock = std::chrono::steady_clock;

/// The plain loop every query could fall back on: every triangle, every time.
bool FullScan(const std::vector<Vector3>& world, const std::vector<int>& tris, const Ray& ray, float& nearest) {
    bool found = false;
    nearest = Physics::kInfinity;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const Vector3& a = world[static_cast<size_t>(tris[t])];
        const Vector3 e1 = world[static_cast<size_t>(tris[t + 1])] - a;
        const Vector3 e2 = world[static_cast<size_t>(tris[t + 2])] - a;
        const Vector3 p = glm::cross(ray.direction, e2);
        const float det = glm::dot(e1, p);
        if (det <= 1e-12f) continue;
        const float inv = 1.0f / det;
        const Vector3 s = ray.origin - a;
        const float u = glm::dot(s, p) * inv;
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 q = glm::cross(s, e1);
        const float v = glm::dot(ray.direction, q) * inv;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float d = glm::dot(e2, q) * inv;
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
        if (glm::length(from) < 1e-3f) from = Vectors::Back;
        from = glm::normalize(from) * 4.0f + Vector3(0.2f, 1.0f, 0.0f);
        const Vector3 to = Vector3(0.2f, 1.0f, 0.0f) + Vector3(unit(random), unit(random), unit(random)) * 0.7f;
        rays.emplace_back(from, to - from);
    }
    std::vector<Vector3> world;
    const Matrix4x4 m = doll->GetTransform()->LocalToWorldMatrix();
    for (const Vector3& v : mesh->Vertices()) world.push_back(TransformPoint(m, v));
    const std::vector<int> tris = mesh->Triangles();

    auto timePerRay = [&](auto&& cast) {
        double best = 1e30;
        for (int round = 0; round < 5; ++round) {
            const auto start = Clock::now();
            for (const Ray& ray : rays) cast(ray);
            best = std::min(best, std::chrono::duration<double, std::nano>(Clock::now() - start).count() / rays.size());
        }
        return best;
    };
    int agree = 0;
    for (const Ray& ray : rays) {
        float nearest = 0.0f;
        RaycastHit hit;
        const bool scanned = FullScan(world, tris, ray, nearest);
        const bool cast = Physics::Raycast(ray, hit);
        agree += scanned == cast && (!cast || std::abs(hit.distance - nearest) < 1e-3f) ? 1 : 0;
    }
    const double ideal = timePerRay([&](const Ray& ray) {
        float nearest = 0.0f;
        benchmark::DoNotOptimize(FullScan(world, tris, ray, nearest));
    });
    size_t i = 0;
    for (auto _ : state) {
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(rays[i++ % rays.size()], hit));
    }
    const double actual = timePerRay([&](const Ray& ray) {
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(ray, hit));
    });
    state.counters["triangles"] = static_cast<double>(mesh->TriangleCount());
    state.counters["full_scan_ns"] = ideal;
    state.counters["raycast_ns"] = actual;
    state.counters["ratio_to_full_scan"] = actual / ideal;
    state.counters["agreeing_rays"] = static_cast<double>(agree) / static_cast<double>(rays.size());
}
BENCHMARK(RaycastMeshCollider);

}  // namespace
