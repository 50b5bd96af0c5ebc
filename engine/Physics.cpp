/*
 * Answers ray and overlap queries over the registered colliders and runs the fixed step, which
 * moves the bodies first and then works out trigger contacts from their new places. UpdateContacts
 * sweeps the boxes along x, confirms pairs with Overlap and compares them with the contacts of the
 * step before to choose enter, stay or exit. Overlap and OverlapSphere share one convex test that
 * knows shapes only through their support functions. Handlers may destroy or disable objects, so
 * contacts are kept as ids and resolved again when they are reported.
 */
#include "engine/Physics.h"

#include "engine/CallBoundary.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"

#include <algorithm>
#include <functional>

namespace Engine {
namespace {

// The mask is shifted as unsigned so that no sign bits come in. A layer outside 0 to 31 matches no
// mask, not even kAllLayers. With kDefaultRaycastLayers, layer 2 brings the cleared bit down to
// the lowest place and gives false. Being enabled is not tested here: the list of registered
// colliders stands for that.
bool OnLayers(const Collider& collider, int layerMask) {
    if (collider.IsMarkedForDestroy()) return false;
    const int layer = collider.GetGameObject()->Layer();
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

/// Calls `call` on every enabled component of an active object, each behind the engine's call boundary.
void ForEachComponent(GameObject* object, const char* what, const std::function<void(Component*)>& call) {
    if (!object || object->IsMarkedForDestroy()) return;
    const ObjectId objectId = object->Id();  // a failing call may have freed the object
    std::vector<ObjectId> ids;
    // Ids are gathered before the first call because a handler may add or remove components. One
    // added meanwhile is not called in this round.
    for (const auto& c : object->Components()) ids.push_back(c->Id());
    for (ObjectId id : ids) {
        // The ids are of components; a freed one no longer resolves, and a slot's next object has another id.
        auto* component = static_cast<Component*>(ObjectRegistry::Resolve(id));
        if (!component || component->IsMarkedForDestroy() || !component->IsActiveAndEnabled()) continue;
        CallBoundary::Run([&] { return fmt::format("{} of {}", what, CallBoundary::NameOf(objectId)); }, [&] { call(component); });
    }
}

bool Takes(const Collider* collider) {
    return collider && !collider->IsMarkedForDestroy() && collider->IsActiveAndEnabled();
}

// ---- convex overlap (GJK on the difference of the two shapes) -----------------------------------------

template <class SupportA, class SupportB>
Vector3 Difference(const SupportA& a, const SupportB& b, const Vector3& d) {
    // The farthest point of the shape "b minus a" along d. The two shapes overlap exactly when
    // that difference contains the origin, so the functions below only look for the origin.
    return b(d) - a(-d);
}

// Reduces a triangle whose newest point is a to the part nearest the origin and sets the next
// search direction. Outside edge ab or ac, only that edge is kept, as b and c, leaving a free for
// the next point. Edge bc needs no test, since the search that found a already went from bc
// towards the origin.
void Simplex3(Vector3& a, Vector3& b, Vector3& c, Vector3& d, int& dimension, Vector3& search) {
    const Vector3 n = glm::cross(b - a, c - a);
    const Vector3 ao = -a;
    dimension = 2;
    if (glm::dot(glm::cross(b - a, n), ao) > 0.0f) {
        c = a;
        search = glm::cross(glm::cross(b - a, ao), b - a);
        return;
    }
    if (glm::dot(glm::cross(n, c - a), ao) > 0.0f) {
        b = a;
        search = glm::cross(glm::cross(c - a, ao), c - a);
        return;
    }
    dimension = 3;
    // The origin is above or below the triangle. The points are reordered so that cross(c - b, d -
    // b) points along the new search; Simplex4 relies on this winding for its face normals to
    // point out of the tetrahedron.
    if (glm::dot(n, ao) > 0.0f) {
        d = c;
        c = b;
        b = a;
        search = n;
        return;
    }
    d = b;
    b = a;
    search = -n;
}

// Tests the three faces that meet at the newest point a. The base bcd is left out because a was
// found by searching from it towards the origin. If the origin is outside a face, that face
// becomes the new base with the same winding and the search goes along its normal; if it is
// outside none, the tetrahedron holds it and the shapes overlap.
bool Simplex4(Vector3& a, Vector3& b, Vector3& c, Vector3& d, int& dimension, Vector3& search) {
    const Vector3 abc = glm::cross(b - a, c - a);
    const Vector3 acd = glm::cross(c - a, d - a);
    const Vector3 adb = glm::cross(d - a, b - a);
    const Vector3 ao = -a;
    dimension = 3;
    if (glm::dot(abc, ao) > 0.0f) {
        d = c;
        c = b;
        b = a;
        search = abc;
        return false;
    }
    if (glm::dot(acd, ao) > 0.0f) {
        b = a;
        search = acd;
        return false;
    }
    if (glm::dot(adb, ao) > 0.0f) {
        c = d;
        d = b;
        b = a;
        search = adb;
        return false;
    }
    return true;
}

// Compares the squared length, so vectors shorter than about 1e-10 count as zero.
bool IsZero(const Vector3& v) { return glm::dot(v, v) < 1e-20f; }

template <class SupportA, class SupportB>
bool ConvexOverlap(const SupportA& sa, const SupportB& sb, Vector3 search) {
    // Shapes with the same centre give no direction to start with, so an arbitrary one is used.
    if (IsZero(search)) search = Vectors::Right;
    Vector3 c = Difference(sa, sb, search);
    search = -c;
    if (IsZero(search)) return true;  // the shapes share a point
    Vector3 b = Difference(sa, sb, search);
    // The farthest point towards the origin falls short of it, so a plane separates the shapes.
    // For unit spheres at x = 0 and x = 3, c is 5 and b is 1 on the x axis; b times the search of
    // -5 is negative, and there is no overlap.
    if (glm::dot(b, search) < 0.0f) return false;
    search = glm::cross(glm::cross(c - b, -b), c - b);
    // The origin is on the line through b and c, so it gives no side to search. Any perpendicular
    // will do: the cross product with Right, or with Back when the segment itself runs along
    // Right. Unit spheres at x = 0 and x = 1 come here, with c at 3 and b at -1.
    if (IsZero(search)) {
        search = glm::cross(c - b, Vectors::Right);
        if (IsZero(search)) search = glm::cross(c - b, Vectors::Back);
        if (IsZero(search)) return true;  // the origin lies on the segment
    }
    Vector3 a{0.0f}, d{0.0f};
    int dimension = 2;
    // The cap ends a search that rounding keeps from settling; running out of iterations counts as
    // no overlap.
    for (int iteration = 0; iteration < 64; ++iteration) {
        a = Difference(sa, sb, search);
        if (glm::dot(a, search) < 0.0f) return false;
        ++dimension;
        if (dimension == 3) {
            Simplex3(a, b, c, d, dimension, search);
        } else if (Simplex4(a, b, c, d, dimension, search)) {
            return true;
        }
        if (IsZero(search)) return true;  // the origin lies on the simplex
    }
    return false;
}

}  // namespace

Physics::Physics(Runtime& owner) : runtime(owner) {
    runtime.AddPhaseHook(FramePhase::Physics, [this] { Simulate(runtime.fixedDeltaTime); });
}

Physics& Physics::Current() { return Runtime::Current().Service<Physics>(); }

void Physics::Add(Collider* collider) {
    // A second registration is ignored, since a collider listed twice would be hit and paired
    // twice.
    if (std::find(colliders.begin(), colliders.end(), collider) == colliders.end()) colliders.push_back(collider);
}
void Physics::Remove(Collider* collider) { std::erase(colliders, collider); }
void Physics::Add(Rigidbody* body) {
    if (std::find(bodies.begin(), bodies.end(), body) == bodies.end()) bodies.push_back(body);
}
void Physics::Remove(Rigidbody* body) { std::erase(bodies, body); }

bool Physics::HitsTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    Physics& physics = Current();
    const bool withTriggers = physics.HitsTriggers(triggers);
    bool found = false;
    float nearest = maxDistance;
    for (Collider* collider : physics.colliders) {
        if (!OnLayers(*collider, layerMask) || (collider->isTrigger && !withTriggers)) continue;
        RaycastHit candidate;
        // Each hit shortens the ray for the colliders after it. At equal distances the earlier
        // registered collider wins: hits at 7, 7 and 4 select the first 7, then the 4. The
        // caller's hit is left untouched when nothing is found.
        if (collider->Raycast(ray, candidate, nearest) && (!found || candidate.distance < nearest)) {
            hit = candidate;
            nearest = candidate.distance;
            found = true;
        }
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    Physics& physics = Current();
    const bool withTriggers = physics.HitsTriggers(triggers);
    std::vector<RaycastHit> hits;
    for (Collider* collider : physics.colliders) {
        if (!OnLayers(*collider, layerMask) || (collider->isTrigger && !withTriggers)) continue;
        RaycastHit candidate;
        // The full distance is kept for each collider, because farther hits are wanted too.
        if (collider->Raycast(ray, candidate, maxDistance)) hits.push_back(candidate);
    }
    // A stable sort leaves hits at equal distance in registration order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Overlap(const Collider& a, const Collider& b) {
    // The cheap box test comes first, as most of the work lies in the convex test. Two spheres are
    // then compared exactly without a square root, and touching counts: radii 1 and 2 with centres
    // 3 apart give 9 <= 9.
    if (!a.GetBounds().Intersects(b.GetBounds())) return false;
    auto* sphereA = dynamic_cast<const SphereCollider*>(&a);
    auto* sphereB = dynamic_cast<const SphereCollider*>(&b);
    if (sphereA && sphereB) {
        const float reach = sphereA->WorldRadius() + sphereB->WorldRadius();
        const Vector3 d = sphereA->WorldCenter() - sphereB->WorldCenter();
        return glm::dot(d, d) <= reach * reach;
    }
    return ConvexOverlap([&](const Vector3& d) { return a.Support(d); }, [&](const Vector3& d) { return b.Support(d); },
                         b.Centre() - a.Centre());
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& centre, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    Physics& physics = Current();
    const bool withTriggers = physics.HitsTriggers(triggers);
    const Bounds box{centre, Vector3(radius)};
    // Support function of the query sphere. A zero direction cannot be normalised, so it yields
    // the top point instead of a division by zero.
    auto sphere = [&](const Vector3& d) {
        const float length = glm::length(d);
        return centre + (length > 0.0f ? d / length : Vectors::Up) * radius;
    };
    std::vector<Collider*> found;
    for (Collider* collider : physics.colliders) {
        if (!OnLayers(*collider, layerMask) || (collider->isTrigger && !withTriggers)) continue;
        if (!collider->GetBounds().Intersects(box)) continue;
        if (ConvexOverlap(sphere, [&](const Vector3& d) { return collider->Support(d); }, collider->Centre() - centre))
            found.push_back(collider);
    }
    return found;
}

// ---- the physics step ----------------------------------------------------------------------------------

void Physics::Simulate(float seconds) {
    // Iterates over a copy because a step may register or remove bodies. Membership is checked
    // before the pointer is used, so a body removed by an earlier one is skipped; one added now
    // first moves in the next step.
    const std::vector<Rigidbody*> moving = bodies;
    for (Rigidbody* body : moving)
        if (std::find(bodies.begin(), bodies.end(), body) != bodies.end() && !body->IsMarkedForDestroy())
            body->Step(seconds, gravity);
    UpdateContacts();
}

void Physics::UpdateContacts() {
    std::vector<Collider*> snapshot = colliders;
    std::vector<Bounds> bounds;
    bounds.reserve(snapshot.size());
    std::erase_if(snapshot, [](const Collider* c) { return c->IsMarkedForDestroy(); });
    // Every contact has a trigger on one side: with none, there is nothing to find and nothing to end.
    if (contacts.empty() && std::none_of(snapshot.begin(), snapshot.end(), [](const Collider* c) { return c->isTrigger; }))
        return;
    // Filled after the erasure above, so that bounds[i] belongs to snapshot[i].
    for (Collider* c : snapshot) bounds.push_back(c->GetBounds());

    // Sweep along x: only boxes whose x ranges overlap are compared.
    std::vector<size_t> order(snapshot.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return bounds[x].Min().x < bounds[y].Min().x; });
    // Each found with where its colliders stand among those enabled: contacts are reported in that order,
    // whatever the sweep found first.
    struct Found {
        Contact contact;
        size_t first;
        size_t last;
    };
    std::vector<Found> found;
    for (size_t oi = 0; oi < order.size(); ++oi) {
        const size_t i = order[oi];
        const float reach = bounds[i].Max().x;
        // Boxes are sorted by their left edge, so the first one starting beyond reach ends the
        // search. A box from 0 to 2 is compared with those starting at 1 and 2, but not with one
        // at 3 or later.
        for (size_t oj = oi + 1; oj < order.size() && bounds[order[oj]].Min().x <= reach; ++oj) {
            const size_t j = order[oj];
            Collider* a = snapshot[i];
            Collider* b = snapshot[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (!bounds[i].Intersects(bounds[j]) || a->GetGameObject() == b->GetGameObject()) continue;
            Rigidbody* bodyA = a->AttachedRigidbody();
            // Colliders of one body do not touch each other. Two colliders without a body still
            // pair up, hence the null test.
            if (bodyA && bodyA == b->AttachedRigidbody()) continue;
            if (!Overlap(*a, *b)) continue;
            Contact contact{a->Id(), b->Id()};
            // A fixed order within the pair lets the same two colliders compare equal from step to
            // step, whichever the sweep met first.
            if (contact.second.index < contact.first.index) std::swap(contact.first, contact.second);
            found.push_back({contact, std::min(i, j), std::max(i, j)});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return x.first != y.first ? x.first < y.first : x.last < y.last;
    });
    std::vector<Contact> now;
    now.reserve(found.size());
    for (const Found& f : found) now.push_back(f.contact);
    const std::vector<Contact> previous = std::move(contacts);
    // Stored before the messages go out, so a handler asking for ContactCount sees this step's
    // contacts.
    contacts = now;

    using Message = void (Component::*)(Collider*);
    auto report = [](const Contact& contact, Message message, const char* what) {
        auto* a = Resolve<Collider>(contact.first);
        auto* b = Resolve<Collider>(contact.second);
        // Both sides hear of it, the trigger's object first. A collider switched off by an earlier message
        // of this step raises nothing more.
        if (!Takes(a) || !Takes(b)) return;
        ObjectId firstId = contact.first;
        ObjectId secondId = contact.second;
        // Two triggers keep their registry order; the swap is only for a lone trigger in second
        // place.
        if (!a->isTrigger && b->isTrigger) std::swap(firstId, secondId);
        auto* first = Resolve<Collider>(firstId);
        ForEachComponent(first->GetGameObject(), what, [&](Component* c) { (c->*message)(Resolve<Collider>(secondId)); });
        // Handlers on the first side may have freed or disabled either collider, so both are
        // looked up and checked again.
        first = Resolve<Collider>(firstId);
        auto* second = Resolve<Collider>(secondId);
        if (!Takes(first) || !Takes(second)) return;
        ForEachComponent(second->GetGameObject(), what, [&](Component* c) { (c->*message)(first); });
    };
    for (const Contact& contact : now) {
        const bool staying = std::find(previous.begin(), previous.end(), contact) != previous.end();
        if (staying) {
            report(contact, &Component::OnTriggerStay, "OnTriggerStay");
        } else {
            report(contact, &Component::OnTriggerEnter, "OnTriggerEnter");
        }
    }
    for (const Contact& contact : previous)
        if (std::find(now.begin(), now.end(), contact) == now.end())
            report(contact, &Component::OnTriggerExit, "OnTriggerExit");
}

// ---- pointer on colliders ------------------------------------------------------------------------------

void Physics::PointerPressed(const Vector2& screenPoint) {
    Physics& physics = Current();
    // Cleared first, so a press that hits nothing leaves no earlier object to receive the drag and
    // release.
    physics.pressed = nullptr;
    Camera* camera = Camera::Main();
    if (!camera) return;
    RaycastHit hit;
    // Reaches as far as the depth between the clip planes, and skips layers the camera does not
    // draw.
    if (!Raycast(camera->ScreenPointToRay(screenPoint), hit, camera->farClipPlane - camera->nearClipPlane,
                 camera->cullingMask & kDefaultRaycastLayers))
        return;
    GameObject* object = hit.GetGameObject();
    physics.pressed = object;
    ForEachComponent(object, "OnMouseDown", [](Component* c) { c->OnMouseDown(); });
}

void Physics::PointerDragged(const Vector2&) {
    Physics& physics = Current();
    ForEachComponent(physics.pressed.Get(), "OnMouseDrag", [](Component* c) { c->OnMouseDrag(); });
}

void Physics::PointerReleased(const Vector2&) {
    Physics& physics = Current();
    GameObject* object = physics.pressed.Get();
    // Cleared before the handlers run, so a press made from within OnMouseUp is not wiped
    // afterwards.
    physics.pressed = nullptr;
    ForEachComponent(object, "OnMouseUp", [](Component* c) { c->OnMouseUp(); });
}

}  // namespace Engine
