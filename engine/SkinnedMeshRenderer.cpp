/*
 * Holds blend-shape weights beside a shared mesh and caches the vertices and normals they produce.
 * Setting the mesh or a weight takes a new version number and poses nothing; the arrays are
 * rebuilt on the next read, when RefreshPose finds that the version or the mesh differs.
 */
#include "engine/SkinnedMeshRenderer.h"

#include "engine/Log.h"

#include <algorithm>

namespace Engine {
namespace {
// Shared by all renderers and raised before use, so the first number given out is 2 and differs
// from the initial `weightsVersion` of 1.
uint64_t weightsCounter = 1;
}

void SkinnedMeshRenderer::SetSharedMesh(Mesh* mesh) {
    sharedMesh = mesh;
    // Weights carry over by index: going from 3 shapes to 5 keeps the three and adds two zeros; no
    // mesh empties the list.
    weights.resize(mesh ? static_cast<size_t>(mesh->BlendShapeCount()) : 0, 0.0f);
    weightsVersion = ++weightsCounter;
}

int SkinnedMeshRenderer::BlendShapeCount() const {
    Mesh* mesh = sharedMesh.Get();
    return mesh ? mesh->BlendShapeCount() : 0;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= weights.size()) return 0.0f;
    return weights[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) {
        Log::Warning(fmt::format("SkinnedMeshRenderer '{}': no blend shape {} (the mesh has {})", GetName(), index,
                                 BlendShapeCount()));
        return;
    }
    // The mesh may have gained shapes since it was set, so the list catches up before the write.
    if (weights.size() < static_cast<size_t>(BlendShapeCount())) weights.resize(static_cast<size_t>(BlendShapeCount()), 0.0f);
    weights[static_cast<size_t>(index)] = std::clamp(weight, 0.0f, 100.0f);
    weightsVersion = ++weightsCounter;
}

uint64_t SkinnedMeshRenderer::PoseVersion() const {
    Mesh* mesh = sharedMesh.Get();
    // Both counters only grow, so their sum changes whenever either does (caches also key on the mesh's id).
    return mesh ? mesh->Version() + weightsVersion : weightsVersion;
}

void SkinnedMeshRenderer::RefreshPose() const {
    Mesh* mesh = sharedMesh.Get();
    const uint64_t key = PoseVersion();
    if (!mesh) {
        posedVertices.clear();
        posedNormals.clear();
        return;
    }
    // The sum alone can match for two meshes (5 + 2 and 4 + 3), so the id is compared too.
    if (posedFor == key && posedMesh == mesh->Id()) return;
    mesh->PoseVertices(weights, posedVertices);
    mesh->PoseNormals(weights, posedNormals);
    posedFor = key;
    posedMesh = mesh->Id();
}

const std::vector<Vector3>& SkinnedMeshRenderer::PosedVertices() const {
    RefreshPose();
    return posedVertices;
}

const std::vector<Vector3>& SkinnedMeshRenderer::PosedNormals() const {
    RefreshPose();
    return posedNormals;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& into) const {
    Mesh* mesh = sharedMesh.Get();
    // Cleared before the check, so without a shared mesh `into` ends up empty.
    into.Clear();
    if (!mesh) return;
    into.SetVertices(PosedVertices());
    into.SetNormals(PosedNormals());
    into.SetUVs(mesh->Uv());
    into.SetSubMeshCount(mesh->SubMeshCount());
    for (int s = 0; s < mesh->SubMeshCount(); ++s) into.SetTriangles(mesh->GetTriangles(s), s);
}

}  // namespace Engine
