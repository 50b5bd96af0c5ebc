#pragma once
// Meshes of the simple shapes scenes are built from, and objects that show them. Sizes: quad 1x1 in the XY
// plane facing -Z; plane 10x10 in the XZ plane facing +Y; box 1x1x1; sphere radius 0.5; capsule and cylinder
// height 2, radius 0.5, along Y. Texture coordinates: quad, plane and each box face run 0..1 left to right and
// bottom to top as seen from the front; sphere, capsule and cylinder sides take u around the Y axis (0 at
// -Z, 0.25 at +X) and v from bottom to top (with the latitude on a sphere, with the height otherwise).
#include "engine/Math.h"

#include <string>

namespace Engine {

class GameObject;
class Material;
class Mesh;

enum class PrimitiveType { Quad, Plane, Box, Sphere, Capsule, Cylinder };

class Primitives {
public:
    static void BuildQuad(Mesh& mesh);
    static void BuildPlane(Mesh& mesh, int divisions = 10);
    static void BuildBox(Mesh& mesh);
    static void BuildSphere(Mesh& mesh, int longitudeSegments = 24, int latitudeSegments = 16);
    static void BuildCapsule(Mesh& mesh, int longitudeSegments = 24, int latitudeSegments = 16);
    static void BuildCylinder(Mesh& mesh, int segments = 24);
    /// Fills `mesh` with the shape of `type` at its default detail.
    static void Build(PrimitiveType type, Mesh& mesh);

    /// The current runtime's one mesh of `type`, shared by every object that shows it (do not edit it).
    static Mesh* SharedMesh(PrimitiveType type);
    /// The current runtime's plain white "Lit" material given to new primitive objects.
    static Material* DefaultMaterial();
    /// An object showing the shape: a MeshFilter, a MeshRenderer with the default material, and a collider
    /// (sphere, box, capsule, or a mesh collider for quad and plane).
    static GameObject* CreateObject(PrimitiveType type, std::string name = {}, GameObject* parent = nullptr);
};

}  // namespace Engine
