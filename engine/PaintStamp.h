#pragma once
// Where one brush stamp lands in texture space: the hit's texture coordinate and how texture coordinates map to
// world distances on the hit triangle, so a radius in world units covers the right texels whatever the
// texture's size or the mesh's scale. A stamp stays in texture space: it does not follow the surface across a
// seam of the texture layout, so content should give paintable meshes few seams (texels beyond the seam that
// lie within the radius in texture space are painted instead).
#include "engine/Math.h"
#include "engine/Texture2D.h"

namespace Engine {

struct MeshTriangle;

struct PaintStamp {
    Vector2 uv{0.0f, 0.0f};
    /// World movement per unit of u and of v on the hit triangle (posed, in world space).
    Vector3 worldPerU{0.0f};
    Vector3 worldPerV{0.0f};
    /// World radius.
    float radius = 0.0f;

    /// A stamp at `uv` on `triangle`; false when the triangle's texture coordinates or corners are degenerate
    /// (nothing can be painted there) or the radius is not positive.
    static bool OnTriangle(const MeshTriangle& triangle, const Vector2& uv, float radius, PaintStamp& stamp);

    /// The texels of a width x height texture the stamp may touch, clipped to the texture (empty when none).
    PixelRect Footprint(int width, int height) const;
    /// Distance from the stamp's centre to the centre of texel (x, y), as a share of the radius.
    float DistanceAt(int x, int y, int width, int height) const;
};

}  // namespace Engine
