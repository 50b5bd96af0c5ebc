#pragma once
// Draws the mesh of the MeshFilter on the same object.
#include "engine/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    Mesh* DrawnMesh() const override;
};

}  // namespace Engine
