#pragma once
// A triangle mesh as a collider. Rays hit its front faces and report the texture coordinate and triangle at
// the hit, on the mesh as posed now: when a SkinnedMeshRenderer on the same object draws this mesh, its
// blend-shape weights apply. Contacts treat the mesh as its convex hull.
#include "engine/Collider.h"

#include <array>
#include <memory>

namespace Engine {

/// One triangle of a mesh collider as posed now, in world space, with its texture coordinates.
struct MeshTriangle {
    std::array<Vector3, 3> corners{};
    std::array<Vector2, 3> uv{};
    int subMesh = 0;  // the sub-mesh (material slot) the triangle belongs to
};

class MeshCollider : public Collider {
public:
    Mesh* GetSharedMesh() const { return sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { sharedMesh = mesh; }
    /// Kept for the game to set; contacts always use the convex hull.
    bool convex = false;

    Bounds GetBounds() const override;
    Vector3 Support(const Vector3& direction) const override;
    Vector3 Centre() const override;
    /// The triangle numbered as in RaycastHit::triangleIndex; false for a number the mesh does not have or a
    /// mesh without texture coordinates.
    bool GetTriangle(int triangleIndex, MeshTriangle& triangle) const;

protected:
    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    struct Tree;
    /// The query tree of the mesh as posed now, rebuilt when the mesh or its pose changed; null without a mesh.
    const Tree* CurrentTree() const;

    Ref<Mesh> sharedMesh;
    mutable std::shared_ptr<const Tree> tree;  // immutable once built, so copies may share it
};

}  // namespace Engine
