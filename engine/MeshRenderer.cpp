/*
 * Looks the mesh up on every call; null without a filter or mesh.
 */
#include "engine/MeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/MeshFilter.h"

namespace Engine {

Mesh* MeshRenderer::DrawnMesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->GetSharedMesh() : nullptr;
}

}  // namespace Engine
