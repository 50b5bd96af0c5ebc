/*
 * Generates the vertices and triangles of six simple shapes and assembles scene objects that show
 * them. Each shape routine collects vertices and indices in a local Builder, which settles the
 * winding of every triangle, and then moves the arrays into the Mesh and names it. Sphere and
 * capsule come from one ring generator, the capsule being a sphere pulled apart at its equator.
 * Meshes handed out for sharing are built on first request and kept, with the default material, in
 * a cache service of the current runtime, so a runtime must be current when they are asked for.
 */
#include "engine/Primitives.h"

#include "engine/BoxCollider.h"
#include "engine/CapsuleCollider.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshCollider.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace Engine {
namespace {
constexpr float kPi = 3.14159265358979f;

// Collects one shape before it goes to a Mesh. The three vertex arrays grow together in Add, so
// one index addresses position, normal and texture coordinate alike.
struct Builder {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(const Vector3& p, const Vector3& n, const Vector2& t) {
        positions.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(positions.size()) - 1;
    }
    /// Adds a triangle facing the way its vertices' normals point (front faces wind clockwise seen from
    /// the front); degenerate ones are left out.
    void Triangle(int a, int b, int c) {
        const auto ia = static_cast<size_t>(a), ib = static_cast<size_t>(b), ic = static_cast<size_t>(c);
        Vector3 face = glm::cross(positions[ib] - positions[ia], positions[ic] - positions[ia]);
        // The cross product is twice the triangle's area, so this drops triangles with coinciding
        // corners, such as one half of each quad touching a sphere's south pole, where the ring
        // radius is exactly 0.
        if (glm::length(face) < 1e-9f) return;
        // Callers may list corners in either direction, because the normals decide. For the first
        // half of BuildQuad (bl, tl, tr) the cross product is (0, 0, -1), which agrees with the
        // normals, so the order stays; listed the other way round it would be swapped here.
        if (glm::dot(face, normals[ia] + normals[ib] + normals[ic]) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // Splits along the a-c diagonal, so the corners must follow the perimeter; a crossed order
    // would give overlapping triangles.
    void Quad(int a, int b, int c, int d) {  // a-b-c-d around the quad
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the arrays out, so a Builder serves one mesh and is not used again afterwards.
    void Into(Mesh& mesh) {
        mesh.Clear();
        mesh.SetVertices(std::move(positions));
        mesh.SetNormals(std::move(normals));
        mesh.SetUVs(std::move(uv));
        mesh.SetAllTriangles(std::move(triangles));
    }
};

/// The point on a circle of `radius` around Y at angle fraction `u` (0 at -Z, a quarter turn at +X).
Vector3 Around(float u, float radius) {
    const float angle = u * 2.0f * kPi;
    return {std::sin(angle) * radius, 0.0f, -std::cos(angle) * radius};
}

/// Rings of a sphere split at its equator: the northern half lifted by `lift`, the southern lowered by it.
void BuildRoundShape(Builder& b, int longitude, int latitude, float radius, float lift, float totalHeight) {
    longitude = std::max(3, longitude);
    // An odd count is rounded up, 5 becoming 6, so that j == latitude / 2 lands exactly on the
    // equator.
    latitude = std::max(2, latitude + latitude % 2);  // even, so the equator is a ring
    std::vector<std::vector<int>> rings;
    for (int j = 0; j <= latitude; ++j) {
        const float theta = kPi * static_cast<float>(j) / static_cast<float>(latitude);  // 0 at the south pole
        const float ringRadius = std::sin(theta) * radius;
        const float ringY = -std::cos(theta) * radius;
        // The equator appears twice when the halves are pulled apart: once for each half.
        const int copies = (lift > 0.0f && j == latitude / 2) ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            // The southern copy comes first, so rings stay ordered from bottom to top. Joining
            // neighbouring rings below then turns the gap between the two copies into the
            // capsule's straight side.
            const bool north = j > latitude / 2 || (j == latitude / 2 && copy == 1);
            const float offset = lift > 0.0f ? (north ? lift : -lift) : 0.0f;
            std::vector<int> ring;
            // Runs one step past the full turn: the last vertex repeats the first one's position
            // but carries u = 1, so the texture closes at the seam instead of running backwards
            // across the last segment.
            for (int i = 0; i <= longitude; ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(longitude);
                // The normal leaves out the lift. Both equator copies therefore keep horizontal
                // normals, and the capsule's side shades smoothly into its caps.
                Vector3 n = Around(u, std::sin(theta)) + Vector3(0.0f, -std::cos(theta), 0.0f);
                Vector3 p = Around(u, ringRadius) + Vector3(0.0f, ringY + offset, 0.0f);
                // A sphere's v follows the latitude; a capsule's follows the height, so its side is not stretched.
                const float v = lift > 0.0f ? (p.y + totalHeight * 0.5f) / totalHeight
                                            : static_cast<float>(j) / static_cast<float>(latitude);
                ring.push_back(b.Add(p, glm::normalize(n), {u, v}));
            }
            rings.push_back(std::move(ring));
        }
    }
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (int i = 0; i < longitude; ++i) {
            const auto k = static_cast<size_t>(i);
            b.Quad(rings[r][k], rings[r][k + 1], rings[r + 1][k + 1], rings[r + 1][k]);
        }
}

// One per runtime. It owns the shared meshes, so the raw pointers SharedMesh returns stay valid
// only while this service and its entry live.
class PrimitiveCache : public EngineService {
public:
    explicit PrimitiveCache(Runtime&) {}
    std::map<PrimitiveType, std::unique_ptr<Mesh>> meshes;
    Ref<Material> material;
};

const char* TypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Quad: return "Quad";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Box: return "Box";
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cylinder: return "Cylinder";
    }
    return "Primitive";
}

}  // namespace

void Primitives::BuildQuad(Mesh& mesh) {
    Builder b;
    const Vector3 n = Vectors::Back;
    int bl = b.Add({-0.5f, -0.5f, 0.0f}, n, {0.0f, 0.0f});
    int br = b.Add({0.5f, -0.5f, 0.0f}, n, {1.0f, 0.0f});
    int tl = b.Add({-0.5f, 0.5f, 0.0f}, n, {0.0f, 1.0f});
    int tr = b.Add({0.5f, 0.5f, 0.0f}, n, {1.0f, 1.0f});
    b.Quad(bl, tl, tr, br);
    b.Into(mesh);
    mesh.SetName("Quad");
}

void Primitives::BuildPlane(Mesh& mesh, int divisions) {
    divisions = std::max(1, divisions);
    Builder b;
    // Vertices per row, one more than the cells. With 10 divisions, the cell at x = 3, z = 2
    // starts at index 2 * 11 + 3 = 25, and the vertex behind it in the next row is 36.
    const int side = divisions + 1;
    for (int z = 0; z <= divisions; ++z)
        for (int x = 0; x <= divisions; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(divisions);
            const float v = static_cast<float>(z) / static_cast<float>(divisions);
            b.Add({(u - 0.5f) * 10.0f, 0.0f, (v - 0.5f) * 10.0f}, Vectors::Up, {u, v});
        }
    for (int z = 0; z < divisions; ++z)
        for (int x = 0; x < divisions; ++x) {
            const int i = z * side + x;
            b.Quad(i, i + 1, i + side + 1, i + side);
        }
    b.Into(mesh);
    mesh.SetName("Plane");
}

// Each corner is added once per face that meets there, 24 vertices in all, because every face
// needs its own flat normal and full 0..1 texture range.
void Primitives::BuildBox(Mesh& mesh) {
    struct Face {
        Vector3 normal, right, up;  // right and up as seen from outside
    };
    const Face faces[] = {
        {Vectors::Back, Vectors::Right, Vectors::Up},    {Vectors::Forward, Vectors::Left, Vectors::Up},
        {Vectors::Right, Vectors::Forward, Vectors::Up}, {Vectors::Left, Vectors::Back, Vectors::Up},
        {Vectors::Up, Vectors::Right, Vectors::Forward}, {Vectors::Down, Vectors::Right, Vectors::Back},
    };
    Builder b;
    for (const Face& f : faces) {
        const Vector3 c = f.normal * 0.5f;
        int bl = b.Add(c - f.right * 0.5f - f.up * 0.5f, f.normal, {0.0f, 0.0f});
        int br = b.Add(c + f.right * 0.5f - f.up * 0.5f, f.normal, {1.0f, 0.0f});
        int tr = b.Add(c + f.right * 0.5f + f.up * 0.5f, f.normal, {1.0f, 1.0f});
        int tl = b.Add(c - f.right * 0.5f + f.up * 0.5f, f.normal, {0.0f, 1.0f});
        b.Quad(bl, tl, tr, br);
    }
    b.Into(mesh);
    mesh.SetName("Box");
}

void Primitives::BuildSphere(Mesh& mesh, int longitudeSegments, int latitudeSegments) {
    Builder b;
    BuildRoundShape(b, longitudeSegments, latitudeSegments, 0.5f, 0.0f, 1.0f);
    b.Into(mesh);
    mesh.SetName("Sphere");
}

void Primitives::BuildCapsule(Mesh& mesh, int longitudeSegments, int latitudeSegments) {
    Builder b;
    // The total height has to equal twice radius plus lift, here 2 * (0.5 + 0.5), for v to run
    // from 0 to 1.
    BuildRoundShape(b, longitudeSegments, latitudeSegments, 0.5f, 0.5f, 2.0f);
    b.Into(mesh);
    mesh.SetName("Capsule");
}

void Primitives::BuildCylinder(Mesh& mesh, int segments) {
    segments = std::max(3, segments);
    Builder b;
    std::vector<int> bottom, top;
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 n = Around(u, 1.0f);
        bottom.push_back(b.Add(Around(u, 0.5f) + Vector3(0.0f, -1.0f, 0.0f), n, {u, 0.0f}));
        top.push_back(b.Add(Around(u, 0.5f) + Vector3(0.0f, 1.0f, 0.0f), n, {u, 1.0f}));
    }
    for (int i = 0; i < segments; ++i) {
        const auto k = static_cast<size_t>(i);
        b.Quad(bottom[k], bottom[k + 1], top[k + 1], top[k]);
    }
    // The caps get vertices of their own, since the side's rim normals point outwards and not
    // along Y.
    for (float y : {-1.0f, 1.0f}) {
        const Vector3 n = y > 0.0f ? Vectors::Up : Vectors::Down;
        const int centre = b.Add({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
        std::vector<int> rim;
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 p = Around(u, 0.5f);
            rim.push_back(b.Add(p + Vector3(0.0f, y, 0.0f), n, {p.x + 0.5f, p.z + 0.5f}));
        }
        // Both caps list their fan in the same order; Triangle reverses it for the one whose
        // normal disagrees.
        for (int i = 0; i < segments; ++i) b.Triangle(centre, rim[static_cast<size_t>(i)], rim[static_cast<size_t>(i) + 1]);
    }
    b.Into(mesh);
    mesh.SetName("Cylinder");
}

void Primitives::Build(PrimitiveType type, Mesh& mesh) {
    switch (type) {
        case PrimitiveType::Quad: BuildQuad(mesh); break;
        case PrimitiveType::Plane: BuildPlane(mesh); break;
        case PrimitiveType::Box: BuildBox(mesh); break;
        case PrimitiveType::Sphere: BuildSphere(mesh); break;
        case PrimitiveType::Capsule: BuildCapsule(mesh); break;
        case PrimitiveType::Cylinder: BuildCylinder(mesh); break;
    }
}

Mesh* Primitives::SharedMesh(PrimitiveType type) {
    auto& cache = Runtime::Current().Service<PrimitiveCache>();
    // Indexing inserts an empty slot for a type not seen before, and the null pointer is what
    // triggers the build. Later calls return the same mesh.
    auto& slot = cache.meshes[type];
    if (!slot) {
        slot = std::make_unique<Mesh>();
        Build(type, *slot);
    }
    return slot.get();
}

Material* Primitives::DefaultMaterial() {
    auto& cache = Runtime::Current().Service<PrimitiveCache>();
    if (!cache.material) {
        auto* material = Runtime::Current().CreateOwned<Material>("Lit");
        material->SetName("Default Lit");
        cache.material = material;
    }
    return cache.material.Get();
}

GameObject* Primitives::CreateObject(PrimitiveType type, std::string name, GameObject* parent) {
    GameObject* object = GameObject::Create(name.empty() ? TypeName(type) : std::move(name), parent);
    Mesh* mesh = SharedMesh(type);
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
    // The colliders for box, sphere, capsule and cylinder are added without passing any size, so
    // they rely on the components' defaults. A cylinder takes a capsule collider, which does not
    // follow its flat ends. Quad and plane collide with the very mesh they display.
    switch (type) {
        case PrimitiveType::Box: object->AddComponent<BoxCollider>(); break;
        case PrimitiveType::Sphere: object->AddComponent<SphereCollider>(); break;
        case PrimitiveType::Capsule:
        case PrimitiveType::Cylinder: object->AddComponent<CapsuleCollider>(); break;
        case PrimitiveType::Quad:
        case PrimitiveType::Plane: object->AddComponent<MeshCollider>()->SetSharedMesh(mesh); break;
    }
    return object;
}

}  // namespace Engine
