/*
 * Relates texture coordinates to world distances on one triangle, so that a round world-space
 * brush becomes an ellipse in texels. OnTriangle must succeed first; Footprint then bounds the
 * ellipse and TexelMetric measures within it.
 */
#include "engine/PaintStamp.h"

#include "engine/MeshCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool PaintStamp::OnTriangle(const MeshTriangle& triangle, const Vector2& uv, float radius, PaintStamp& stamp) {
    if (!(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(uv.x) || !std::isfinite(uv.y)) return false;
    const Vector3 e1 = triangle.corners[1] - triangle.corners[0];
    const Vector3 e2 = triangle.corners[2] - triangle.corners[0];
    const Vector2 d1 = triangle.uv[1] - triangle.uv[0];
    const Vector2 d2 = triangle.uv[2] - triangle.uv[0];
    const float det = d1.x * d2.y - d2.x * d1.y;
    // A determinant near zero means the triangle has no area in the texture, and the divisions
    // below would blow up.
    if (!(std::fabs(det) > 1e-12f)) return false;
    // The world edges are the texture edges mapped by J = [worldPerU worldPerV]; J = E D^-1.
    stamp.worldPerU = (e1 * d2.y - e2 * d1.y) / det;
    stamp.worldPerV = (e2 * d1.x - e1 * d2.x) / det;
    const float guu = glm::dot(stamp.worldPerU, stamp.worldPerU);
    const float guv = glm::dot(stamp.worldPerU, stamp.worldPerV);
    const float gvv = glm::dot(stamp.worldPerV, stamp.worldPerV);
    // This is the squared area spanned by the two world axes; it is zero when the triangle is
    // collapsed in the world.
    if (!(guu * gvv - guv * guv > 0.0f) || !std::isfinite(guu) || !std::isfinite(gvv)) return false;
    stamp.uv = uv;
    stamp.radius = radius;
    return true;
}

PixelRect PaintStamp::Footprint(int width, int height) const {
    const float guu = glm::dot(worldPerU, worldPerU);
    const float guv = glm::dot(worldPerU, worldPerV);
    const float gvv = glm::dot(worldPerV, worldPerV);
    const float det = guu * gvv - guv * guv;
    if (!(det > 0.0f) || !(radius > 0.0f)) return {};
    // The widest reach of the world-space disc along u and along v, in texture coordinates.
    const float halfU = radius * std::sqrt(gvv / det);
    // With perpendicular axes of lengths 4 (u) and 2 (v), guu = 16, gvv = 4 and det = 64, so halfU
    // is radius / 4 and halfV radius / 2.
    const float halfV = radius * std::sqrt(guu / det);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Only texels whose centres, at (x + 0.5) / width, fall in range are kept. For uv.x 0.5, halfU
    // 0.1 and width 10 that is columns 4 to 5.
    const float fx0 = std::ceil((uv.x - halfU) * w - 0.5f);
    const float fx1 = std::floor((uv.x + halfU) * w - 0.5f);
    const float fy0 = std::ceil((uv.y - halfV) * h - 0.5f);
    const float fy1 = std::floor((uv.y + halfV) * h - 0.5f);
    if (!std::isfinite(fx0) || !std::isfinite(fx1) || !std::isfinite(fy0) || !std::isfinite(fy1)) return {};
    // Starts may clamp to the size and ends to -1, so a stamp wholly off the texture gives an end
    // before its start and an empty rectangle.
    const int x0 = static_cast<int>(std::clamp(fx0, 0.0f, w));
    const int y0 = static_cast<int>(std::clamp(fy0, 0.0f, h));
    const int x1 = static_cast<int>(std::clamp(fx1, -1.0f, w - 1.0f));
    const int y1 = static_cast<int>(std::clamp(fy1, -1.0f, h - 1.0f));
    if (x1 < x0 || y1 < y0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

PaintStamp::Metric PaintStamp::TexelMetric(int width, int height) const {
    // |worldPerU du + worldPerV dv| / radius with du, dv one texel: dx / width, dy / height.
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const float scale = 1.0f / (radius * radius);
    Metric m;
    m.xx = glm::dot(worldPerU, worldPerU) * scale / (w * w);
    // The 2 is the cross term of the squared length, so the form reaches 1 at the brush's edge.
    m.xy = 2.0f * glm::dot(worldPerU, worldPerV) * scale / (w * h);
    m.yy = glm::dot(worldPerV, worldPerV) * scale / (h * h);
    m.centreX = uv.x * w;
    m.centreY = uv.y * h;
    return m;
}

}  // namespace Engine
