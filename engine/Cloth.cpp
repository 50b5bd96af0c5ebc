/*
 * Keeps coefficients for a mesh whose vertex count may change: the list is stored as last set and
 * fitted to the present count when read. Count and positions come from the SkinnedMeshRenderer on
 * the same object, looked up on each call.
 */
#include "engine/Cloth.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SkinnedMeshRenderer.h"

namespace Engine {

int Cloth::VertexCount() const {
    auto* skin = GetComponent<SkinnedMeshRenderer>();
    Mesh* mesh = skin ? skin->GetSharedMesh() : nullptr;
    return mesh ? mesh->VertexCount() : 0;
}

std::vector<Vector3> Cloth::Vertices() const {
    auto* skin = GetComponent<SkinnedMeshRenderer>();
    return skin ? skin->PosedVertices() : std::vector<Vector3>{};
}

std::vector<ClothSkinningCoefficient> Cloth::Coefficients() const {
    // Only the copy is resized: with 4 stored and 3 vertices now, 3 are returned and all 4 stay
    // stored.
    std::vector<ClothSkinningCoefficient> list = coefficients;
    list.resize(static_cast<size_t>(VertexCount()));
    return list;
}

void Cloth::SetCoefficients(std::span<const ClothSkinningCoefficient> values) {
    // Without a mesh the count is 0, so only an empty list is accepted.
    if (values.size() != static_cast<size_t>(VertexCount())) {
        Log::Warning(fmt::format("Cloth '{}': {} coefficients for {} vertices were refused", GetName(), values.size(),
                                 VertexCount()));
        return;
    }
    coefficients.assign(values.begin(), values.end());
}

}  // namespace Engine
