#pragma once
// Holds the mesh that a MeshRenderer on the same object draws.
#include "engine/Component.h"
#include "engine/Mesh.h"

namespace Engine {

class MeshFilter : public Component {
public:
    Mesh* GetSharedMesh() const { return sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { sharedMesh = mesh; }

private:
    Ref<Mesh> sharedMesh;
};

}  // namespace Engine
