#pragma once
// The hair-care steps' meshes, generated in code in the space of the doll's head bone (the doll's forward +Z,
// its right +X): a full head of hair worn over any wig, with frizz blend shapes for combing, and a cut strand.
// Meshes are made once per runtime and shared by every later build.
#include "engine/Math.h"

#include <vector>

namespace Engine {
class Mesh;
}

namespace Glimmora::Scenes {

class HairMeshes {
public:
    /// The combable and dyeable hair: a cap over the head, open at the face, hanging `length` below the cap at
    /// the sides and the back. u runs around it (0 at the back, 0.5 at the front), v from the ends (0) to the
    /// crown (1).
    static Engine::Mesh* FullHair(float length);
    /// The same hair with frizz blend shapes: per side of the doll (its right, x >= 0, then its left), one shape
    /// per band from the crown down (`bands` of them), each pushing its vertices out in tufts.
    static Engine::Mesh* FrizzyHair(float length, int bands);
    /// The blend shape of `side` (0 the doll's right, 1 its left) and `band` (0 nearest the crown).
    static int FrizzShape(int side, int band, int bands) { return side * bands + band; }

    /// FullHair(length) at a texture coordinate, at its grid vertex nearest the coordinate: the point and the
    /// hair's outward direction there (not normalised).
    struct SurfacePoint {
        Engine::Vector3 point{0.0f};
        Engine::Vector3 outward{0.0f};
    };
    static SurfacePoint SurfaceAt(float length, const Engine::Vector2& uv);

    /// A strand growing along +Y from the origin, `length` long.
    static Engine::Mesh* Strand(float length);

    /// Where a strand may grow on the head's outer hair line (u, t as DollMeshes::HeadSurface; off the face),
    /// and its outward normal.
    static void ScalpPoint(float u, float t, Engine::Vector3& point, Engine::Vector3& normal);
    /// The head's centre under the head bone.
    static Engine::Vector3 HeadCentre();
};

}  // namespace Glimmora::Scenes
