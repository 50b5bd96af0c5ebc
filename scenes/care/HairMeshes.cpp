#include "scenes/care/HairMeshes.h"

#include "engine/Mesh.h"
#include "engine/Runtime.h"
#include "scenes/DollMeshes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace Glimmora::Scenes {

namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr int kColumns = 28;
constexpr int kCapRows = 12;
constexpr int kHangRows = 8;
constexpr float kLift = 0.03f;        // the hair stands off the scalp, over any wig
constexpr float kFaceEdge = 0.6f;     // the cap ends here over the forehead (t from the chin)
constexpr float kSideEdge = 0.38f;    // and here at the sides and the back
constexpr float kFrizz = 0.045f;      // how far a tuft stands out

class Meshes : public Engine::EngineService {
public:
    explicit Meshes(Engine::Runtime&) {}
    std::map<std::string, Engine::Ref<Engine::Mesh>> byKey;
};

template <class Make>
Engine::Mesh* Shared(const std::string& key, Make make) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Engine::Ref<Engine::Mesh>& slot = runtime.Service<Meshes>().byKey[key];
    if (!slot) {
        auto* mesh = runtime.CreateOwned<Engine::Mesh>();
        mesh->SetName(key);
        make(*mesh);
        mesh->RecalculateBounds();
        slot = mesh;
    }
    return slot.Get();
}

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// How far from the face a column is: 0 at the middle of the face, 1 at the back.
float FromFront(float u) { return std::abs(u - 0.5f) * 2.0f; }

/// Where the cap ends on a column (t from the chin).
float CapEdge(float u) { return kFaceEdge + (kSideEdge - kFaceEdge) * Smooth(0.17f, 0.28f, FromFront(u)); }

struct Grid {
    std::vector<Vector3> points;  // rows from the ends (0) up to the crown, kColumns + 1 each
    std::vector<Vector3> outward;
    std::vector<float> band;      // 0 at the crown, 1 at the ends
    int rows = 0;
};

Grid HairGrid(float length) {
    Grid grid;
    grid.rows = kHangRows + kCapRows + 1;
    grid.points.resize(static_cast<size_t>(grid.rows * (kColumns + 1)));
    grid.outward = grid.points;
    grid.band.resize(grid.points.size());
    for (int c = 0; c <= kColumns; ++c) {
        const float u = static_cast<float>(c) / static_cast<float>(kColumns);
        const float edge = CapEdge(u);
        // The hair hangs at the sides and the back only; over the face it ends at the forehead.
        const float hang = length * Smooth(0.2f, 0.34f, FromFront(u));
        Vector3 edgePoint{};
        Vector3 edgeNormal{};
        HairMeshes::ScalpPoint(u, edge, edgePoint, edgeNormal);
        Vector3 side = edgePoint - HairMeshes::HeadCentre();
        side.y = 0.0f;
        side = glm::length(side) > 1e-5f ? glm::normalize(side) : Vector3(0.0f, 0.0f, -1.0f);
        for (int r = 0; r < grid.rows; ++r) {
            Vector3 p{};
            Vector3 n{};
            float band = 0.0f;
            if (r < kHangRows) {
                const float k = 1.0f - static_cast<float>(r) / static_cast<float>(kHangRows);  // 1 at the ends
                const float down = hang * k;
                p = edgePoint + Vector3(0.0f, -down, 0.0f) + side * (0.3f * down);
                n = side;
                band = 0.6f + 0.4f * k;
            } else {
                const float k = static_cast<float>(r - kHangRows) / static_cast<float>(kCapRows);  // 1 at the crown
                const float t = edge + (1.0f - edge) * k;
                HairMeshes::ScalpPoint(u, std::min(t, 0.999f), p, n);
                band = 0.6f * (1.0f - k);
            }
            const size_t i = static_cast<size_t>(r * (kColumns + 1) + c);
            grid.points[i] = p;
            grid.outward[i] = n;
            grid.band[i] = band;
        }
    }
    return grid;
}

void Fill(Engine::Mesh& mesh, const Grid& grid) {
    std::vector<Vector2> uv;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c <= kColumns; ++c)
            uv.emplace_back(static_cast<float>(c) / static_cast<float>(kColumns),
                            static_cast<float>(r) / static_cast<float>(grid.rows - 1));
    std::vector<int> triangles;
    for (int r = 0; r + 1 < grid.rows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int a = r * (kColumns + 1) + c;
            const int b = a + 1;
            const int d = a + kColumns + 1;
            const int e = d + 1;
            // Both sides: the inside of the hair behind her shows past the face and shoulders, and rays (a brush's)
            // meet only the side a triangle faces.
            triangles.insert(triangles.end(), {a, d, b, b, d, e, a, b, d, b, e, d});
        }
    mesh.SetVertices(grid.points);
    mesh.SetUVs(std::move(uv));
    mesh.SetTriangles(std::move(triangles));
    // Two-sided triangles share their vertices, so the normals come from the hair's outward directions.
    std::vector<Vector3> normals;
    for (const Vector3& out : grid.outward)
        normals.push_back(glm::length(out) > 1e-6f ? glm::normalize(out) : Vector3(0.0f, 1.0f, 0.0f));
    mesh.SetNormals(std::move(normals));
}

}  // namespace

Vector3 HairMeshes::HeadCentre() { return {0.0f, 0.13f, 0.005f}; }

void HairMeshes::ScalpPoint(float u, float t, Vector3& point, Vector3& normal) {
    DollMeshes::HeadSurface(u, t, point, normal);
    point += normal * kLift;
}

Engine::Mesh* HairMeshes::FullHair(float length) {
    return Shared(fmt::format("Care Hair {:.2f}", length), [length](Engine::Mesh& mesh) { Fill(mesh, HairGrid(length)); });
}

Engine::Mesh* HairMeshes::FrizzyHair(float length, int bands) {
    return Shared(fmt::format("Care Frizzy Hair {:.2f} {}", length, bands), [length, bands](Engine::Mesh& mesh) {
        const Grid grid = HairGrid(length);
        Fill(mesh, grid);
        for (int side = 0; side < 2; ++side) {
            for (int b = 0; b < bands; ++b) {
                std::vector<Vector3> deltas(grid.points.size(), Vector3(0.0f));
                for (size_t i = 0; i < grid.points.size(); ++i) {
                    const bool right = grid.points[i].x >= 0.0f;
                    if (right != (side == 0)) continue;
                    const int vertexBand = std::min(bands - 1, static_cast<int>(grid.band[i] * static_cast<float>(bands)));
                    if (vertexBand != b) continue;
                    // Tufts: every other vertex of a row stands out, alternating row by row, so the hair bristles.
                    const int r = static_cast<int>(i) / (kColumns + 1);
                    const int c = static_cast<int>(i) % (kColumns + 1);
                    const float tuft = ((r + c) % 2 == 0) ? 1.0f : 0.35f;
                    const float wave = 0.75f + 0.25f * std::sin(static_cast<float>(c) * 1.7f + static_cast<float>(r));
                    deltas[i] = grid.outward[i] * (kFrizz * tuft * wave) + Vector3(0.0f, 0.01f * tuft, 0.0f);
                }
                mesh.AddBlendShapeFrame(fmt::format("Frizz {} {}", side == 0 ? "Right" : "Left", b), 100.0f,
                                        std::move(deltas));
            }
        }
    });
}

namespace {

/// The grid vertex nearest a texture coordinate. The grids are plain numbers, the same in every runtime: kept for
/// the run so a mask of many texels builds one grid.
size_t NearestVertex(float length, const Vector2& uv, const Grid*& grid) {
    static std::map<float, Grid> grids;
    // A mask asks for every texel of one length in turn: the last grid is kept at hand (map nodes stay put).
    static const Grid* lastGrid = nullptr;
    static float lastLength = 0.0f;
    if (!lastGrid || lastLength != length) {
        auto found = grids.find(length);
        if (found == grids.end()) found = grids.emplace(length, HairGrid(length)).first;
        lastGrid = &found->second;
        lastLength = length;
    }
    grid = lastGrid;
    const int c = std::clamp(static_cast<int>(std::lround(uv.x * static_cast<float>(kColumns))), 0, kColumns);
    const int r = std::clamp(static_cast<int>(std::lround(uv.y * static_cast<float>(grid->rows - 1))), 0, grid->rows - 1);
    return static_cast<size_t>(r * (kColumns + 1) + c);
}

}  // namespace

HairMeshes::SurfacePoint HairMeshes::SurfaceAt(float length, const Vector2& uv) {
    const Grid* grid = nullptr;
    const size_t i = NearestVertex(length, uv, grid);
    return {grid->points[i], grid->outward[i]};
}

Engine::Mesh* HairMeshes::Strand(float length) {
    return Shared(fmt::format("Care Strand {:.3f}", length), [length](Engine::Mesh& mesh) {
        // A thin three-sided spike, wider at its root, with a kink half way so it reads as a stray lock.
        constexpr int kSides = 3;
        constexpr float kRoot = 0.008f;
        std::vector<Vector3> points;
        const float heights[] = {0.0f, 0.5f, 1.0f};
        const float widths[] = {1.0f, 0.7f, 0.05f};
        const float kinks[] = {0.0f, 0.012f, -0.004f};
        for (int ring = 0; ring < 3; ++ring)
            for (int s = 0; s < kSides; ++s) {
                const float a = 6.2831853f * static_cast<float>(s) / static_cast<float>(kSides);
                points.emplace_back(std::cos(a) * kRoot * widths[ring] + kinks[ring], heights[ring] * length,
                                    std::sin(a) * kRoot * widths[ring]);
            }
        std::vector<int> triangles;
        for (int ring = 0; ring < 2; ++ring)
            for (int s = 0; s < kSides; ++s) {
                const int a = ring * kSides + s;
                const int b = ring * kSides + (s + 1) % kSides;
                triangles.insert(triangles.end(), {a, a + kSides, b, b, a + kSides, b + kSides});
            }
        std::vector<Vector2> uv(points.size(), Vector2(0.5f));
        mesh.SetVertices(std::move(points));
        mesh.SetUVs(std::move(uv));
        mesh.SetTriangles(std::move(triangles));
        mesh.RecalculateNormals();
    });
}

}  // namespace Glimmora::Scenes
