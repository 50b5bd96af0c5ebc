/*
 * Builds the doll's meshes from formulas and small tables: head, torso, limb pieces, hair,
 * dresses, shoes, jewellery and underwear. A shape starts as rings or a parametric surface,
 * becomes a grid of points, and goes through Surface::Add, which derives normals, texture
 * coordinates and winding. A piece may add several grids and then hands everything to its mesh
 * with one Surface::Into, which empties the Surface. The head's features are seated with
 * HeadSurface and the clothes take their size from TorsoRing, so a change to the head or torso
 * outline moves them too. The only shared data are constants, so the pieces can be built in any
 * order.
 */
#include "scenes/DollMeshes.h"

#include "engine/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Glimmora::Scenes {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTau = 2.0f * kPi;

/// Rows of points ([row][column]) over a piece's surface.
using Grid = std::vector<std::vector<Vector3>>;
/// The outward direction at a grid point, for pieces whose rows are not rings around an inside.
using Outward = std::function<Vector3(int row, int column, const Vector3& point)>;

// The part of the texture a grid is spread over: u runs along its columns, v along its rows, from
// row 0 at v0 to the last row at v1. Pieces made of several grids give them separate rectangles so
// that they can be coloured apart.
struct UvRect {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

// Eased step from 0 to 1 with flat ends: Smooth(0, 0.5, 0.25) is 0.5, and values outside the edges
// stay at 0 or 1. The edges must differ, since their distance is the divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// Collects grids into one mesh: smooth normals from the grid's neighbours, triangles facing outward.
class Surface {
public:
    /// `closed`: the last column repeats the first (a ring), so normals wrap across the seam.
    void Add(const Grid& grid, bool closed, UvRect rect = {}, bool doubleSided = false, const Outward& outward = {}) {
        // Appends one grid, so a mesh can be made of many. Vertices go in first and triangles
        // after, because the winding is chosen from normals already stored.
        const int rows = static_cast<int>(grid.size());
        const int columns = rows > 0 ? static_cast<int>(grid[0].size()) : 0;
        // A grid without a single cell adds nothing, which also keeps the divisions by columns - 1
        // and rows - 1 below away from zero.
        if (rows < 2 || columns < 2) return;
        const int first = static_cast<int>(positions.size());
        const std::vector<Vector3> normals = Normals(grid, closed, outward);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const float u = static_cast<float>(c) / static_cast<float>(columns - 1);
                const float v = static_cast<float>(r) / static_cast<float>(rows - 1);
                // The seam of a closed grid is stored twice, with equal positions and normals but
                // u at both ends of the rectangle. With one shared vertex the last column of cells
                // would squeeze the whole texture in backwards.
                Vertex(grid[Index(r)][Index(c)], normals[Index(r * columns + c)],
                       {rect.u0 + (rect.u1 - rect.u0) * u, rect.v0 + (rect.v1 - rect.v0) * v});
            }
        Quads(first, rows, columns);
        if (!doubleSided) return;
        // The end of the front side is both the loop's limit and the first index of the copy; it
        // is fixed before the loop, since the arrays grow inside it. The member normals need
        // this-> because the local grid normals hide them.
        const int back = static_cast<int>(positions.size());
        for (int i = first; i < back; ++i) Vertex(positions[Index(i)], -this->normals[Index(i)], uv[Index(i)]);
        // The same cells again on the copied vertices: their negated normals make Triangle choose
        // the opposite winding, so no separate index order is needed for the back.
        Quads(back, rows, columns);
    }

    // Moves the collected arrays out, so it must be the last call on a Surface. The mesh is
    // cleared first, which lets an existing mesh be refilled.
    void Into(Engine::Mesh& mesh, std::string meshName) {
        mesh.Clear();
        mesh.SetVertices(std::move(positions));
        mesh.SetNormals(std::move(normals));
        mesh.SetUVs(std::move(uv));
        mesh.SetAllTriangles(std::move(triangles));
        mesh.RecalculateBounds();
        mesh.SetName(std::move(meshName));
    }

private:
    static size_t Index(int i) { return static_cast<size_t>(i); }

    void Vertex(const Vector3& p, const Vector3& n, const Vector2& t) {
        positions.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
    }

    /// Two triangles per grid cell, each wound to face along its vertices' normals; degenerate ones left out.
    void Quads(int first, int rows, int columns) {
        auto at = [&](int r, int c) { return first + r * columns + c; };
        for (int r = 0; r + 1 < rows; ++r)
            for (int c = 0; c + 1 < columns; ++c) {
                // Both triangles share the diagonal from (r, c) to (r + 1, c + 1). Where one row
                // has shrunk to a single point, one of the two has no area and Triangle drops it.
                Triangle(at(r, c), at(r, c + 1), at(r + 1, c + 1));
                Triangle(at(r, c), at(r + 1, c + 1), at(r + 1, c));
            }
    }

    void Triangle(int a, int b, int c) {
        const Vector3& pa = positions[Index(a)];
        // The cross product's length is twice the triangle's area, and its direction tells which
        // way the present order of corners faces.
        const Vector3 face = glm::cross(positions[Index(b)] - pa, positions[Index(c)] - pa);
        if (glm::length(face) < 1e-12f) return;
        // Swapping two corners turns the triangle over when it faces against the sum of its vertex
        // normals. Callers may therefore list rows upwards or downwards; only the normals have to
        // point outward.
        if (glm::dot(face, normals[Index(a)] + normals[Index(b)] + normals[Index(c)]) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    // Each normal is the cross product of the differences between the neighbours along the row and
    // along the column. Its sign is arbitrary, so it is turned to agree with the outward
    // direction: the caller's, or away from the middle of the row.
    static std::vector<Vector3> Normals(const Grid& grid, bool closed, const Outward& outward) {
        const int rows = static_cast<int>(grid.size());
        const int columns = static_cast<int>(grid[0].size());
        const int ring = columns - 1;  // distinct columns of a closed grid
        std::vector<Vector3> result(Index(rows * columns), Vector3(0.0f));
        std::vector<bool> valid(result.size(), false);
        for (int r = 0; r < rows; ++r) {
            Vector3 centre(0.0f);
            // The repeated seam point of a closed row counts twice and pulls the centre slightly
            // towards the seam. That is harmless for a ring around an inside, as the centre only
            // decides a sign.
            for (const Vector3& p : grid[Index(r)]) centre += p;
            centre /= static_cast<float>(columns);
            for (int c = 0; c < columns; ++c) {
                int left = c - 1, right = c + 1;
                if (closed) {
                    // Steps over the repeated column. With 25 columns, ring is 24: column 0 has
                    // neighbours 23 and 1, and column 24 gets the same two, so both copies of the
                    // seam shade alike.
                    left = (c - 1 + ring) % ring;
                    right = (c + 1) % ring;
                } else {
                    // At the edges of an open grid the missing neighbour is replaced by the point
                    // itself, which leaves a one-sided difference. The first and last rows are
                    // handled the same way.
                    left = std::max(left, 0);
                    right = std::min(right, columns - 1);
                }
                const Vector3& p = grid[Index(r)][Index(c)];
                const Vector3 du = grid[Index(r)][Index(right)] - grid[Index(r)][Index(left)];
                const Vector3 dv = grid[Index(std::min(r + 1, rows - 1))][Index(c)] -
                                   grid[Index(std::max(r - 1, 0))][Index(c)];
                Vector3 n = glm::cross(du, dv);
                const Vector3 out = outward ? outward(r, c, p) : p - centre;
                // Tests against small limits, not against zero: the sine of kPi as a float is not
                // exactly 0, so the top ring of an ellipsoid keeps a radius of about a
                // ten-millionth of its size.
                if (glm::length(n) < 1e-10f || glm::length(out) < 1e-7f) continue;  // a pole: taken from its ring
                n = glm::normalize(n);
                if (glm::dot(n, out) < 0.0f) n = -n;
                result[Index(r * columns + c)] = n;
                valid[Index(r * columns + c)] = true;
            }
        }
        // A pole takes the mean direction of the nearest row that has normals.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                if (valid[Index(r * columns + c)]) continue;
                // Looks one row away on both sides, then two, until some normals turn up whose sum
                // does not cancel. Around a symmetrical pole the sideways parts cancel and the
                // axis direction remains. Filled points are not marked valid, so one guess is not
                // built on another.
                for (int step = 1; step < rows; ++step) {
                    Vector3 sum(0.0f);
                    for (int near : {r - step, r + step}) {
                        if (near < 0 || near >= rows) continue;
                        for (int k = 0; k < columns; ++k)
                            if (valid[Index(near * columns + k)]) sum += result[Index(near * columns + k)];
                    }
                    if (glm::length(sum) > 1e-6f) {
                        result[Index(r * columns + c)] = glm::normalize(sum);
                        break;
                    }
                }
                // Results are either unit length or still zero, so 0.5 separates them. Up is the
                // last resort, which leaves no zero normal in the mesh.
                if (glm::length(result[Index(r * columns + c)]) < 0.5f) result[Index(r * columns + c)] = Vector3(0, 1, 0);
            }
        return result;
    }

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
};

/// One ring of a lathe: height, radii across (x) and front to back (z), and its centre's offset.
struct Ring {
    float y = 0.0f;
    float rx = 0.0f;
    float rz = 0.0f;
    float x = 0.0f;
    float z = 0.0f;
};

/// A point of a ring at `u` (0 at the back, 0.25 at the right, 0.5 at the front), its radius scaled by `m`.
Vector3 OnRing(const Ring& ring, float u, float m = 1.0f) {
    // At u = 0.25 the sine is 1, so the point lies at +rx; at u = 0 it lies at -rz, behind. The
    // scale acts on the radii and leaves the ring's centre and height alone.
    const float a = u * kTau;
    return {ring.x + std::sin(a) * ring.rx * m, ring.y, ring.z - std::cos(a) * ring.rz * m};
}

/// Rings swept around the vertical, `segments` columns (the seam at the back); `radial` scales each point.
Grid Lathe(const std::vector<Ring>& rings, int segments, const std::function<float(float u, int ring)>& radial = {}) {
    Grid grid;
    for (size_t i = 0; i < rings.size(); ++i) {
        std::vector<Vector3> row;
        for (int c = 0; c <= segments; ++c) {
            // The last column has u = 1, the same place as u = 0. Lathe grids must therefore be
            // added with closed set to true.
            const float u = static_cast<float>(c) / static_cast<float>(segments);
            row.push_back(OnRing(rings[i], u, radial ? radial(u, static_cast<int>(i)) : 1.0f));
        }
        grid.push_back(std::move(row));
    }
    return grid;
}

/// Rings of an ellipsoid from its bottom pole to its top pole.
std::vector<Ring> EllipsoidRings(const Vector3& centre, const Vector3& radii, int rows) {
    std::vector<Ring> rings;
    for (int j = 0; j <= rows; ++j) {
        // Equal steps of angle, not of height, which keeps the outline round. With rows = 2 the
        // rings lie at the bottom pole, the equator and the top pole.
        const float phi = kPi * static_cast<float>(j) / static_cast<float>(rows);
        const float s = std::sin(phi);
        rings.push_back({centre.y - std::cos(phi) * radii.y, s * radii.x, s * radii.z, centre.x, centre.z});
    }
    return rings;
}

Grid Ellipsoid(const Vector3& centre, const Vector3& radii, int segments, int rows) {
    return Lathe(EllipsoidRings(centre, radii, rows), segments);
}

/// A capsule from a sphere of `topRadius` at the origin down to one of `bottomRadius` at -length.
Grid TaperedCapsule(float length, float topRadius, float bottomRadius, int segments, int capRows = 2) {
    // The rings run from the bottom upwards. The bottom cap ends on its equator at -length and the
    // top cap begins on its own at 0, so the cells between these two rings form the tapering side
    // without extra rows.
    std::vector<Ring> rings;
    for (int j = 0; j <= capRows; ++j) {  // the bottom cap, from its pole
        const float phi = 0.5f * kPi * static_cast<float>(j) / static_cast<float>(capRows);
        const float r = std::sin(phi) * bottomRadius;
        rings.push_back({-length - std::cos(phi) * bottomRadius, r, r});
    }
    for (int j = 0; j <= capRows; ++j) {  // the top cap, up to its pole
        const float phi = 0.5f * kPi * static_cast<float>(j) / static_cast<float>(capRows);
        const float r = std::cos(phi) * topRadius;
        rings.push_back({std::sin(phi) * topRadius, r, r});
    }
    return Lathe(rings, segments);
}

/// A ring-shaped tube: the main circle in the XZ plane around `centre`, `drop` lowers its front.
void AddTorus(Surface& s, const Vector3& centre, float rx, float rz, float tube, float drop, int segments, int sides,
              UvRect rect = {}) {
    // The centre line of the tube. Squaring front keeps the drop towards the front: with a drop of
    // 0.06 the sides sink 0.015 and the front the full 0.06. A negative drop raises the front.
    auto spine = [&](float u) {
        const float a = u * kTau;
        const float front = 0.5f - 0.5f * std::cos(a);  // 0 at the back, 1 at the front
        return centre + Vector3(std::sin(a) * rx, -drop * front * front, -std::cos(a) * rz);
    };
    Grid grid;
    // Rows go around the tube and columns along the main circle, so a row is a large loop, not a
    // ring around the tube's inside.
    for (int j = 0; j <= sides; ++j) {
        const float b = kTau * static_cast<float>(j) / static_cast<float>(sides);
        std::vector<Vector3> row;
        for (int c = 0; c <= segments; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(segments);
            const Vector3 p = spine(u);
            Vector3 out = p - centre;
            out.y = 0.0f;
            out = glm::normalize(out);
            row.push_back(p + out * (std::cos(b) * tube) + Vector3(0.0f, std::sin(b) * tube, 0.0f));
        }
        grid.push_back(std::move(row));
    }
    // The outward direction is measured from the centre line at the same column. Taken from the
    // middle of the row it would point into the tube on the side facing the hole, and those faces
    // would be turned inside out.
    s.Add(grid, true, rect, false, [&](int, int c, const Vector3& p) {
        return p - spine(static_cast<float>(c) / static_cast<float>(segments));
    });
}

// Moves points only, so it has to run before Surface::Add, which then works out normals for the
// turned shape. The grid is taken by value and the caller's copy stays as it was.
Grid Transformed(Grid grid, const Engine::Matrix4x4& m) {
    for (auto& row : grid)
        for (Vector3& p : row) p = Vector3(m * Engine::Vector4(p, 1.0f));
    return grid;
}

// ---- the head ------------------------------------------------------------------------------------------

constexpr Vector3 kHeadCentre{0.0f, 0.13f, 0.005f};  // under the head bone
constexpr Vector3 kHeadRadii{0.105f, 0.125f, 0.112f};
// An even count puts a column exactly on u = 0.5, the ridge of the nose. With 25 segments the
// nearest columns would be 0.48 and 0.52, and each would keep about 37% of the bump.
constexpr int kHeadSegments = 24;
constexpr int kHeadRows = 18;

/// The head's outline: narrower at the chin, a nose at the middle of the face.
Vector3 HeadPoint(float u, float t, float scale = 1.0f, bool withNose = true) {
    // t runs from 0 at the chin to 1 at the crown. The egg factor narrows the lower part: 0.80 at
    // the chin, rising to 1 at t = 0.55 and staying there.
    const float phi = kPi * t;
    const float egg = 0.80f + 0.20f * Smooth(0.0f, 0.55f, t);
    float m = egg * scale;
    if (withNose) {
        // The nose is a bell-shaped bump of 7.5% at u = 0.5, t = 0.40. The divisors are its
        // half-widths: one of them away, about 37% of it is left.
        const float du = (u - 0.5f) / 0.02f;
        const float dt = (t - 0.40f) / 0.045f;
        m *= 1.0f + 0.075f * std::exp(-du * du - dt * dt);
    }
    // Scale is applied to the height here, while the radii get it through m. Multiplying the radii
    // as well would apply it twice.
    const Ring ring{kHeadCentre.y - std::cos(phi) * kHeadRadii.y * scale, std::sin(phi) * kHeadRadii.x,
                    std::sin(phi) * kHeadRadii.z, kHeadCentre.x, kHeadCentre.z};
    return OnRing(ring, u, m);
}

/// A strip across the head's surface from (u0, t0) to (u1, t1), `width` up the head, `lift` off it; `arch`
/// raises its middle.
void AddSurfaceStrip(Surface& s, float u0, float u1, float t0, float t1, float width, float lift, float arch,
                     int columns) {
    // Two rows, the lower and upper edge, follow the head's curve. Width and arch are measured in
    // t, a fraction of the way from chin to crown, whereas lift is a distance.
    Grid grid(2);
    std::vector<Vector3> normals;
    for (int row = 0; row < 2; ++row)
        for (int c = 0; c <= columns; ++c) {
            const float k = static_cast<float>(c) / static_cast<float>(columns);
            const float u = u0 + (u1 - u0) * k;
            // Narrows the strip towards both ends: full width at k = 0.5 and about 55% of it at k
            // = 0 and k = 1.
            const float taper = 0.35f + 0.65f * std::sin(kPi * std::clamp(k * 0.8f + 0.1f, 0.0f, 1.0f));
            const float t = t0 + (t1 - t0) * k + arch * std::sin(kPi * k) + (row == 0 ? -0.5f : 0.5f) * width * taper;
            Vector3 p, n;
            DollMeshes::HeadSurface(u, t, p, n);
            grid[static_cast<size_t>(row)].push_back(p + n * lift);
            if (row == 0) normals.push_back(n);
        }
    // An open strip has no inside to point away from, so the head's own normals decide which side
    // is outward. Those of the lower edge serve both rows, as they only settle the sign.
    s.Add(grid, false, {}, false,
          [&](int, int c, const Vector3&) { return normals[static_cast<size_t>(c)]; });
}

// ---- the torso -----------------------------------------------------------------------------------------

/// The torso's outline in the doll's space: height, radii, front offset.
constexpr std::array<std::array<float, 4>, 17> kTorso = {{
    {0.050f, 0.000f, 0.000f, 0.000f}, {0.056f, 0.035f, 0.028f, 0.000f}, {0.075f, 0.076f, 0.058f, 0.000f},
    {0.110f, 0.103f, 0.070f, 0.000f}, {0.160f, 0.108f, 0.072f, -0.002f}, {0.220f, 0.094f, 0.065f, 0.000f},
    {0.280f, 0.080f, 0.057f, 0.002f}, {0.330f, 0.083f, 0.060f, 0.003f}, {0.390f, 0.095f, 0.068f, 0.006f},
    {0.440f, 0.100f, 0.072f, 0.009f}, {0.490f, 0.104f, 0.066f, 0.005f}, {0.530f, 0.108f, 0.058f, 0.000f},
    {0.565f, 0.094f, 0.050f, 0.000f}, {0.590f, 0.058f, 0.042f, 0.000f}, {0.612f, 0.036f, 0.034f, 0.000f},
    {0.700f, 0.031f, 0.031f, 0.004f}, {0.710f, 0.000f, 0.000f, 0.004f},
}};

/// The torso's ring at doll height `y` (zero radius outside the torso), `grow` added to both radii.
Ring TorsoRing(float y, float grow = 0.0f) {
    // Heights come in doll space and leave relative to the hips, the space the torso meshes are
    // built in.
    Ring ring{y - DollShape::kHips.y, 0.0f, 0.0f};
    // The two end heights count as outside as well, and there neither grow nor the front offset is
    // applied.
    if (y <= kTorso.front()[0] || y >= kTorso.back()[0]) return ring;
    for (size_t i = 0; i + 1 < kTorso.size(); ++i) {
        const auto& a = kTorso[i];
        const auto& b = kTorso[i + 1];
        if (y > b[0]) continue;
        // Straight interpolation between the two table rows around y, so the heights in kTorso
        // must rise strictly. At y = 0.30 the rows are 0.28 and 0.33: k = 0.4 and rx = 0.080 +
        // 0.003 * 0.4 = 0.0812, before grow.
        const float k = (y - a[0]) / (b[0] - a[0]);
        ring.rx = a[1] + (b[1] - a[1]) * k + grow;
        ring.rz = a[2] + (b[2] - a[2]) * k + grow;
        ring.z = a[3] + (b[3] - a[3]) * k;
        break;
    }
    return ring;
}

/// A snug band over the torso between the given doll heights.
void TorsoBand(Engine::Mesh& mesh, std::initializer_list<float> heights, std::string meshName) {
    std::vector<Ring> rings;
    // Lifts the band 0.003 off the skin. The heights need not match rows of kTorso, but must lie
    // inside the torso, or the ring shrinks to a point.
    for (float y : heights) rings.push_back(TorsoRing(y, 0.003f));
    Surface s;
    s.Add(Lathe(rings, 16), true);
    s.Into(mesh, std::move(meshName));
}

// ---- hair ----------------------------------------------------------------------------------------------

struct HairStyle {
    float front;    // where the hair ends at the forehead, as a fraction of the way from the crown to the chin
    float side;     // at the ears
    float back;     // at the nape
    float drop;     // how far it hangs below the head at the back
    float volume;   // the cap's size over the head
    float curl;     // waves around the head
    int tails;      // 1: a ponytail, 2: pigtails
    bool bun;
    bool fringe;    // a jagged fringe over the forehead
};

// The row number is the style passed to Hair, so reordering rows changes which model a style
// number gives.
constexpr std::array<HairStyle, DollMeshes::kHairStyles> kHairStyleTable = {{
    {0.37f, 0.62f, 0.62f, 0.30f, 1.09f, 0.00f, 0, false, true},   // long and straight, with a fringe
    {0.33f, 0.80f, 0.80f, 0.00f, 1.17f, 0.00f, 0, false, true},   // a bob
    {0.28f, 0.56f, 0.60f, 0.00f, 1.11f, 0.00f, 1, false, false},  // a ponytail
    {0.28f, 0.56f, 0.62f, 0.00f, 1.11f, 0.00f, 0, true, false},   // a bun
    {0.37f, 0.58f, 0.62f, 0.00f, 1.11f, 0.00f, 2, false, true},   // pigtails
    {0.30f, 0.64f, 0.64f, 0.22f, 1.16f, 0.05f, 0, false, false},  // long curls
}};

constexpr float kHairTurn = 0.62f;  // below this, long hair leaves the head and hangs

void AddHairCap(Surface& s, const HairStyle& style) {
    constexpr int kColumns = 18;
    constexpr int kRows = 12;
    Grid grid;
    std::vector<std::vector<Vector3>> outward;
    // Every column starts at the crown and runs down over the head to its own limit; where the
    // style has a drop it then leaves the head and hangs. All columns have the same number of
    // rows, so longer ones simply have longer cells.
    for (int r = 0; r <= kRows; ++r) {
        grid.emplace_back();
        outward.emplace_back();
        for (int c = 0; c <= kColumns; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(kColumns);
            const float fromFront = std::abs(u - 0.5f) * 2.0f;  // 0 at the front, 1 at the back
            float limit = style.front + (style.side - style.front) * Smooth(0.0f, 0.5f, fromFront) +
                          (style.back - style.side) * Smooth(0.5f, 1.0f, fromFront);
            // With 18 columns, 7 to 11 lie within this range; 7, 9 and 11 end higher while 8 and
            // 10 hang lower, which makes the jagged edge.
            if (style.fringe && fromFront < 0.3f && c % 2 == 1) limit -= 0.035f;  // the fringe's points
            const float drop = style.drop * Smooth(0.35f, 0.7f, fromFront);
            // Hanging hair must follow the head at least down to kHairTurn before it falls.
            // Leaving higher up, it would drop straight through the wider part of the head.
            const float onHead = drop > 0.0f ? std::max(limit, kHairTurn) : limit;
            // Length over the head, estimated from its vertical radius. At the back of style 0 it
            // is 0.62 * pi * 0.125 = 0.243; with the drop of 0.30 that makes 0.543, so rows 0 to 5
            // lie on the head and rows 6 to 12 hang.
            const float arc = onHead * kPi * kHeadRadii.y;
            const float k = static_cast<float>(r) / static_cast<float>(kRows);
            const float along = k * (arc + drop);
            const float a = u * kTau;
            // A whole number of waves, seven, makes the first and last column meet. The waves fade
            // in down the hair, which keeps the crown smooth.
            const float wave = 1.0f + style.curl * std::sin(a * 7.0f) * Smooth(0.2f, 0.6f, k);
            Vector3 p;
            if (along <= arc) {
                const float t = 1.0f - along / arc * onHead;
                // The nose is left out, or its bump would be pressed into hair that comes down
                // over the face.
                p = HeadPoint(u, t, style.volume * wave, false);
            } else {
                // Below the head it falls straight, a little back and out, the ends spreading.
                const float down = along - arc;
                // The same point the branch above reaches at along = arc, so the hanging part
                // continues without a step.
                const Vector3 start = HeadPoint(u, 1.0f - onHead, style.volume * wave, false);
                Vector3 side = start - kHeadCentre;
                side.y = 0.0f;
                side = glm::normalize(side);
                p = start + Vector3(0.0f, -down, 0.0f) + side * (0.25f * down) + Vector3(0.0f, 0.0f, -0.35f * down);
            }
            Vector3 out = p - kHeadCentre;
            // Hanging hair lies well below the head's centre, so the direction from there would
            // point mostly down. Its level part still tells the outer side of the sheet from the
            // inner.
            if (along > arc) out.y = 0.0f;
            grid.back().push_back(p);
            outward.back().push_back(out);
        }
    }
    std::reverse(grid.begin(), grid.end());  // rows from the ends up to the crown, so v grows upwards
    // Both lists must be turned together, because Add asks for the outward direction by the row
    // numbers of the turned grid.
    std::reverse(outward.begin(), outward.end());
    // The cap is an open sheet whose inside shows below the ends, hence two sides. It takes v from
    // 0.3 up and leaves the strip below to tails and buns.
    s.Add(grid, true, {0.0f, 0.3f, 1.0f, 1.0f}, true, [&](int r, int c, const Vector3&) {
        return outward[static_cast<size_t>(r)][static_cast<size_t>(c)];
    });
}

void AddHairTail(Surface& s, const Vector3& root, float length, float tilt, float sideTilt, UvRect rect) {
    // A point is tilted sideways first, then about x, then moved to the root. A positive tilt
    // swings the hanging end backwards, a positive side tilt swings it towards +x.
    const Engine::Matrix4x4 m = glm::rotate(glm::rotate(glm::translate(Engine::Matrix4x4(1.0f), root), tilt,
                                                        Vector3(1.0f, 0.0f, 0.0f)),
                                            sideTilt, Vector3(0.0f, 0.0f, 1.0f));
    s.Add(Transformed(TaperedCapsule(length, 0.034f, 0.012f, 10), m), true, rect);
}

// ---- dresses -------------------------------------------------------------------------------------------

struct DressStyle {
    float neckline;  // doll height of the top edge
    float waist;
    float hem;
    float hemRadius;
    bool tiers;
};

// Heights are in doll space, as in kTorso, so negative hems lie below the torso. The hem must stay
// below the waist, because Dress divides by their distance.
constexpr std::array<DressStyle, DollMeshes::kDressStyles> kDressStyleTable = {{
    {0.50f, 0.30f, -0.12f, 0.20f, false},  // a sundress
    {0.52f, 0.30f, -0.53f, 0.24f, false},  // a gown
    {0.49f, 0.28f, 0.00f, 0.19f, false},   // a mini dress
    {0.50f, 0.30f, -0.20f, 0.22f, true},   // a tiered dress
    {0.55f, 0.30f, 0.02f, 0.135f, false},  // a tunic
    {0.50f, 0.30f, -0.56f, 0.32f, false},  // a ball gown
}};

// ---- shoes ---------------------------------------------------------------------------------------------

constexpr Vector3 kFootCentre{0.0f, -0.035f, 0.028f};  // under the ankle
constexpr Vector3 kFootRadii{0.018f, 0.017f, 0.05f};
constexpr float kFootPitch = 25.0f;  // toes down: the doll stands on tiptoe

// The pitch turns the foot about its own centre, which is then placed under the ankle. Shoes use
// the same frame, so they follow a change of either constant.
Engine::Matrix4x4 FootFrame() {
    return glm::rotate(glm::translate(Engine::Matrix4x4(1.0f), kFootCentre), glm::radians(kFootPitch),
                       Vector3(1.0f, 0.0f, 0.0f));
}

/// An ellipsoid lying along the foot.
Grid FootShape(const Vector3& radii, const Vector3& offset, int segments, int rows) {
    // The quarter turn lays the ellipsoid's pole axis along the foot, with poles at heel and toe.
    // Radii are given as width, height and length, so the last two are swapped before the turn.
    // The offset is measured along the pitched foot, not straight up and forward.
    const Engine::Matrix4x4 along = glm::rotate(glm::translate(FootFrame(), offset), glm::radians(90.0f),
                                                Vector3(1.0f, 0.0f, 0.0f));
    return Transformed(Ellipsoid(Vector3(0.0f), Vector3(radii.x, radii.z, radii.y), segments, rows), along);
}

}  // namespace

// ---- pieces --------------------------------------------------------------------------------------------

void DollMeshes::HeadSurface(float u, float t, Vector3& point, Vector3& normal) {
    // Finds the normal from points a small step to either side, so it includes the slope of the
    // nose. Keep t clear of 0 and 1: at a pole the steps in u give no distance and the normal has
    // no direction.
    constexpr float kStep = 0.002f;
    point = HeadPoint(u, t);
    const Vector3 du = HeadPoint(u + kStep, t) - HeadPoint(u - kStep, t);
    const Vector3 dt = HeadPoint(u, t + kStep) - HeadPoint(u, t - kStep);
    normal = glm::normalize(glm::cross(du, dt));
    if (glm::dot(normal, point - kHeadCentre) < 0.0f) normal = -normal;
}

// Rows and columns step evenly in t and u over the whole texture, so the surface point
// HeadSurface(u, t) is found at the same (u, v) in the head's texture. The seam is at the back and
// the face is centred on u = 0.5.
void DollMeshes::Head(Engine::Mesh& mesh) {
    Grid grid;
    for (int r = 0; r <= kHeadRows; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(kHeadRows);
        std::vector<Vector3> row;
        for (int c = 0; c <= kHeadSegments; ++c)
            row.push_back(HeadPoint(static_cast<float>(c) / static_cast<float>(kHeadSegments), t));
        grid.push_back(std::move(row));
    }
    Surface s;
    s.Add(grid, true);
    s.Into(mesh, "Doll Head");
}

void DollMeshes::Torso(Engine::Mesh& mesh) {
    std::vector<Ring> rings;
    for (const auto& row : kTorso) {
        // Moves the two end heights just inside the torso, because TorsoRing drops the front
        // offset at the ends and the top pole would slip back by 0.004.
        Ring ring = TorsoRing(std::clamp(row[0], kTorso.front()[0] + 1e-4f, kTorso.back()[0] - 1e-4f));
        // Just inside the end the interpolated radius is still a little above zero, so the poles
        // are closed by hand.
        if (row[1] == 0.0f) ring.rx = ring.rz = 0.0f;
        rings.push_back(ring);
    }
    Surface s;
    s.Add(Lathe(rings, 18), true);
    s.Into(mesh, "Doll Torso");
}

void DollMeshes::LimbPiece(Engine::Mesh& mesh, Limb limb) {
    Surface s;
    switch (limb) {
        // Pieces hang from their bone at the origin down along -y. The lower radius equals the
        // next piece's upper one, 0.025 at the elbow and 0.033 at the knee, so the rounded caps
        // fill a bent joint without a step; change them in pairs.
        case Limb::UpperArm: s.Add(TaperedCapsule(DollShape::kUpperArm, 0.033f, 0.025f, 10), true); break;
        case Limb::ForeArm: s.Add(TaperedCapsule(DollShape::kForeArm, 0.025f, 0.019f, 10), true); break;
        case Limb::Hand: s.Add(Ellipsoid({0.0f, -0.036f, 0.0f}, {0.011f, 0.037f, 0.021f}, 10, 6), true); break;
        case Limb::Thigh: s.Add(TaperedCapsule(DollShape::kThigh, 0.05f, 0.033f, 12, 3), true); break;
        case Limb::Shin:
            s.Add(TaperedCapsule(DollShape::kShin, 0.033f, 0.021f, 10), true, {0.0f, 0.3f, 1.0f, 1.0f});
            // The foot belongs to the shin's mesh. FootShape is laid out around the ankle, so it
            // is moved down by the shin's length, and it gets the texture's lowest strip, with a
            // gap of 0.02 to the shin's part.
            s.Add(Transformed(FootShape(kFootRadii, Vector3(0.0f), 8, 6),
                              glm::translate(Engine::Matrix4x4(1.0f), Vector3(0.0f, -DollShape::kShin, 0.0f))),
                  true, {0.0f, 0.0f, 1.0f, 0.28f});
            break;
    }
    // Indexed by the enum's value, so the names must stay in the order of Limb.
    static constexpr const char* kNames[] = {"Doll Upper Arm", "Doll Fore Arm", "Doll Hand", "Doll Thigh", "Doll Shin"};
    s.Into(mesh, kNames[static_cast<int>(limb)]);
}

Vector3 DollMeshes::EyeCentre(bool right) {
    Vector3 p, n;
    HeadSurface(right ? 0.442f : 0.558f, 0.47f, p, n);
    // Sinks the centre 0.45 of a radius below the face, so that 0.55 of a radius of the ball
    // stands out.
    return p - n * (0.45f * kEyeRadius);
}

void DollMeshes::Eyeball(Engine::Mesh& mesh) {
    Surface s;
    s.Add(Ellipsoid(Vector3(0.0f), Vector3(kEyeRadius), 12, 8), true);
    s.Into(mesh, "Doll Eye");
}

void DollMeshes::EyeLid(Engine::Mesh& mesh) {
    // A band over the top of the eyeball; its front shows as the lash line, its lower edge flares out.
    std::vector<Ring> rings;
    // Angles run from the lowest ring upwards. The first one alone passes the 55 degree test and
    // flares to 1.22 radii; the other two hug the ball at 1.07.
    for (float degreesFromTop : {60.0f, 50.0f, 36.0f}) {
        const float phi = glm::radians(degreesFromTop);
        const float flare = degreesFromTop > 55.0f ? 1.22f : 1.07f;
        const float r = std::sin(phi) * kEyeRadius * flare;
        rings.push_back({std::cos(phi) * kEyeRadius * flare, r, r});
    }
    Surface s;
    s.Add(Lathe(rings, 12), true, {}, true);
    s.Into(mesh, "Doll Eye Lid");
}

void DollMeshes::Brows(Engine::Mesh& mesh) {
    Surface s;
    // The two strips mirror each other about u = 0.5. Both are given in rising u, so the second
    // has its t values exchanged, which puts the higher end at the middle of the face on both
    // sides.
    AddSurfaceStrip(s, 0.40f, 0.482f, 0.585f, 0.610f, 0.016f, 0.002f, 0.012f, 8);
    AddSurfaceStrip(s, 0.518f, 0.60f, 0.610f, 0.585f, 0.016f, 0.002f, 0.012f, 8);
    s.Into(mesh, "Doll Brows");
}

void DollMeshes::Lips(Engine::Mesh& mesh) {
    Surface s;
    // The upper lip, then a slightly narrower and fuller lower one. Both are sunk 0.002 into the
    // face so that no gap shows behind them.
    for (const auto& [t, radii] : {std::pair{0.300f, Vector3(0.017f, 0.0055f, 0.007f)},
                                   std::pair{0.272f, Vector3(0.015f, 0.0065f, 0.008f)}}) {
        Vector3 p, n;
        HeadSurface(0.5f, t, p, n);
        s.Add(Ellipsoid(p - n * 0.002f, radii, 10, 5), true);
    }
    s.Into(mesh, "Doll Lips");
}

void DollMeshes::ButtonEyes(Engine::Mesh& mesh) {
    Surface s;
    for (bool right : {true, false}) {
        // Moves the discs straight forward from the eye centres instead of along the face's
        // normal, so both face the front. At 1.15 radii they are wider than the eyeballs behind
        // them.
        const Vector3 centre = EyeCentre(right) + Vector3(0.0f, 0.0f, kEyeRadius * 0.9f);
        s.Add(Ellipsoid(centre, {kEyeRadius * 1.15f, kEyeRadius * 1.15f, 0.006f}, 14, 6), true);
    }
    s.Into(mesh, "Doll Button Eyes");
}

void DollMeshes::Stitches(Engine::Mesh& mesh) {
    Surface s;
    AddSurfaceStrip(s, 0.465f, 0.535f, 0.286f, 0.286f, 0.004f, 0.006f, 0.0f, 6);
    // A strip's width is measured up the head, so one that runs upwards gets its breadth from the
    // 0.002 slant in u; with equal ends both edges would fall on one line. The slightly larger
    // lift lays these over the long stitch.
    for (float u : {0.475f, 0.5f, 0.525f}) AddSurfaceStrip(s, u, u + 0.002f, 0.270f, 0.302f, 0.004f, 0.007f, 0.0f, 2);
    s.Into(mesh, "Doll Stitches");
}

void DollMeshes::Hair(Engine::Mesh& mesh, int style) {
    // A style outside the table takes the nearest end, while the mesh name keeps the number asked
    // for.
    const HairStyle& h = kHairStyleTable[static_cast<size_t>(std::clamp(style, 0, kHairStyles - 1))];
    Surface s;
    AddHairCap(s, h);
    const UvRect extras{0.0f, 0.0f, 1.0f, 0.28f};
    // The root lies 0.125 behind the head's centre, about where the cap's back is: 1.11 * 0.112 =
    // 0.124. A style with a different volume would need the root moved.
    if (h.tails == 1) AddHairTail(s, kHeadCentre + Vector3(0.0f, 0.05f, -0.125f), 0.24f, glm::radians(25.0f), 0.0f, extras);
    if (h.tails == 2) {
        // The sign mirrors both the root and the side tilt, so each tail leans away from the head.
        for (float side : {1.0f, -1.0f})
            AddHairTail(s, kHeadCentre + Vector3(side * 0.118f, 0.0f, -0.035f), 0.22f, glm::radians(8.0f),
                        side * glm::radians(9.0f), extras);
    }
    if (h.bun) s.Add(Ellipsoid(kHeadCentre + Vector3(0.0f, 0.115f, -0.07f), {0.058f, 0.05f, 0.055f}, 12, 8), true, extras);
    s.Into(mesh, "Doll Hair " + std::to_string(style));
}

void DollMeshes::Dress(Engine::Mesh& mesh, int style) {
    const DressStyle& d = kDressStyleTable[static_cast<size_t>(std::clamp(style, 0, kDressStyles - 1))];
    constexpr int kRows = 14;
    constexpr float kGap = 0.007f;
    // The skirt starts from the waist's radius, which already includes the gap. That gap is wider
    // than the 0.003 of the underwear bands, so the dress lies over them.
    const Ring waist = TorsoRing(d.waist, kGap);
    std::vector<Ring> rings;
    for (int j = 0; j <= kRows; ++j) {
        // Rows from the hem up to the neckline, denser over the bodice.
        const float k = static_cast<float>(j) / static_cast<float>(kRows);
        // Gives the hem at k = 0 and the neckline at k = 1 with steps that shrink upwards: the
        // middle row is already 53.75% of the way up.
        const float y = d.hem + (d.neckline - d.hem) * (1.0f - (1.0f - k) * (1.0f - k) * 0.15f - (1.0f - k) * 0.85f);
        Ring ring = TorsoRing(y, kGap);
        if (y < d.waist) {
            // The power below 1 widens the skirt sooner under the waist. Halfway down it is 0.574,
            // so the sundress measures 0.0882 + 0.1118 * 0.574 = 0.152 there.
            const float down = std::pow((d.waist - y) / (d.waist - d.hem), 0.8f);
            float flare = waist.rx + (d.hemRadius - waist.rx) * down;
            // One tier: the skirt swells by 8% about halfway down, then settles at 4% wider from
            // there to the hem.
            if (d.tiers) flare *= 1.0f + 0.08f * Smooth(0.45f, 0.55f, down) - 0.04f * Smooth(0.55f, 0.7f, down);
            // The larger radius wins, so a narrow skirt still clears the hips. Below the torso
            // TorsoRing gives zero and the flare alone counts.
            ring.rx = std::max(ring.rx, flare);
            ring.rz = std::max(ring.rz, flare * 0.9f);
            ring.y = y - DollShape::kHips.y;
        }
        rings.push_back(ring);
    }
    Surface s;
    s.Add(Lathe(rings, 18), true);
    s.Into(mesh, "Doll Dress " + std::to_string(style));
}

void DollMeshes::Shoe(Engine::Mesh& mesh, int style) {
    Surface s;
    // The foot's radii enlarged plus a fixed margin, so the shoe encloses the foot on all sides:
    // 0.018 across becomes 0.0252. The shapes are centred on x = 0, so one mesh fits either foot.
    const Vector3 shell = kFootRadii * 1.18f + Vector3(0.004f);
    const UvRect upper{0.0f, 0.35f, 1.0f, 1.0f};
    const UvRect lower{0.0f, 0.0f, 1.0f, 0.33f};
    switch (std::clamp(style, 0, kShoeStyles - 1)) {
        case 0:  // a flat
            s.Add(FootShape(shell, {0.0f, -0.002f, 0.004f}, 10, 6), true, upper);
            break;
        case 1:  // a pump with a heel
            s.Add(FootShape(shell, {0.0f, 0.0f, 0.004f}, 10, 6), true, upper);
            // The heel is placed from the ankle without the foot's pitch, so it stands upright
            // under the sloping shoe.
            s.Add(Transformed(TaperedCapsule(0.035f, 0.008f, 0.005f, 8, 2),
                              glm::translate(Engine::Matrix4x4(1.0f), {0.0f, -0.03f, -0.01f})),
                  true, lower);
            break;
        case 2:  // a boot
            s.Add(FootShape(shell, {0.0f, 0.0f, 0.004f}, 10, 6), true, upper);
            // The shaft reaches from 0.12 above the ankle to 0.01 below it, where it runs into the
            // shoe.
            s.Add(Transformed(TaperedCapsule(0.13f, 0.031f, 0.026f, 12, 2),
                              glm::translate(Engine::Matrix4x4(1.0f), {0.0f, 0.12f, 0.0f})),
                  true, lower);
            break;
        case 3:  // a chunky trainer
            s.Add(FootShape(kFootRadii * 1.32f + Vector3(0.005f), {0.0f, -0.003f, 0.006f}, 10, 6), true, upper);
            break;
        default:  // a platform
            s.Add(FootShape(shell, {0.0f, 0.0f, 0.004f}, 10, 6), true, upper);
            // The sole uses the foot's pitched axes and so stays parallel to the shoe. Its top
            // reaches 0.004 into the shell, which leaves no gap between them.
            s.Add(FootShape({shell.x * 1.05f, 0.008f, shell.z * 1.02f}, {0.0f, -shell.y - 0.004f, 0.0f}, 12, 5), true,
                  lower);
            break;
    }
    s.Into(mesh, "Doll Shoe " + std::to_string(style));
}

// Must agree with the space in which Jewelry lays out the same style. Both clamp alike, so an
// unknown number gets a matching mesh and bone.
DollMeshes::JewelryBone DollMeshes::JewelryBoneOf(int style) {
    switch (std::clamp(style, 0, kJewelryStyles - 1)) {
        case 0: return JewelryBone::Neck;
        case 1:
        case 2: return JewelryBone::Chest;
        default: return JewelryBone::Head;
    }
}

void DollMeshes::Jewelry(Engine::Mesh& mesh, int style) {
    Surface s;
    const UvRect band{0.0f, 0.3f, 1.0f, 1.0f};
    const UvRect gem{0.0f, 0.0f, 1.0f, 0.28f};
    switch (std::clamp(style, 0, kJewelryStyles - 1)) {
        case 0:  // a choker, under the neck bone
            AddTorus(s, {0.0f, 0.032f, 0.002f}, 0.038f, 0.038f, 0.006f, 0.0f, 16, 6, band);
            break;
        case 1:  // a string of beads, under the chest bone
            for (int i = 0; i < 14; ++i) {
                // Dividing by the number of beads, with i stopping at 13, spaces them evenly and
                // puts no second bead on the first. The 0.035 sag is squared towards the front, as
                // in AddTorus.
                const float a = kTau * static_cast<float>(i) / 14.0f;
                const float front = 0.5f - 0.5f * std::cos(a);
                const Vector3 p{std::sin(a) * 0.058f, 0.14f - 0.035f * front * front, -std::cos(a) * 0.05f + 0.006f};
                s.Add(Ellipsoid(p, Vector3(0.0075f), 8, 5), true, gem);
            }
            break;
        case 2:  // a pendant, under the chest bone
            AddTorus(s, {0.0f, 0.15f, 0.004f}, 0.056f, 0.058f, 0.0028f, 0.06f, 20, 4, band);
            // The chain's front hangs at y = 0.15 - 0.06 = 0.09, and the gem's top reaches 0.096,
            // so the two overlap. Changing the drop means moving the gem too.
            s.Add(Ellipsoid({0.0f, 0.08f, 0.066f}, {0.012f, 0.016f, 0.007f}, 10, 6), true, gem);
            break;
        case 3:  // earrings, under the head bone
            for (float side : {1.0f, -1.0f}) {
                Vector3 p, n;
                // Points on the sides of the head, u = 0.25 to the right and 0.75 to the left; the
                // drop is then moved a little outward and hung 0.016 below.
                HeadSurface(side > 0.0f ? 0.25f : 0.75f, 0.36f, p, n);
                s.Add(Ellipsoid(p + n * 0.006f + Vector3(0.0f, -0.016f, 0.0f), {0.008f, 0.012f, 0.008f}, 10, 6), true,
                      gem);
            }
            break;
        default:  // a tiara, under the head bone
            // The negative drop lifts the front by 0.02 to 0.115 above the head's centre, which is
            // where the gem at 0.12 sits.
            AddTorus(s, kHeadCentre + Vector3(0.0f, 0.095f, 0.0f), 0.1f, 0.105f, 0.006f, -0.02f, 20, 5, band);
            s.Add(Ellipsoid(kHeadCentre + Vector3(0.0f, 0.12f, 0.105f), {0.014f, 0.018f, 0.008f}, 10, 6), true, gem);
            break;
    }
    s.Into(mesh, "Doll Jewelry " + std::to_string(style));
}

void DollMeshes::UnderwearTop(Engine::Mesh& mesh) {
    // Heights rise so that v runs upwards, and they stay between the torso's ends, where TorsoRing
    // gives a real radius. The band is straight between them, so more heights follow the curve
    // more closely.
    TorsoBand(mesh, {0.395f, 0.42f, 0.45f, 0.475f, 0.49f}, "Doll Underwear Top");
}

void DollMeshes::UnderwearBottom(Engine::Mesh& mesh) {
    TorsoBand(mesh, {0.057f, 0.075f, 0.11f, 0.15f, 0.19f}, "Doll Underwear Bottom");
}

}  // namespace Glimmora::Scenes
