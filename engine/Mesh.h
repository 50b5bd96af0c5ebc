#pragma once
// Triangle meshes: vertices, normals, texture coordinates, sub-meshes (one per material slot) and blend shapes.
// A mesh is an engine object shared by the renderers and colliders that show it; readers cache derived data
// (posed vertices, ray-query trees) against Version().
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ray.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An axis-aligned box.
struct Bounds {
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 extents{0.0f, 0.0f, 0.0f};  // half the size

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    /// Grows the box to hold `point`.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    /// Distance along the ray to where it enters the box (0 when it starts inside); false when it misses.
    bool IntersectRay(const Ray& ray, float& distance) const;
    /// The box holding this one after `matrix` moved, turned and scaled it.
    Bounds Transformed(const Matrix4x4& matrix) const;
};

/// One blend shape: per-vertex offsets reached at `frameWeight` (weights run 0..100).
struct BlendShape {
    std::string name;
    float frameWeight = 100.0f;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;  // empty when the shape leaves normals alone
};

class Mesh : public Object {
public:
    Mesh() = default;
    Mesh(const Mesh& other) = default;

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    const std::vector<Vector3>& Vertices() const { return vertices; }
    /// Replaces the positions; normals and texture coordinates of another length are dropped.
    void SetVertices(std::vector<Vector3> positions);
    const std::vector<Vector3>& Normals() const { return normals; }
    void SetNormals(std::vector<Vector3> values);
    const std::vector<Vector2>& Uv() const { return uv; }
    void SetUVs(std::vector<Vector2> values);

    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    /// Sets the number of sub-meshes; new ones are empty, dropped ones lose their triangles.
    void SetSubMeshCount(int count);
    /// Vertex indices of one sub-mesh, three per triangle.
    const std::vector<int>& GetTriangles(int subMesh) const;
    /// Replaces one sub-mesh's triangles; indices outside the vertices are refused with an error line.
    void SetTriangles(std::vector<int> indices, int subMesh = 0);
    /// The triangles of every sub-mesh, in sub-mesh order (the numbering of triangle indices in ray hits).
    std::vector<int> Triangles() const;
    /// Replaces all sub-meshes by one holding these triangles.
    void SetAllTriangles(std::vector<int> indices);
    int TriangleCount() const;
    /// Index of the first triangle of a sub-mesh in Triangles() / 3.
    int FirstTriangleOf(int subMesh) const;

    int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    /// Adds a shape; `deltaVertices` must have one entry per vertex (else an error line and nothing added).
    void AddBlendShapeFrame(std::string shapeName, float frameWeight, std::vector<Vector3> deltaVertices,
                            std::vector<Vector3> deltaNormals = {});
    const BlendShape& GetBlendShape(int index) const { return blendShapes.at(static_cast<size_t>(index)); }
    std::string GetBlendShapeName(int index) const;
    /// The shape's index by name, or -1.
    int GetBlendShapeIndex(std::string_view shapeName) const;
    void ClearBlendShapes();

    /// Positions with blend-shape `weights` (0..100 each, missing ones 0) applied.
    void PoseVertices(std::span<const float> weights, std::vector<Vector3>& out) const;
    /// Normals with blend-shape `weights` applied (renormalised).
    void PoseNormals(std::span<const float> weights, std::vector<Vector3>& out) const;

    /// Smooth normals from the triangles (vertices shared by index only).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds; }
    void Clear();

    /// True when every triangle index names a vertex.
    bool IndicesValid() const { return indicesValid; }
    /// Bumped on every change; caches of posed vertices and query trees are keyed by it.
    uint64_t Version() const { return version; }

private:
    void Changed();

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::vector<int>> subMeshes{std::vector<int>{}};
    std::vector<BlendShape> blendShapes;
    Bounds bounds;
    bool indicesValid = true;
    uint64_t version = 1;
};

}  // namespace Engine
