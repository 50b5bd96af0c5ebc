#pragma once
// The runtime's physics: the colliders and bodies that are enabled, ray and overlap queries in the usual
// vocabulary, the fixed physics step (inside each fixed step, after FixedUpdate: bodies move, then trigger
// contacts begin, stay and end), and pointer presses on colliders through the main camera.
//
// A collider switched off, deactivated or destroyed while touching drops its contacts without OnTriggerExit:
// a disabled collider raises nothing. Layers are plain numbers and masks are bit sets: bit n stands for
// layer n. Queries skip the layer "Ignore Raycast" (2) unless their mask names it.
#include "engine/Collider.h"
#include "engine/Math.h"
#include "engine/Ray.h"
#include "engine/Runtime.h"

#include <limits>
#include <vector>

namespace Engine {

class GameObject;
class Rigidbody;

/// Whether a query hits trigger colliders: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics : public EngineService {
public:
    static constexpr int kDefaultLayer = 0;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics(Runtime& runtime);
    /// The current runtime's physics.
    static Physics& Current();

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    /// Whether rays hit mesh triangles from behind.
    bool queriesHitBackfaces = false;

    /// The nearest hit along the ray within `maxDistance` on the layers of `layerMask`.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider the ray meets (one hit each), nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The colliders touching a sphere (valid for this call only).
    static std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, int layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// True when the two colliders' shapes touch (mesh colliders as their convex hulls).
    static bool Overlap(const Collider& a, const Collider& b);

    /// A press at a screen point: the collider hit through the main camera gets OnMouseDown on its object's
    /// components, and that object is remembered as pressed.
    static void PointerPressed(const Vector2& screenPoint);
    /// The pressed object's components get OnMouseDrag.
    static void PointerDragged(const Vector2& screenPoint);
    /// The pressed object's components get OnMouseUp; nothing stays pressed.
    static void PointerReleased(const Vector2& screenPoint);

    /// One physics step of `seconds` (run by the frame; tests may call it).
    void Simulate(float seconds);
    /// Pairs of colliders in contact after the last step.
    int ContactCount() const { return static_cast<int>(contacts.size()); }

    // Registration, by colliders and bodies while they are enabled.
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);

private:
    struct Contact {
        ObjectId first;  // the lower registry index first
        ObjectId second;
        friend bool operator==(const Contact&, const Contact&) = default;
    };
    bool HitsTriggers(QueryTriggerInteraction triggers) const;
    void UpdateContacts();

    Runtime& runtime;
    std::vector<Collider*> colliders;  // enabled ones, in the order they were enabled
    std::vector<Rigidbody*> bodies;
    std::vector<Contact> contacts;
    Ref<GameObject> pressed;
};

}  // namespace Engine
