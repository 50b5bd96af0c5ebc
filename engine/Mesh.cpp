/*
 * Holds the box arithmetic and the editable triangle mesh that renderers and colliders read.
 * Setters check their input, store it, and finish in Changed, which gives the mesh a new version
 * and rechecks its triangle indices against the vertex count. Refused input is logged and returns
 * before that point. Vertices come first, because normals, texture coordinates, triangles and
 * blend shapes are all checked against their number. The posing methods write into a caller's
 * buffer and leave the mesh as it is.
 */
#include "engine/Mesh.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {
// One counter for every mesh, so a cache keyed by version never confuses two meshes' states.
uint64_t meshVersionCounter = 1;
// GetTriangles returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<int> kNoTriangles;
}  // namespace

// ---- bounds ------------------------------------------------------------------------------------------

void Bounds::Encapsulate(const Vector3& point) {
    // A default Bounds is a point at the origin, so growing one keeps the origin inside: adding
    // (2, 2, 2) gives 0..2, not a box around that point alone.
    Vector3 min = glm::min(Min(), point);
    Vector3 max = glm::max(Max(), point);
    *this = FromMinMax(min, max);
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vector3& point) const {
    // Points on a face count as inside.
    Vector3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 d = glm::abs(other.center - center);
    // Boxes overlap when their centres are no farther apart on each axis than the two half sizes
    // together; touching counts.
    Vector3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    Vector3 min = Min();
    Vector3 max = Max();
    // Each axis narrows the interval [enter, exit] in which the ray is between that pair of faces.
    // Starting at 0 rejects boxes behind the origin and yields 0 for a ray starting inside.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis];
        float d = ray.direction[axis];
        // A ray parallel to these faces would divide by almost zero. Its origin alone decides:
        // outside the pair it misses, between them the axis sets no limit.
        if (std::fabs(d) < 1e-12f) {
            if (o < min[axis] || o > max[axis]) return false;
            continue;
        }
        float inv = 1.0f / d;
        float t0 = (min[axis] - o) * inv;
        float t1 = (max[axis] - o) * inv;
        // A negative direction reaches the max face first. With origin 5, direction -1 and faces
        // -1 and 1, the raw values 6 and 4 are swapped to 4 and 6.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    distance = enter;
    return true;
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    Vector3 c = TransformPoint(m, center);
    Vector3 e{0.0f};
    // Absolute matrix entries give the farthest reach of any corner on each axis; translation is
    // carried by the centre alone. Half sizes of 0.5 turned by 45 degrees about one axis reach
    // 0.707 on the other two. The matrix is indexed column first.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) e[row] += std::fabs(m[col][row]) * extents[col];
    return {c, e};
}

// ---- mesh --------------------------------------------------------------------------------------------

void Mesh::Changed() {
    // Incrementing before assigning gives the first changed mesh version 2, as 1 is what every new
    // mesh starts with. A copied mesh keeps its source's version until one of them changes.
    version = ++meshVersionCounter;
    const int count = VertexCount();
    // All indices are scanned again because a shorter vertex list can invalidate triangles
    // accepted earlier. This makes each successful setter cost time in proportion to the index
    // count.
    indicesValid = std::all_of(subMeshes.begin(), subMeshes.end(), [count](const std::vector<int>& s) {
        return std::all_of(s.begin(), s.end(), [count](int index) { return index >= 0 && index < count; });
    });
}

void Mesh::SetVertices(std::vector<Vector3> positions) {
    vertices = std::move(positions);
    // Triangles are kept, unlike these two lists: going from 8 vertices to 4 leaves an index 7 in
    // place and IndicesValid() false until the triangles are replaced.
    if (normals.size() != vertices.size()) normals.clear();
    if (uv.size() != vertices.size()) uv.clear();
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> values) {
    // An empty list is accepted and removes the normals.
    if (!values.empty() && values.size() != vertices.size()) {
        Log::Error(fmt::format("Mesh '{}': {} normals for {} vertices were refused", GetName(), values.size(),
                               vertices.size()));
        return;
    }
    normals = std::move(values);
    Changed();
}

void Mesh::SetUVs(std::vector<Vector2> values) {
    if (!values.empty() && values.size() != vertices.size()) {
        Log::Error(fmt::format("Mesh '{}': {} texture coordinates for {} vertices were refused", GetName(),
                               values.size(), vertices.size()));
        return;
    }
    uv = std::move(values);
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    // At least one sub-mesh remains, even for a count of 0 or less.
    subMeshes.resize(static_cast<size_t>(std::max(1, count)));
    Changed();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) return kNoTriangles;
    return subMeshes[static_cast<size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh < 0) {
        Log::Error(fmt::format("Mesh '{}': sub-mesh {} does not exist", GetName(), subMesh));
        return;
    }
    // All checks run before anything is stored, so a refused list leaves the existing triangles
    // and the version alone.
    if (indices.size() % 3 != 0) {
        Log::Error(fmt::format("Mesh '{}': {} indices do not make whole triangles", GetName(), indices.size()));
        return;
    }
    const int count = VertexCount();
    for (int index : indices) {
        if (index < 0 || index >= count) {
            Log::Error(fmt::format("Mesh '{}': triangle index {} is outside the {} vertices", GetName(), index, count));
            return;
        }
    }
    // Naming a sub-mesh past the end creates the ones between: index 3 on a mesh with one sub-mesh
    // adds 1 and 2 empty.
    if (subMesh >= SubMeshCount()) subMeshes.resize(static_cast<size_t>(subMesh) + 1);
    subMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
    Changed();
}

std::vector<int> Mesh::Triangles() const {
    std::vector<int> all;
    for (const auto& s : subMeshes) all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::SetAllTriangles(std::vector<int> indices) {
    subMeshes.assign(1, {});
    SetTriangles(std::move(indices), 0);
}

int Mesh::TriangleCount() const {
    size_t count = 0;
    for (const auto& s : subMeshes) count += s.size() / 3;
    return static_cast<int>(count);
}

int Mesh::FirstTriangleOf(int subMesh) const {
    size_t first = 0;
    // With sub-meshes of 4, 0 and 6 triangles the starts are 0, 4 and 4, so an empty sub-mesh
    // shares its start with the next one. An index past the end gives the total.
    for (int i = 0; i < subMesh && i < SubMeshCount(); ++i) first += subMeshes[static_cast<size_t>(i)].size() / 3;
    return static_cast<int>(first);
}

void Mesh::AddBlendShapeFrame(std::string shapeName, float frameWeight, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals) {
    if (deltaVertices.size() != vertices.size() || (!deltaNormals.empty() && deltaNormals.size() != vertices.size())) {
        Log::Error(fmt::format("Mesh '{}': blend shape '{}' does not match the {} vertices", GetName(), shapeName,
                               vertices.size()));
        return;
    }
    // Lookup by name returns the first match, so a second shape of the same name could not be
    // found.
    if (GetBlendShapeIndex(shapeName) >= 0) {
        Log::Error(fmt::format("Mesh '{}': blend shape '{}' exists already", GetName(), shapeName));
        return;
    }
    BlendShape shape;
    shape.name = std::move(shapeName);
    // Posing divides by this weight, so zero, negative and NaN values fall back to 100.
    shape.frameWeight = frameWeight > 0.0f ? frameWeight : 100.0f;
    shape.deltaVertices = std::move(deltaVertices);
    shape.deltaNormals = std::move(deltaNormals);
    blendShapes.push_back(std::move(shape));
    Changed();
}

std::string Mesh::GetBlendShapeName(int index) const {
    if (index < 0 || index >= BlendShapeCount()) return {};
    return blendShapes[static_cast<size_t>(index)].name;
}

int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

void Mesh::ClearBlendShapes() {
    blendShapes.clear();
    Changed();
}

void Mesh::PoseVertices(std::span<const float> weights, std::vector<Vector3>& out) const {
    out = vertices;
    const size_t shapes = std::min(weights.size(), blendShapes.size());
    for (size_t s = 0; s < shapes; ++s) {
        // A weight of 50 on a shape with frameWeight 100 applies half its offsets. Nothing is
        // clamped here, so 150 extrapolates to one and a half times.
        const float w = weights[s] / blendShapes[s].frameWeight;
        if (w == 0.0f) continue;
        const auto& delta = blendShapes[s].deltaVertices;
        for (size_t i = 0; i < out.size(); ++i) out[i] += delta[i] * w;
    }
}

void Mesh::PoseNormals(std::span<const float> weights, std::vector<Vector3>& out) const {
    out = normals;
    bool moved = false;
    const size_t shapes = std::min(weights.size(), blendShapes.size());
    for (size_t s = 0; s < shapes; ++s) {
        const float w = weights[s] / blendShapes[s].frameWeight;
        const auto& delta = blendShapes[s].deltaNormals;
        // The mesh may have no normals, or the shape no normal offsets; such a shape is passed
        // over.
        if (w == 0.0f || delta.empty() || out.size() != delta.size()) continue;
        for (size_t i = 0; i < out.size(); ++i) out[i] += delta[i] * w;
        moved = true;
    }
    // Without an applied shape the stored normals are returned exactly, not renormalised.
    if (moved)
        for (Vector3& n : out)
            if (float len = glm::length(n); len > 0.0f) n /= len;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices.size(), Vector3{0.0f});
    // With invalid indices no triangle is read, and every normal ends up as Vectors::Up.
    if (IndicesValid()) {
        for (const auto& s : subMeshes) {
            for (size_t t = 0; t + 2 < s.size(); t += 3) {
                const Vector3& a = vertices[static_cast<size_t>(s[t])];
                const Vector3& b = vertices[static_cast<size_t>(s[t + 1])];
                const Vector3& c = vertices[static_cast<size_t>(s[t + 2])];
                Vector3 faceNormal = glm::cross(b - a, c - a);  // area-weighted, towards the front side
                for (int k = 0; k < 3; ++k) sums[static_cast<size_t>(s[t + static_cast<size_t>(k)])] += faceNormal;
            }
        }
    }
    for (Vector3& n : sums) {
        float len = glm::length(n);
        // Vertices used by no triangle, or whose face normals cancel out, have no direction to
        // normalise.
        n = len > 0.0f ? n / len : Vectors::Up;
    }
    normals = std::move(sums);
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: vertices from x = 5 to 7 give
    // centre 6 and half size 1.
    Vector3 min = vertices.front();
    Vector3 max = vertices.front();
    for (const Vector3& v : vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    bounds = Bounds::FromMinMax(min, max);
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    subMeshes.assign(1, {});
    blendShapes.clear();
    bounds = {};
    Changed();
}


}  // namespace Engine
