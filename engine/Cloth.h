#pragma once
// A stand-in for simulated cloth on a SkinnedMeshRenderer's mesh: it keeps per-vertex coefficients and the
// simulation settings the game writes and reads, and moves nothing itself.
#include "engine/Component.h"
#include "engine/Math.h"

#include <span>
#include <vector>

namespace Engine {

/// How far one cloth vertex may leave its skinned place, and its collision sphere distance.
struct ClothSkinningCoefficient {
    float maxDistance = 0.0f;
    float collisionSphereDistance = 0.0f;
};

class Cloth : public Component {
public:
    /// How much the object's world acceleration moves the cloth (0: the cloth ignores the object's moves).
    float worldAccelerationScale = 1.0f;
    float worldVelocityScale = 0.5f;

    /// Vertices of the SkinnedMeshRenderer's mesh on this object (0 without one).
    int VertexCount() const;
    /// Their positions as posed now, in the object's local space.
    std::vector<Vector3> Vertices() const;
    /// One coefficient per vertex (new vertices start at zero distances).
    std::vector<ClothSkinningCoefficient> Coefficients() const;
    /// Replaces the coefficients; a list of another length than the vertices is refused with a warning.
    void SetCoefficients(std::span<const ClothSkinningCoefficient> values);

private:
    std::vector<ClothSkinningCoefficient> coefficients;
};

}  // namespace Engine
