/*
 * Answers ray, bounds, support-point and triangle queries against a mesh through a bounding-volume
 * tree. Each query starts at CurrentTree, which returns the cached tree while mesh, poser and
 * version still match, and otherwise finds or builds another. Trees stay in the mesh's local space
 * and the transform is applied per query, so moving the object needs no rebuild. Trees of unposed
 * meshes are shared between colliders through one static list, while a posed tree is kept by its
 * own collider. Without a usable mesh, rays miss and the other queries fall back to the object's
 * position or report failure.
 */
#include "engine/MeshCollider.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace Engine {

/// A bounding-volume tree over the posed triangles, in the mesh's local space.
struct MeshCollider::Tree {
    // Nodes refer to each other by index into the node list, which may reallocate while the tree
    // grows. An inner node has both children set and a count of 0; a leaf has a range of order
    // instead.
    struct Node {
        Vector3 min{0.0f};
        Vector3 max{0.0f};
        int left = -1;  // children; -1 for a leaf
        int right = -1;
        int first = 0;  // leaf triangles: order[first .. first + count)
        int count = 0;
    };
    // These three values identify the state the tree was built from. The key is a pose version
    // when there is a poser and a mesh version otherwise, so it means something only together with
    // the other two.
    ObjectId mesh;
    ObjectId poser;
    uint64_t key = 0;
    // The tree holds its own copies, so a tree still in use is unaffected by later edits to the
    // mesh.
    std::vector<Vector3> positions;
    std::vector<Vector2> uv;
    std::vector<int> indices;  // every sub-mesh's triangles, in order
    std::vector<int> order;    // triangle numbers, grouped by leaf
    std::vector<Node> nodes;

    void Build();
    // Adds the node for order[first .. first + count) and everything below it, and returns its
    // index. It reorders only that range.
    int BuildNode(int first, int count, const std::vector<Vector3>& centroids, int depth);
};

namespace {
constexpr int kLeafTriangles = 4;

// The weights u and v belong to the triangle's second and third corners; the first gets what
// remains of 1. A triangle of -1 means nothing was hit.
struct TriangleHit {
    float t = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    int triangle = -1;
};

// How far outside a triangle's edges a hit still counts: rounding must not let a ray through the edge two
// triangles share.
constexpr float kEdgeSlack = 1e-5f;

// Passing the closest hit so far as limit rejects boxes that begin beyond it. The caller's enter
// is written only on success.
bool RayBox(const Vector3& origin, const Vector3& inverse, const Vector3& min, const Vector3& max, float limit,
            float& enter) {
    float t0 = 0.0f;
    float t1 = limit;
    for (int i = 0; i < 3; ++i) {
        // A zero direction component arrives as an infinite inverse. Between the two faces the
        // products are infinities of opposite sign and set no limit; outside they share a sign and
        // empty the interval, provided limit is finite.
        float a = (min[i] - origin[i]) * inverse[i];
        float b = (max[i] - origin[i]) * inverse[i];
        if (a > b) std::swap(a, b);
        // NaN (a zero direction on a face) keeps the current interval.
        if (a > t0) t0 = a;
        if (b < t1) t1 = b;
        if (t0 > t1) return false;
    }
    enter = t0;
    return true;
}
}  // namespace

int MeshCollider::Tree::BuildNode(int first, int count, const std::vector<Vector3>& centroids, int depth) {
    Node node;
    node.min = Vector3(std::numeric_limits<float>::max());
    node.max = Vector3(-std::numeric_limits<float>::max());
    for (int i = first; i < first + count; ++i) {
        const int tri = order[static_cast<size_t>(i)];
        for (int k = 0; k < 3; ++k) {
            const Vector3& p = positions[static_cast<size_t>(indices[static_cast<size_t>(tri * 3 + k)])];
            node.min = glm::min(node.min, p);
            node.max = glm::max(node.max, p);
        }
    }
    // The node is added before its children, so the root is node 0, where the queries look for it.
    const int index = static_cast<int>(nodes.size());
    nodes.push_back(node);
    // Halving brings any int count down to leaf size in under 30 levels, so the depth limit is a
    // backstop. It also bounds the stack that RaycastShape needs.
    if (count <= kLeafTriangles || depth > 48) {
        nodes[static_cast<size_t>(index)].first = first;
        nodes[static_cast<size_t>(index)].count = count;
        return index;
    }
    // Split at the median centroid along the widest axis of the centroids.
    Vector3 cmin(std::numeric_limits<float>::max()), cmax(-std::numeric_limits<float>::max());
    for (int i = first; i < first + count; ++i) {
        const Vector3& c = centroids[static_cast<size_t>(order[static_cast<size_t>(i)])];
        cmin = glm::min(cmin, c);
        cmax = glm::max(cmax, c);
    }
    // Centroids are measured rather than the node's box, because they are what the split sorts by;
    // one large triangle would otherwise sway the choice of axis.
    const Vector3 extent = cmax - cmin;
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    const int half = count / 2;
    auto begin = order.begin() + first;
    // Only the two halves are separated, not fully sorted, which takes linear time on average.
    // Splitting by count means that triangles with identical centroids are still divided, so the
    // recursion ends.
    std::nth_element(begin, begin + half, begin + count, [&](int a, int b) {
        return centroids[static_cast<size_t>(a)][axis] < centroids[static_cast<size_t>(b)][axis];
    });
    const int left = BuildNode(first, half, centroids, depth + 1);
    const int right = BuildNode(first + half, count - half, centroids, depth + 1);
    // The node is looked up again by index, since the recursive calls may have moved the list's
    // storage and a reference taken earlier would dangle.
    nodes[static_cast<size_t>(index)].left = left;
    nodes[static_cast<size_t>(index)].right = right;
    return index;
}

void MeshCollider::Tree::Build() {
    const size_t triangles = indices.size() / 3;
    order.resize(triangles);
    std::iota(order.begin(), order.end(), 0);
    std::vector<Vector3> centroids(triangles);
    for (size_t t = 0; t < triangles; ++t)
        centroids[t] = (positions[static_cast<size_t>(indices[t * 3])] + positions[static_cast<size_t>(indices[t * 3 + 1])] +
                        positions[static_cast<size_t>(indices[t * 3 + 2])]) / 3.0f;
    nodes.clear();
    // This is an estimate, not a limit: 10 triangles reserve 6 nodes but split into 5 and 5, then
    // 2 and 3 twice, making 7.
    nodes.reserve(triangles * 2 / kLeafTriangles + 1);
    // No triangles means no nodes, which is why callers test nodes.empty() before using the root.
    if (triangles > 0) BuildNode(0, static_cast<int>(triangles), centroids, 0);
}

// The result is owned by this collider's tree member, so a later call may replace it; callers
// fetch it anew for each query instead of keeping the pointer.
const MeshCollider::Tree* MeshCollider::CurrentTree() const {
    Mesh* mesh = sharedMesh.Get();
    if (!mesh || !mesh->IndicesValid()) {
        tree.reset();
        return nullptr;
    }
    // The pose comes from a skinned renderer drawing this very mesh on the same object.
    const SkinnedMeshRenderer* poser = nullptr;
    if (GameObject* object = GetGameObject())
        for (auto* skin : object->GetComponents<SkinnedMeshRenderer>())
            if (skin->GetSharedMesh() == mesh) {
                poser = skin;
                break;
            }
    const uint64_t key = poser ? poser->PoseVersion() : mesh->Version();
    const ObjectId poserId = poser ? poser->Id() : ObjectId{};
    // Pose and mesh versions may hold the same number for different shapes, so the poser's id is
    // compared as well as the key.
    if (tree && tree->mesh == mesh->Id() && tree->poser == poserId && tree->key == key) return tree.get();

    // An unposed mesh's tree serves every collider of that mesh, in every scene: the doll's parts are built into
    // each scene from meshes made once per runtime. Trees of meshes since destroyed go as others are added.
    struct Shared {
        ObjectId mesh;
        std::shared_ptr<const Tree> tree;
    };
    static std::vector<Shared> shared;
    if (!poser) {
        // The list has at most one entry per mesh. An entry with an older key is not reused; it is
        // removed once the new tree is built.
        const auto found = std::find_if(shared.begin(), shared.end(), [&](const Shared& s) { return s.mesh == mesh->Id(); });
        if (found != shared.end() && found->tree->key == key) {
            tree = found->tree;
            return tree.get();
        }
    }

    // The tree is completed before it is stored as shared and const, so other colliders only get
    // to see finished ones.
    auto built = std::make_shared<Tree>();
    built->mesh = mesh->Id();
    built->poser = poserId;
    built->key = key;
    built->positions = poser ? poser->PosedVertices() : mesh->Vertices();
    built->uv = mesh->Uv();
    built->indices = mesh->Triangles();
    built->Build();
    tree = std::move(built);
    if (!poser) {
        // Removing an entry does not pull the tree from under a collider still using it, as that
        // collider's shared_ptr keeps it alive until its own next check.
        std::erase_if(shared, [&](const Shared& s) { return s.mesh == mesh->Id() || !ObjectRegistry::Resolve(s.mesh); });
        shared.push_back({mesh->Id(), tree});
    }
    return tree.get();
}

Bounds MeshCollider::GetBounds() const {
    const Tree* t = CurrentTree();
    if (!t || t->nodes.empty()) return {GetTransform()->Position(), Vector3(0.0f)};
    // The local box is transformed rather than the vertices, which is quick but can give a looser
    // box once the object is turned.
    return Bounds::FromMinMax(t->nodes.front().min, t->nodes.front().max).Transformed(GetTransform()->LocalToWorldMatrix());
}

Vector3 MeshCollider::Support(const Vector3& direction) const {
    const Tree* t = CurrentTree();
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    // Positions are tested here, not nodes: a mesh with vertices but no triangles still has
    // support points.
    if (!t || t->positions.empty()) return TransformPoint(m, Vector3(0.0f));
    // The farthest point of the moved vertices along d is the farthest local vertex along M^T d.
    const Vector3 local = glm::transpose(glm::mat3(m)) * direction;
    const Vector3* best = &t->positions.front();
    float bestDot = glm::dot(*best, local);
    // The tree does not help here; each query scans all vertices, including those no triangle
    // uses. Ties keep the earliest vertex.
    for (const Vector3& p : t->positions) {
        const float d = glm::dot(p, local);
        if (d > bestDot) {
            bestDot = d;
            best = &p;
        }
    }
    return TransformPoint(m, *best);
}

Vector3 MeshCollider::Centre() const {
    const Tree* t = CurrentTree();
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    if (!t || t->nodes.empty()) return TransformPoint(m, Vector3(0.0f));
    // This is the middle of the local bounding box, not the average of the vertices, so uneven
    // tessellation does not shift it.
    return TransformPoint(m, (t->nodes.front().min + t->nodes.front().max) * 0.5f);
}

bool MeshCollider::GetTriangle(int triangleIndex, MeshTriangle& triangle) const {
    const Tree* t = CurrentTree();
    // Numbers run through all sub-meshes in order, the same numbering RaycastShape reports in
    // hit.triangleIndex.
    if (!t || triangleIndex < 0 || static_cast<size_t>(triangleIndex) >= t->indices.size() / 3) return false;
    // A mesh without texture coordinates fails here, before anything is written to the caller's
    // triangle.
    if (t->uv.size() != t->positions.size()) return false;
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    for (size_t k = 0; k < 3; ++k) {
        const auto index = static_cast<size_t>(t->indices[static_cast<size_t>(triangleIndex) * 3 + k]);
        triangle.corners[k] = TransformPoint(m, t->positions[index]);
        triangle.uv[k] = t->uv[index];
    }
    const Mesh* mesh = sharedMesh.Get();
    triangle.subMesh = 0;
    // The last non-empty sub-mesh starting at or before the triangle owns it. With 4, 0 and 6
    // triangles, number 4 passes over empty sub-mesh 1, which also starts at 4, and lands in 2;
    // number 3 stays in 0.
    for (int s = 1; mesh && s < mesh->SubMeshCount() && mesh->FirstTriangleOf(s) <= triangleIndex; ++s)
        if (!mesh->GetTriangles(s).empty()) triangle.subMesh = s;
    return true;
}

bool MeshCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Tree* t = CurrentTree();
    if (!t || t->nodes.empty()) return false;
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    const glm::mat3 linear(m);
    const float determinant = glm::determinant(linear);
    // A scale that flattens the mesh leaves no usable inverse, so the ray counts as a miss.
    if (std::fabs(determinant) < 1e-20f) return false;
    const Matrix4x4 inverse = GetTransform()->WorldToLocalMatrix();  // kept by the transform while it stands
    // In local space the ray keeps its world parameter: local = o' + t d' with d' not normalised.
    const Vector3 origin = TransformPoint(inverse, ray.origin);
    const Vector3 direction = TransformDirection(inverse, ray.direction);
    const Vector3 inverseDirection(1.0f / direction.x, 1.0f / direction.y, 1.0f / direction.z);
    const float mirror = determinant < 0.0f ? -1.0f : 1.0f;
    const bool backfaces = Physics::Current().queriesHitBackfaces;

    TriangleHit best;
    // RayBox needs a finite limit: with an infinite one, a ray parallel to a pair of faces and
    // outside them would get the interval [inf, inf] and pass.
    best.t = std::isfinite(maxDistance) ? maxDistance : std::numeric_limits<float>::max();
    // Each inner node is popped before at most two children are pushed, so the stack grows by at
    // most one entry per level. BuildNode's depth limit keeps that well under 128.
    int stack[128];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Tree::Node& node = t->nodes[static_cast<size_t>(stack[--top])];
        float enter = 0.0f;
        // The box is tested again on leaving the stack, because best.t may have shrunk since it
        // was pushed.
        if (!RayBox(origin, inverseDirection, node.min, node.max, best.t, enter)) continue;
        if (node.left < 0) {
            for (int i = node.first; i < node.first + node.count; ++i) {
                const int tri = t->order[static_cast<size_t>(i)];
                const Vector3& a = t->positions[static_cast<size_t>(t->indices[static_cast<size_t>(tri * 3)])];
                const Vector3& b = t->positions[static_cast<size_t>(t->indices[static_cast<size_t>(tri * 3 + 1)])];
                const Vector3& c = t->positions[static_cast<size_t>(t->indices[static_cast<size_t>(tri * 3 + 2)])];
                const Vector3 e1 = b - a;
                const Vector3 e2 = c - a;
                // This is the Möller–Trumbore test. For corners (0,0,0), (1,0,0), (0,1,0) and a
                // ray from (0.25, 0.25, -1) along +z, det is -1, u and v are 0.25 and dist is 1.
                // The negative det means the triangle is seen from behind, so without a mirroring
                // transform it counts only when backfaces do.
                const Vector3 p = glm::cross(direction, e2);
                const float det = glm::dot(e1, p);
                // A det near zero means the ray runs along the triangle's plane or the triangle
                // has no area, and dividing by it would be meaningless.
                if (std::fabs(det) < 1e-14f) continue;
                // The front side faces the ray when det has the sign of the transform's handedness.
                if (!backfaces && det * mirror <= 0.0f) continue;
                const float inv = 1.0f / det;
                const Vector3 s = origin - a;
                const float u = glm::dot(s, p) * inv;
                if (u < -kEdgeSlack || u > 1.0f + kEdgeSlack) continue;
                const Vector3 q = glm::cross(s, e1);
                const float v = glm::dot(direction, q) * inv;
                if (v < -kEdgeSlack || u + v > 1.0f + kEdgeSlack) continue;
                const float dist = glm::dot(e2, q) * inv;
                // Hits behind the origin are dropped. The strict limit means that a hit exactly at
                // a finite maxDistance does not count, and that the first of two equal hits stays.
                if (dist < 0.0f || dist >= best.t) continue;
                best = {dist, u, v, tri};
            }
            continue;
        }
        // Nearer child last, so it is searched first.
        const Tree::Node& l = t->nodes[static_cast<size_t>(node.left)];
        const Tree::Node& r = t->nodes[static_cast<size_t>(node.right)];
        float el = 0.0f, er = 0.0f;
        const bool hitL = RayBox(origin, inverseDirection, l.min, l.max, best.t, el);
        const bool hitR = RayBox(origin, inverseDirection, r.min, r.max, best.t, er);
        if (top + 2 > 128) continue;
        if (hitL && hitR) {
            // Searching the nearer child first tends to shorten best.t early, so the farther one
            // is often rejected as soon as it is popped.
            if (el < er) {
                stack[top++] = node.right;
                stack[top++] = node.left;
            } else {
                stack[top++] = node.left;
                stack[top++] = node.right;
            }
        } else if (hitL) {
            stack[top++] = node.left;
        } else if (hitR) {
            stack[top++] = node.right;
        }
    }
    // On a miss the caller's hit is left untouched.
    if (best.triangle < 0) return false;

    const auto i0 = static_cast<size_t>(t->indices[static_cast<size_t>(best.triangle * 3)]);
    const auto i1 = static_cast<size_t>(t->indices[static_cast<size_t>(best.triangle * 3 + 1)]);
    const auto i2 = static_cast<size_t>(t->indices[static_cast<size_t>(best.triangle * 3 + 2)]);
    // The edge slack lets a weight fall slightly below 0, but the three still add up to 1.
    const float w0 = 1.0f - best.u - best.v;
    hit.distance = best.t;
    hit.point = ray.GetPoint(best.t);
    const Vector3 a = TransformPoint(m, t->positions[i0]);
    const Vector3 b = TransformPoint(m, t->positions[i1]);
    const Vector3 c = TransformPoint(m, t->positions[i2]);
    // The normal is taken from the world-space corners, so uneven scaling and mirroring are
    // already accounted for. It points to the front side even when the ray struck the back.
    const Vector3 n = glm::cross(b - a, c - a);
    // A triangle with no area in world space has no normal, so the hit faces back along the ray.
    hit.normal = glm::length(n) > 0.0f ? glm::normalize(n) : -ray.direction;
    hit.triangleIndex = best.triangle;
    hit.barycentricCoordinate = {w0, best.u, best.v};
    // Without matching texture coordinates, hit.textureCoord keeps whatever the caller had in it.
    if (t->uv.size() == t->positions.size()) hit.textureCoord = t->uv[i0] * w0 + t->uv[i1] * best.u + t->uv[i2] * best.v;
    return true;
}

}  // namespace Engine
