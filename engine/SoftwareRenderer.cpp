#include "engine/SoftwareRenderer.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/RenderSettings.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {
namespace {

constexpr int kBlendedQueue = 2500;
constexpr float kInv255 = 1.0f / 255.0f;

/// A vertex after the vertex stage: clip position and the attributes the rasterizer interpolates.
struct ClipVertex {
    Vector4 clip{0.0f};
    float u = 0.0f;
    float v = 0.0f;
    float r = 1.0f;  // light reaching the vertex
    float g = 1.0f;
    float b = 1.0f;
    float fog = 1.0f;  // 1 clear, 0 all fog
};

/// What one sub-mesh's material asks of the pixels.
struct Surface {
    const Color32* texels = nullptr;
    int texWidth = 0;
    int texHeight = 0;
    bool clampUv = false;
    float baseR = 1.0f;
    float baseG = 1.0f;
    float baseB = 1.0f;
    float baseA = 1.0f;
    bool lit = true;
    bool blend = false;
    bool overlay = false;  // drawn again over its sub-mesh: blended, passes on equal depth
    int cull = 2;  // 0 none, 1 front faces, 2 back faces
};

struct Target {
    Color32* color = nullptr;
    float* depth = nullptr;
    int width = 0;
    int height = 0;
    bool fog = false;
    float fogR = 0.0f;
    float fogG = 0.0f;
    float fogB = 0.0f;
};

struct DirectionalLight {
    Vector3 towards{0.0f};  // unit vector towards the light
    Vector3 color{0.0f};
    int mask = ~0;
};

struct PointLight {
    Vector3 position{0.0f};
    Vector3 color{0.0f};
    float range = 1.0f;
    int mask = ~0;
};

struct Lighting {
    Vector3 ambient{0.0f};
    std::vector<DirectionalLight> directional;
    std::vector<PointLight> points;
};

/// Barycentric-interpolated values of one triangle: depth, 1/w, u/w, v/w, light, fog.
constexpr int kAttributes = 8;

struct ScreenVertex {
    float x = 0.0f;
    float y = 0.0f;
    std::array<float, kAttributes> a{};
};

/// Buffers reused from one render to the next; one set per nesting level (a sampled render texture may
/// make another camera draw in the middle of a render).
struct Scratch {
    std::vector<ClipVertex> vertices;
    std::vector<Vector3> normals;
    // Each vertex's place on the target and which clipping planes it lies outside, made once for the renderer's
    // triangles instead of once per triangle corner; `screenLit` says whether the light went into them.
    std::vector<ScreenVertex> screen;
    std::vector<int> outcodes;
    bool screenLit = false;
};

std::vector<std::unique_ptr<Scratch>>& ScratchStack() {
    static std::vector<std::unique_ptr<Scratch>> stack;
    return stack;
}
int nestingLevel = 0;
SoftwareRenderer::Stats lastStats;

Ref<RenderTexture> screenTexture;

#if defined(__SSE2__)
// A pixel's four channels in one register: the same products, sums and truncation as ToByte per channel, in
// about a third of the instructions of the pixel loops' stores. A NaN channel reads as 0 either way.
__m128 Clamped(__m128 v) { return _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f)); }

Color32 ToColor32(__m128 v) {
    const __m128i whole = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(Clamped(v), _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    const __m128i halves = _mm_packs_epi32(whole, whole);  // 0..255 fit both narrowings unchanged
    const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(halves, halves));
    Color32 out;
    std::memcpy(static_cast<void*>(&out), &packed, sizeof out);
    return out;
}
#else
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}
#endif

/// The opaque pixel {r, g, b} as bytes.
Color32 OpaqueTexel(float r, float g, float b) {
#if defined(__SSE2__)
    return ToColor32(_mm_set_ps(1.0f, b, g, r));
#else
    return {ToByte(r), ToByte(g), ToByte(b), 255};
#endif
}

/// {r, g, b} at `alpha` over `under`.
Color32 BlendedTexel(float r, float g, float b, float alpha, Color32 under) {
#if defined(__SSE2__)
    int word;
    std::memcpy(&word, &under, sizeof word);
    const __m128i zero = _mm_setzero_si128();
    const __m128i lanes = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero);
    const __m128 below = _mm_mul_ps(_mm_mul_ps(_mm_cvtepi32_ps(lanes), _mm_set1_ps(kInv255)), _mm_set1_ps(1.0f - alpha));
    return ToColor32(_mm_add_ps(_mm_mul_ps(_mm_set_ps(1.0f, b, g, r), _mm_set1_ps(alpha)), below));
#else
    return {ToByte(r * alpha + under.r * kInv255 * (1.0f - alpha)), ToByte(g * alpha + under.g * kInv255 * (1.0f - alpha)),
            ToByte(b * alpha + under.b * kInv255 * (1.0f - alpha)), ToByte(alpha + under.a * kInv255 * (1.0f - alpha))};
#endif
}

Surface MakeSurface(const Material& material, const RenderTexture& target) {
    Surface s;
    Color base = material.GetMainColor();
    s.baseR = base.r;
    s.baseG = base.g;
    s.baseB = base.b;
    s.baseA = base.a;
    s.lit = material.IsLit();
    s.blend = material.RenderQueue() >= kBlendedQueue;
    if (material.HasProperty("_Cull")) s.cull = std::clamp(static_cast<int>(material.GetFloat("_Cull")), 0, 2);
    Texture* texture = material.GetMainTexture();
    if (auto* picture = dynamic_cast<Texture2D*>(texture)) {
        s.texels = picture->RawPixels().data();
        s.texWidth = picture->Width();
        s.texHeight = picture->Height();
        s.clampUv = picture->wrapMode == TextureWrapMode::Clamp;
    } else if (auto* rendered = dynamic_cast<RenderTexture*>(texture); rendered && rendered != &target) {
        s.texels = rendered->IsBeingDrawn() ? rendered->ColorBuffer().data() : rendered->ColorPixels().data();
        s.texWidth = rendered->Width();
        s.texHeight = rendered->Height();
        s.clampUv = true;
    }
    return s;
}

void SmoothNormals(const Mesh& mesh, const std::vector<Vector3>& positions, std::vector<Vector3>& out) {
    out.assign(positions.size(), Vector3{0.0f});
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& tris = mesh.GetTriangles(s);
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            auto i0 = static_cast<size_t>(tris[t]);
            auto i1 = static_cast<size_t>(tris[t + 1]);
            auto i2 = static_cast<size_t>(tris[t + 2]);
            Vector3 n = glm::cross(positions[i1] - positions[i0], positions[i2] - positions[i0]);
            out[i0] += n;
            out[i1] += n;
            out[i2] += n;
        }
    }
}

/// The products a renderer's vertices are multiplied by.
struct Placement {
    Matrix4x4 model{1.0f};
    Matrix4x4 modelView{1.0f};
    Matrix4x4 modelViewProjection{1.0f};
};

Placement PlacementOf(const Matrix4x4& model, const Matrix4x4& view, const Matrix4x4& projection) {
    Placement placement;
    placement.model = model;
    placement.modelView = view * model;
    placement.modelViewProjection = projection * placement.modelView;
    return placement;
}

/// Transforms and lights every vertex of a renderer's mesh once; its sub-meshes share the result.
void ProcessVertices(const Renderer& renderer, const Mesh& mesh, const Matrix4x4& view, const Matrix4x4& projection,
                     const Lighting& lighting, const RenderSettings& settings, Scratch& scratch) {
    const std::vector<Vector3>& positions = renderer.PosedVertices();
    const std::vector<Vector3>* normals = &renderer.PosedNormals();
    if (normals->size() != positions.size()) {
        SmoothNormals(mesh, positions, scratch.normals);
        normals = &scratch.normals;
    }
    const std::vector<Vector2>& uv = mesh.Uv();
    const bool hasUv = uv.size() == positions.size();
    const Placement placement = PlacementOf(renderer.GetTransform()->LocalToWorldMatrix(), view, projection);
    const Matrix4x4& model = placement.model;
    const Matrix4x4& modelView = placement.modelView;
    const Matrix4x4& modelViewProjection = placement.modelViewProjection;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const int layerBit = 1 << std::clamp(renderer.GetGameObject()->Layer(), 0, 31);

    std::vector<const DirectionalLight*> directional;
    for (const auto& light : lighting.directional)
        if (light.mask & layerBit) directional.push_back(&light);
    std::vector<const PointLight*> points;
    for (const auto& light : lighting.points)
        if (light.mask & layerBit) points.push_back(&light);

    scratch.vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector4 local(positions[i], 1.0f);
        ClipVertex& out = scratch.vertices[i];
        out.clip = modelViewProjection * local;
        if (hasUv) {
            out.u = uv[i].x;
            out.v = uv[i].y;
        } else {
            out.u = 0.0f;
            out.v = 0.0f;
        }
        Vector3 n = normalMatrix * (*normals)[i];
        const float length = glm::length(n);
        n = length > 0.0f ? n / length : Vectors::Up;
        Vector3 light = lighting.ambient;
        for (const DirectionalLight* d : directional) light += d->color * std::max(0.0f, glm::dot(n, d->towards));
        if (!points.empty()) {
            const Vector3 world = Vector3(model * local);
            for (const PointLight* p : points) {
                Vector3 towards = p->position - world;
                const float distance = glm::length(towards);
                if (distance >= p->range || distance <= 0.0f) continue;
                const float fade = 1.0f - distance / p->range;
                light += p->color * (fade * fade * std::max(0.0f, glm::dot(n, towards / distance)));
            }
        }
        out.r = light.x;
        out.g = light.y;
        out.b = light.z;
        if (settings.fog) {
            const float viewDepth = glm::dot(Vector4(modelView[0][2], modelView[1][2], modelView[2][2], modelView[3][2]), local);
            out.fog = settings.FogVisibility(viewDepth);
        } else {
            out.fog = 1.0f;
        }
    }
}

ScreenVertex ToScreen(const ClipVertex& v, const Target& target, bool lit) {
    ScreenVertex s;
    const float invW = 1.0f / v.clip.w;
    s.x = (v.clip.x * invW * 0.5f + 0.5f) * static_cast<float>(target.width);
    s.y = (v.clip.y * invW * 0.5f + 0.5f) * static_cast<float>(target.height);
    s.a = {v.clip.z * invW, invW, v.u * invW, v.v * invW, lit ? v.r : 1.0f, lit ? v.g : 1.0f, lit ? v.b : 1.0f, v.fog};
    return s;
}

/// Left and top edges own the pixels whose centres lie exactly on them, so shared edges draw once.
bool IsTopLeft(float dx, float dy) { return dy < 0.0f || (dy == 0.0f && dx < 0.0f); }

// One body per kind of surface: the per-pixel loop then carries only the values its kind reads, which keeps them
// in registers (the picture at the end of a level is drawn within a frame).
template <bool kTextured, bool kFog, bool kBlend>
void RasterizeAs(const ScreenVertex& a, const ScreenVertex& first, const ScreenVertex& second, const Surface& surface,
                 const Target& target, SoftwareRenderer::Stats& stats) {
    float area = (first.x - a.x) * (second.y - a.y) - (second.x - a.x) * (first.y - a.y);
    if (!(std::fabs(area) > 1e-12f) || !std::isfinite(area)) return;  // also drops broken (NaN) vertices
    const bool front = area < 0.0f;  // clockwise on screen
    if ((surface.cull == 2 && !front) || (surface.cull == 1 && front)) return;
    // Counter-clockwise by choosing which corner is which rather than copying corners: most calls end above.
    const ScreenVertex& b = front ? second : first;
    const ScreenVertex& c = front ? first : second;
    area = std::fabs(area);
    const float leftmost = std::min({a.x, b.x, c.x}), rightmost = std::max({a.x, b.x, c.x});
    const float lowest = std::min({a.y, b.y, c.y}), highest = std::max({a.y, b.y, c.y});
    const int minX = std::max(0, static_cast<int>(std::floor(leftmost)));
    const int maxX = std::min(target.width - 1, static_cast<int>(std::ceil(rightmost)));
    const int minY = std::max(0, static_cast<int>(std::floor(lowest)));
    const int maxY = std::min(target.height - 1, static_cast<int>(std::ceil(highest)));
    // Only pixels whose centres lie within the corners' extent can be covered; the rest of the box above is a pixel
    // or two of rows and columns the loop would test for nothing (most of a small triangle's). The box stays the
    // origin the values are stepped from, so each pixel gets the values it always did; the margin keeps a centre
    // that rounding in the edge tests lets in.
    constexpr float kCentreMargin = 1e-3f;
    const int firstX = std::max(minX, static_cast<int>(std::ceil(leftmost - 0.5f - kCentreMargin)));
    const int lastX = std::min(maxX, static_cast<int>(std::floor(rightmost - 0.5f + kCentreMargin)));
    const int firstY = std::max(minY, static_cast<int>(std::ceil(lowest - 0.5f - kCentreMargin)));
    const int lastY = std::min(maxY, static_cast<int>(std::floor(highest - 0.5f + kCentreMargin)));
    if (firstX > lastX || firstY > lastY) return;
    ++stats.trianglesRasterized;

    // Edge functions: wA belongs to vertex a (the edge b->c), and so on; each is affine in the pixel position.
    const float px = static_cast<float>(minX) + 0.5f;
    const float py = static_cast<float>(minY) + 0.5f;
    const float aDx = b.y - c.y, aDy = c.x - b.x;
    const float bDx = c.y - a.y, bDy = a.x - c.x;
    const float cDx = a.y - b.y, cDy = b.x - a.x;
    float wARow = (c.x - b.x) * (py - b.y) - (c.y - b.y) * (px - b.x);
    float wBRow = (a.x - c.x) * (py - c.y) - (a.y - c.y) * (px - c.x);
    float wCRow = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    const bool tlA = IsTopLeft(c.x - b.x, c.y - b.y);
    const bool tlB = IsTopLeft(a.x - c.x, a.y - c.y);
    const bool tlC = IsTopLeft(b.x - a.x, b.y - a.y);

    const float invArea = 1.0f / area;
    std::array<float, kAttributes> row{}, dx{}, dy{};
    for (int k = 0; k < kAttributes; ++k) {
        row[static_cast<size_t>(k)] = (a.a[static_cast<size_t>(k)] * wARow + b.a[static_cast<size_t>(k)] * wBRow +
                                       c.a[static_cast<size_t>(k)] * wCRow) * invArea;
        dx[static_cast<size_t>(k)] = (a.a[static_cast<size_t>(k)] * aDx + b.a[static_cast<size_t>(k)] * bDx +
                                      c.a[static_cast<size_t>(k)] * cDx) * invArea;
        dy[static_cast<size_t>(k)] = (a.a[static_cast<size_t>(k)] * aDy + b.a[static_cast<size_t>(k)] * bDy +
                                      c.a[static_cast<size_t>(k)] * cDy) * invArea;
    }

    // Copied out of the references: every byte stored to the target may alias them, and the loop then reads
    // them from memory for each pixel.
    const Surface s = surface;
    const Target t = target;
    const float texW = static_cast<float>(s.texWidth);
    const float texH = static_cast<float>(s.texHeight);
    const int lastColumn = maxX - minX;
    const float columns = static_cast<float>(lastColumn);
    // Zero for a slope too small to invert: such an edge then bounds nothing, which is safe.
    const auto inverseOf = [](float d) {
        const float inverse = d != 0.0f ? 1.0f / d : 0.0f;
        return std::isfinite(inverse) ? inverse : 0.0f;
    };
    const float aInverse = inverseOf(aDx), bInverse = inverseOf(bDx), cInverse = inverseOf(cDx);
    int64_t written = 0;
    for (int y = minY; y <= lastY; ++y, wARow += aDy, wBRow += bDy, wCRow += cDy) {
        if (y < firstY) {
            for (int k = 0; k < kAttributes; ++k) row[static_cast<size_t>(k)] += dy[static_cast<size_t>(k)];
            continue;
        }
        // Each edge bounds the row's run of pixels from one side, and along a row an edge's value only grows or
        // only shrinks, so the covered pixels are one run. Where each edge crosses the row comes from its slope,
        // widened by a pixel against rounding; the run's ends are then moved in to the first and last pixel the
        // exact test covers, and the pixels between need no test.
        int first = firstX - minX;
        int last = lastX - minX;
        bool empty = false;
        const auto bound = [&](float w, float d, float inverse, bool tl) {
            if (d == 0.0f) {
                empty = empty || !(w > 0.0f || (w == 0.0f && tl));
                return;
            }
            if (inverse == 0.0f) return;
            const float crossing = -w * inverse;
            if (d > 0.0f) {
                if (crossing > columns + 1.0f) empty = true;
                else if (crossing > 1.0f) first = std::max(first, static_cast<int>(crossing) - 1);
            } else {
                if (crossing < -1.0f) empty = true;
                else if (crossing < columns - 1.0f) last = std::min(last, static_cast<int>(crossing) + 2);
            }
        };
        bound(wARow, aDx, aInverse, tlA);
        bound(wBRow, bDx, bInverse, tlB);
        bound(wCRow, cDx, cInverse, tlC);
        const std::array<float, kAttributes> here = row;
        for (int k = 0; k < kAttributes; ++k) row[static_cast<size_t>(k)] += dy[static_cast<size_t>(k)];
        if (empty) continue;
        const auto covered = [&](int x) {
            const float column = static_cast<float>(x);
            const float wA = wARow + aDx * column;
            const float wB = wBRow + bDx * column;
            const float wC = wCRow + cDx * column;
            return (wA > 0.0f || (wA == 0.0f && tlA)) & (wB > 0.0f || (wB == 0.0f && tlB)) &
                   (wC > 0.0f || (wC == 0.0f && tlC));
        };
        while (first <= last && !covered(first)) ++first;
        while (last > first && !covered(last)) --last;
        if (first > last) continue;
        const float offset = static_cast<float>(first);
        float z = here[0] + dx[0] * offset, iw = here[1] + dx[1] * offset, uw = here[2] + dx[2] * offset,
              vw = here[3] + dx[3] * offset, lr = here[4] + dx[4] * offset, lg = here[5] + dx[5] * offset,
              lb = here[6] + dx[6] * offset, fog = here[7] + dx[7] * offset;
        const size_t rowStart = static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(minX);
        for (int x = first; x <= last; ++x, z += dx[0], iw += dx[1], uw += dx[2], vw += dx[3], lr += dx[4],
                 lg += dx[5], lb += dx[6], fog += dx[7]) {
            const size_t index = rowStart + static_cast<size_t>(x);
            if (!(z < t.depth[index] || (s.overlay && z == t.depth[index]))) continue;
            float tr = 1.0f, tg = 1.0f, tb = 1.0f, ta = 1.0f;
            if constexpr (kTextured) {
                const float w = 1.0f / iw;
                float u = uw * w;
                float v = vw * w;
                // Into 0..1 before scaling, so far-tiled coordinates never overflow an int.
                if (s.clampUv) {
                    u = std::clamp(u, 0.0f, 1.0f);
                    v = std::clamp(v, 0.0f, 1.0f);
                } else {
                    u -= std::floor(u);
                    v -= std::floor(v);
                }
                const int tx = std::min(static_cast<int>(u * texW), s.texWidth - 1);
                const int ty = std::min(static_cast<int>(v * texH), s.texHeight - 1);
                const Color32 texel =
                    s.texels[static_cast<size_t>(ty) * static_cast<size_t>(s.texWidth) + static_cast<size_t>(tx)];
                tr = texel.r * kInv255;
                tg = texel.g * kInv255;
                tb = texel.b * kInv255;
                ta = texel.a * kInv255;
            }
            float r = s.baseR * tr * lr;
            float g = s.baseG * tg * lg;
            float bl = s.baseB * tb * lb;
            if constexpr (kFog) {
                const float f = std::clamp(fog, 0.0f, 1.0f);
                r = r * f + t.fogR * (1.0f - f);
                g = g * f + t.fogG * (1.0f - f);
                bl = bl * f + t.fogB * (1.0f - f);
            }
            Color32& out = t.color[index];
            if constexpr (kBlend) {
                const float alpha = std::clamp(s.baseA * ta, 0.0f, 1.0f);
                out = BlendedTexel(r, g, bl, alpha, out);
            } else {
                out = OpaqueTexel(r, g, bl);
                t.depth[index] = z;
            }
            ++written;
        }
    }
    stats.pixelsWritten += written;
}

void Rasterize(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const Surface& surface,
               const Target& target, SoftwareRenderer::Stats& stats) {
    using Body = void (*)(const ScreenVertex&, const ScreenVertex&, const ScreenVertex&, const Surface&, const Target&,
                          SoftwareRenderer::Stats&);
    static constexpr Body kBodies[8] = {
        RasterizeAs<false, false, false>, RasterizeAs<false, false, true>, RasterizeAs<false, true, false>,
        RasterizeAs<false, true, true>,   RasterizeAs<true, false, false>, RasterizeAs<true, false, true>,
        RasterizeAs<true, true, false>,   RasterizeAs<true, true, true>,
    };
    const int kind = (surface.texels ? 4 : 0) | (target.fog ? 2 : 0) | (surface.blend ? 1 : 0);
    kBodies[kind](a, b, c, surface, target, stats);
}

/// Signed distance of a clip-space vertex to one of the clipping planes (inside when >= 0).
float PlaneDistance(const ClipVertex& v, int plane) {
    switch (plane) {
        case 0: return v.clip.z;               // near
        case 1: return v.clip.w + v.clip.x;    // left
        case 2: return v.clip.w - v.clip.x;    // right
        case 3: return v.clip.w + v.clip.y;    // bottom
        default: return v.clip.w - v.clip.y;   // top
    }
}

int Outcode(const ClipVertex& v) {
    int code = 0;
    for (int plane = 0; plane < 5; ++plane)
        if (PlaneDistance(v, plane) < 0.0f) code |= 1 << plane;
    if (v.clip.z > v.clip.w) code |= 1 << 5;  // beyond the far plane
    return code;
}

ClipVertex Lerp(const ClipVertex& from, const ClipVertex& to, float t) {
    ClipVertex v;
    v.clip = from.clip + (to.clip - from.clip) * t;
    v.u = from.u + (to.u - from.u) * t;
    v.v = from.v + (to.v - from.v) * t;
    v.r = from.r + (to.r - from.r) * t;
    v.g = from.g + (to.g - from.g) * t;
    v.b = from.b + (to.b - from.b) * t;
    v.fog = from.fog + (to.fog - from.fog) * t;
    return v;
}

/// The screen places and outcodes of every processed vertex, lit as `lit` says.
void ProjectVertices(const Target& target, bool lit, Scratch& scratch) {
    const size_t count = scratch.vertices.size();
    scratch.screen.resize(count);
    scratch.outcodes.resize(count);
    for (size_t i = 0; i < count; ++i) {
        scratch.screen[i] = ToScreen(scratch.vertices[i], target, lit);
        scratch.outcodes[i] = Outcode(scratch.vertices[i]);
    }
    scratch.screenLit = lit;
}

/// Draws the triangle of processed vertices `ia`, `ib`, `ic`.
void DrawTriangle(size_t ia, size_t ib, size_t ic, const Scratch& scratch, const Surface& surface,
                  const Target& target, SoftwareRenderer::Stats& stats) {
    ++stats.trianglesSubmitted;
    const int ca = scratch.outcodes[ia], cb = scratch.outcodes[ib], cc = scratch.outcodes[ic];
    if (ca & cb & cc) return;  // wholly outside one plane
    const int crossing = (ca | cb | cc) & 0x1f;
    if (!crossing) {
        Rasterize(scratch.screen[ia], scratch.screen[ib], scratch.screen[ic], surface, target, stats);
        return;
    }
    const ClipVertex& a = scratch.vertices[ia];
    const ClipVertex& b = scratch.vertices[ib];
    const ClipVertex& c = scratch.vertices[ic];
    // Clip the polygon against the planes it crosses, then draw it as a fan.
    std::array<ClipVertex, 9> polygon{a, b, c};
    std::array<ClipVertex, 9> next{};
    int count = 3;
    for (int plane = 0; plane < 5 && count >= 3; ++plane) {
        if (!(crossing & (1 << plane))) continue;
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const ClipVertex& p = polygon[static_cast<size_t>(i)];
            const ClipVertex& q = polygon[static_cast<size_t>((i + 1) % count)];
            const float dp = PlaneDistance(p, plane);
            const float dq = PlaneDistance(q, plane);
            if (dp >= 0.0f) next[static_cast<size_t>(kept++)] = p;
            if ((dp >= 0.0f) != (dq >= 0.0f)) next[static_cast<size_t>(kept++)] = Lerp(p, q, dp / (dp - dq));
        }
        polygon = next;
        count = kept;
    }
    if (count < 3) return;
    const ScreenVertex first = ToScreen(polygon[0], target, surface.lit);
    for (int i = 1; i + 1 < count; ++i)
        Rasterize(first, ToScreen(polygon[static_cast<size_t>(i)], target, surface.lit),
                  ToScreen(polygon[static_cast<size_t>(i) + 1], target, surface.lit), surface, target, stats);
}

struct DrawItem {
    Renderer* renderer = nullptr;
    Mesh* mesh = nullptr;
    Material* material = nullptr;
    int slot = 0;  // the renderer's material slot
    int subMesh = 0;
    int queue = 2000;
    float viewDepth = 0.0f;
    size_t order = 0;
    bool overlay = false;
};

/// An item's objects by handle, and its renderer's place and pose, as they were when a picture began.
struct ItemAsBegun {
    Ref<Renderer> renderer;
    Ref<Mesh> mesh;
    Ref<Material> material;
    Matrix4x4 world{1.0f};
    uint64_t pose = 0;
};

Lighting GatherLights(const RenderSettings& settings) {
    Lighting lighting;
    lighting.ambient = {settings.ambientLight.r, settings.ambientLight.g, settings.ambientLight.b};
    for (Light* light : Light::EnabledLights()) {
        const Vector3 color = Vector3(light->color.r, light->color.g, light->color.b) * light->intensity;
        if (light->type == LightType::Directional) {
            lighting.directional.push_back({-light->GetTransform()->Forward(), color, light->cullingMask});
        } else {
            lighting.points.push_back({light->GetTransform()->Position(), color, std::max(light->range, 1e-4f),
                                       light->cullingMask});
        }
    }
    return lighting;
}

}  // namespace

/// What a camera asks of one picture, fixed when its drawing begins, and how far the drawing has got.
struct SoftwareRenderer::Rest {
    Matrix4x4 worldToCamera{1.0f};
    Matrix4x4 projection{1.0f};
    Lighting lighting;
    bool fog = false;
    Color fogColor;
    std::vector<DrawItem> items;
    size_t next = 0;
    int64_t triangles = 0;  // of the whole list
    Stats stats;
    // Only for a drawing that goes on in a later frame: how each item stood when it began.
    std::vector<ItemAsBegun> asBegun;
};

void SoftwareRenderer::RestDeleter::operator()(Rest* rest) const { delete rest; }

namespace {

/// Clears `target` as the camera says and lists what it draws, in drawing order.
std::unique_ptr<SoftwareRenderer::Rest> BeginDrawing(const Camera& camera, RenderTexture& target) {
    auto rest = std::make_unique<SoftwareRenderer::Rest>();
    RenderSettings& settings = RenderSettings::Current();
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        target.Clear(true, true, camera.backgroundColor);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        target.Clear(true, false, camera.backgroundColor);
    }
    rest->fog = settings.fog;
    rest->fogColor = settings.fogColor;

    // The picture's own shape decides the aspect ratio, whatever the camera's target is.
    rest->worldToCamera = camera.WorldToCameraMatrix();
    rest->projection = camera.ProjectionMatrix(static_cast<float>(target.Width()) / static_cast<float>(target.Height()));
    rest->lighting = GatherLights(settings);

    std::vector<DrawItem>& items = rest->items;
    const std::vector<Renderer*> renderers = Renderer::EnabledRenderers();
    for (Renderer* renderer : renderers) {
        if (!(camera.cullingMask & (1 << std::clamp(renderer->GetGameObject()->Layer(), 0, 31)))) continue;
        Mesh* mesh = renderer->DrawnMesh();
        if (!mesh || mesh->VertexCount() == 0 || !mesh->IndicesValid()) continue;
        if (renderer->PosedVertices().size() != static_cast<size_t>(mesh->VertexCount())) continue;
        const Vector3 centre = TransformPoint(rest->worldToCamera, renderer->GetBounds().center);
        const std::vector<Material*> materials = renderer->SharedMaterials();
        // Slots past the sub-meshes draw the last sub-mesh again as layers over it (make-up over skin), never
        // before the material beneath them.
        const int subMeshes = std::max(1, mesh->SubMeshCount());
        for (int s = 0; s < static_cast<int>(materials.size()); ++s) {
            Material* material = materials[static_cast<size_t>(s)];
            if (!material) continue;
            const bool overlay = s >= subMeshes;
            // A layer with no picture and a clear colour shows nothing: not drawing it keeps a doll with empty
            // make-up slots as cheap as one without them.
            if (overlay && !material->GetMainTexture() && material->GetMainColor().a <= 0.0f) continue;
            const int drawn = overlay ? subMeshes - 1 : s;
            int queue = material->RenderQueue();
            if (overlay)
                if (const Material* beneath = materials[static_cast<size_t>(drawn)]) queue = std::max(queue, beneath->RenderQueue());
            items.push_back({renderer, mesh, material, s, drawn, queue, centre.z, items.size(), overlay});
            rest->triangles += static_cast<int64_t>(mesh->GetTriangles(drawn).size() / 3);
        }
    }
    // Opaque first in queue order, each queue near to far so hidden pixels fail the depth test before they are
    // shaded (a renderer's layers keep their order); blended after, far to near.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& x, const DrawItem& y) {
        if (x.queue != y.queue) return x.queue < y.queue;
        if (x.renderer != y.renderer && x.viewDepth != y.viewDepth)
            return x.queue >= kBlendedQueue ? x.viewDepth > y.viewDepth : x.viewDepth < y.viewDepth;
        return x.order < y.order;
    });
    return rest;
}

/// How one item's renderer stands now, to tell in a later frame whether it still does.
ItemAsBegun StandingOf(const DrawItem& item) {
    return {Ref<Renderer>(item.renderer), Ref<Mesh>(item.mesh), Ref<Material>(item.material),
            item.renderer->GetTransform()->LocalToWorldMatrix(), item.renderer->PoseVersion()};
}

/// Whether a renderer placed at `was` and at `now` gets the same vertices: a place may wobble by less than the
/// products the vertex loop uses can show (a settling tween leaves 1e-20 behind), and is then the same place.
bool ProcessedAlike(const SoftwareRenderer::Rest& rest, const Matrix4x4& was, const Matrix4x4& now) {
    if (was == now) return true;
    if (glm::mat3(was) != glm::mat3(now)) return false;  // the normals' matrix
    if (!rest.lighting.points.empty()) return false;      // point lights see the world place itself
    const Placement before = PlacementOf(was, rest.worldToCamera, rest.projection);
    const Placement after = PlacementOf(now, rest.worldToCamera, rest.projection);
    return before.modelViewProjection == after.modelViewProjection && (!rest.fog || before.modelView == after.modelView);
}

/// Whether what is left to draw stands as it did when the picture began: each item's objects still there, with
/// the same mesh, pose, place and material. What was drawn already may have changed since.
bool RestStandsStill(const SoftwareRenderer::Rest& rest) {
    for (size_t i = rest.next; i < rest.items.size(); ++i) {
        const DrawItem& item = rest.items[i];
        const ItemAsBegun& begun = rest.asBegun[i];
        Renderer* renderer = begun.renderer.Get();
        Mesh* mesh = begun.mesh.Get();
        if (renderer != item.renderer || mesh != item.mesh || begun.material.Get() != item.material) return false;
        if (renderer->DrawnMesh() != mesh || !mesh->IndicesValid() ||
            renderer->PosedVertices().size() != static_cast<size_t>(mesh->VertexCount()))
            return false;
        const std::vector<Material*> materials = renderer->SharedMaterials();
        if (static_cast<size_t>(item.slot) >= materials.size() || materials[static_cast<size_t>(item.slot)] != item.material)
            return false;
        if (renderer->PoseVersion() != begun.pose ||
            !ProcessedAlike(rest, begun.world, renderer->GetTransform()->LocalToWorldMatrix()))
            return false;
    }
    return true;
}

// What drawing costs, in pixels written: a triangle's set-up and clipping cost about as much as twenty pixels,
// and a picture's pixels are written about one and a half times over (what lies behind, layers blended on top).
constexpr int64_t kTriangleCost = 20;
constexpr double kOverdraw = 1.5;

int64_t CostSoFar(const SoftwareRenderer::Stats& stats) {
    return static_cast<int64_t>(stats.trianglesSubmitted) * kTriangleCost + stats.pixelsWritten;
}

/// About what drawing the whole list costs.
int64_t ExpectedCost(const SoftwareRenderer::Rest& rest, const RenderTexture& target) {
    const double area = static_cast<double>(target.Width()) * static_cast<double>(target.Height());
    return rest.triangles * kTriangleCost + static_cast<int64_t>(area * kOverdraw);
}

/// The cost at which drawing `share` of the list stops; the whole list from a share of one up.
int64_t CostGoal(const SoftwareRenderer::Rest& rest, const RenderTexture& target, float share) {
    if (share >= 1.0f) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(static_cast<double>(ExpectedCost(rest, target)) * std::max(share, 0.0f));
}

/// Draws the list on from where it stopped until its cost so far reaches `costGoal` (at the end of a renderer, so
/// no renderer's vertices are made twice), or to its end.
void DrawOn(SoftwareRenderer::Rest& rest, RenderTexture& target, int64_t costGoal) {
    if (static_cast<int>(ScratchStack().size()) <= nestingLevel) ScratchStack().push_back(std::make_unique<Scratch>());
    Scratch& scratch = *ScratchStack()[static_cast<size_t>(nestingLevel)];
    ++nestingLevel;
    target.BeginDrawing();

    Target out;
    out.color = target.ColorBuffer().data();
    out.depth = target.DepthBuffer().data();
    out.width = target.Width();
    out.height = target.Height();
    out.fog = rest.fog;
    out.fogR = rest.fogColor.r;
    out.fogG = rest.fogColor.g;
    out.fogB = rest.fogColor.b;

    const RenderSettings& settings = RenderSettings::Current();
    SoftwareRenderer::Stats& stats = rest.stats;
    const Renderer* processed = nullptr;
    for (; rest.next < rest.items.size(); ++rest.next) {
        const DrawItem& item = rest.items[rest.next];
        if (processed && item.renderer != processed && CostSoFar(stats) >= costGoal) break;
        // Setting up the surface may draw another picture (a sampled render texture) before this renderer's
        // vertices are processed, so it comes first.
        Surface surface = MakeSurface(*item.material, target);
        if (item.overlay) {
            surface.blend = true;
            surface.overlay = true;
        }
        if (item.renderer != processed) {
            ProcessVertices(*item.renderer, *item.mesh, rest.worldToCamera, rest.projection, rest.lighting, settings,
                            scratch);
            ProjectVertices(out, surface.lit, scratch);
            processed = item.renderer;
            ++stats.renderers;
        } else if (surface.lit != scratch.screenLit) {
            ProjectVertices(out, surface.lit, scratch);
        }
        const std::vector<int>& triangles = item.mesh->GetTriangles(item.subMesh);
        for (size_t t = 0; t + 2 < triangles.size(); t += 3)
            DrawTriangle(static_cast<size_t>(triangles[t]), static_cast<size_t>(triangles[t + 1]),
                         static_cast<size_t>(triangles[t + 2]), scratch, surface, out, stats);
    }

    target.EndDrawing();
    target.Touch();
    --nestingLevel;
    lastStats = stats;
}

}  // namespace

void SoftwareRenderer::Render(const Camera& camera, RenderTexture& target) {
    std::unique_ptr<Rest> rest = BeginDrawing(camera, target);
    DrawOn(*rest, target, std::numeric_limits<int64_t>::max());
}

SoftwareRenderer::PendingRest SoftwareRenderer::RenderFirstPart(const Camera& camera, RenderTexture& target,
                                                                float share) {
    std::unique_ptr<Rest> rest = BeginDrawing(camera, target);
    rest->asBegun.reserve(rest->items.size());
    for (const DrawItem& item : rest->items) rest->asBegun.push_back(StandingOf(item));
    DrawOn(*rest, target, CostGoal(*rest, target, share));
    return PendingRest(rest.release());
}

bool SoftwareRenderer::RenderRest(Rest& rest, RenderTexture& target, float upTo) {
    if (!RestStandsStill(rest)) return false;
    if (rest.next < rest.items.size()) DrawOn(rest, target, CostGoal(rest, target, upTo));
    return true;
}

void SoftwareRenderer::Blit(Texture* source, RenderTexture* destination) {
    if (!source || !destination) return;
    const Color32* pixels = nullptr;
    if (auto* picture = dynamic_cast<Texture2D*>(source)) {
        pixels = picture->RawPixels().data();
    } else if (auto* rendered = dynamic_cast<RenderTexture*>(source)) {
        pixels = rendered->ColorPixels().data();
    }
    if (!pixels) return;
    const int sw = source->Width(), sh = source->Height();
    const int dw = destination->Width(), dh = destination->Height();
    std::vector<Color32>& out = destination->ColorBuffer();
    if (source == destination) return;
    for (int y = 0; y < dh; ++y) {
        const int sy = std::min(sh - 1, static_cast<int>((static_cast<int64_t>(y) * sh) / dh));
        for (int x = 0; x < dw; ++x) {
            const int sx = std::min(sw - 1, static_cast<int>((static_cast<int64_t>(x) * sw) / dw));
            out[static_cast<size_t>(y) * static_cast<size_t>(dw) + static_cast<size_t>(x)] =
                pixels[static_cast<size_t>(sy) * static_cast<size_t>(sw) + static_cast<size_t>(sx)];
        }
    }
    Runtime* runtime = Runtime::TryCurrent();
    destination->MarkDrawn(runtime ? runtime->frameCount : 0);
}

RenderTexture* SoftwareRenderer::ScreenTexture() {
    RenderTexture* screen = screenTexture.Get();
    if (!screen || screen->Width() != Screen::Width() || screen->Height() != Screen::Height()) {
        if (screen) Runtime::Current().DestroyObjectAsset(screen);
        screen = Runtime::Current().CreateOwned<RenderTexture>(Screen::Width(), Screen::Height(), 24);
        screen->SetName("Screen");
        screenTexture = screen;
    }
    return screen;
}

RenderTexture* SoftwareRenderer::RenderScreen() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::AllCameras())
        if (!camera->GetTargetTexture()) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    RenderTexture* screen = ScreenTexture();
    for (Camera* camera : cameras) camera->Render();
    return screen;
}

const SoftwareRenderer::Stats& SoftwareRenderer::LastStats() { return lastStats; }

}  // namespace Engine
