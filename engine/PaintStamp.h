#pragma once
// Where one brush stamp lands in texture space: the hit's texture coordinate and how texture coordinates map to
// world distances on the hit triangle, so a radius in world units covers the right texels whatever the
// texture's size or the mesh's scale. A stamp stays in texture space: it does not follow the surface across a
// seam of the texture layout, so content should give paintable meshes few seams (texels beyond the seam that
// lie within the radius in texture space are painted instead).
#include "engine/Math.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <cmath>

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
    /// The squared distance from the stamp's centre to a texel's centre, as a share of the radius, over the
    /// texels of one texture: cheap per texel.
    struct Metric {
        float xx = 0.0f, xy = 0.0f, yy = 0.0f;  // per texel step squared
        float centreX = 0.0f, centreY = 0.0f;   // the stamp's centre in texels
        float At(int x, int y) const {
            const float dx = static_cast<float>(x) + 0.5f - centreX;
            const float dy = static_cast<float>(y) + 0.5f - centreY;
            return xx * dx * dx + xy * dx * dy + yy * dy * dy;
        }
        /// The texels of row y within `rect` that the stamp may reach: [first, last], empty when first > last.
        /// A texel of slack each way, so At() decides at the rim.
        void Span(int y, const PixelRect& rect, int& first, int& last) const;
    };
    Metric TexelMetric(int width, int height) const;
};

// Inline: called per row of a stamp, with the metric kept in registers.
inline void PaintStamp::Metric::Span(int y, const PixelRect& rect, int& first, int& last) const {
    // xx dx^2 + xy dy dx + yy dy^2 <= 1 is an interval of dx.
    const float dy = static_cast<float>(y) + 0.5f - centreY;
    const float b = xy * dy;
    const float c = yy * dy * dy - 1.0f;
    const float discriminant = b * b - 4.0f * xx * c;
    first = rect.x;
    last = rect.x - 1;
    if (!(discriminant >= 0.0f) || !(xx > 0.0f)) return;
    const float root = std::sqrt(discriminant);
    const float low = std::floor(centreX + (-b - root) / (2.0f * xx) - 0.5f);
    const float high = std::ceil(centreX + (-b + root) / (2.0f * xx) - 0.5f);
    const auto left = static_cast<float>(rect.x);
    const auto right = static_cast<float>(rect.x + rect.width - 1);
    if (!(low <= right) || !(high >= left)) return;
    first = static_cast<int>(std::max(low, left));
    last = static_cast<int>(std::min(high, right));
}

}  // namespace Engine
