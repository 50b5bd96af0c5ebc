#pragma once
// Draws its own mesh posed by blend-shape weights (0..100 each). Bones are not simulated: the mesh follows
// this object's transform.
#include "engine/Renderer.h"

#include <vector>

namespace Engine {

class SkinnedMeshRenderer : public Renderer {
public:
    Mesh* GetSharedMesh() const { return sharedMesh.Get(); }
    /// Sets the mesh; weights of shapes it lacks are dropped.
    void SetSharedMesh(Mesh* mesh);

    /// Number of blend shapes of the mesh.
    int BlendShapeCount() const;
    /// A shape's weight, 0 for an unknown index.
    float GetBlendShapeWeight(int index) const;
    /// Sets a shape's weight, kept within 0..100; an unknown index is ignored.
    void SetBlendShapeWeight(int index, float weight);
    /// Copies the mesh as posed now into `into` (positions and normals; triangles and texture coordinates).
    void BakeMesh(Mesh& into) const;

    Mesh* DrawnMesh() const override { return sharedMesh.Get(); }
    const std::vector<Vector3>& PosedVertices() const override;
    const std::vector<Vector3>& PosedNormals() const override;
    /// Changes whenever the posed shape may have changed (mesh edited, weights set).
    uint64_t PoseVersion() const override;

private:
    void RefreshPose() const;

    Ref<Mesh> sharedMesh;
    std::vector<float> weights;
    uint64_t weightsVersion = 1;
    mutable std::vector<Vector3> posedVertices;
    mutable std::vector<Vector3> posedNormals;
    mutable uint64_t posedFor = 0;
    mutable ObjectId posedMesh;
};

}  // namespace Engine
