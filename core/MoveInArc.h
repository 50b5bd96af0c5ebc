#pragma once
// Flies its object along a circular arc between two points in the x-y plane, then hides it (the shop's coin
// effect). A radius shorter than half the chord gives a half circle; a negative radius bends the arc to the
// other side of the chord.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace Glimmora {

class MoveInArc : public Engine::Component {
public:
    float radius = 5.0f;
    float duration = 0.3f;                  // seconds of the flight
    Engine::Ref<Engine::Transform> target;  // where the test flight goes
    bool testArc = false;                   // set to fly once from startPos to target
    Engine::Vector3 startPos{0.0f, 0.0f, 0.0f};

    void Start() override;
    void Update() override;

    /// Shows the object and flies it from `startPos` to `targetPosition` (z dropped); a new flight replaces one
    /// still under way.
    void DoArcMovement(const Engine::Vector3& startPos, const Engine::Vector3& targetPosition);
    /// The flight itself: the mover on the arc each frame, at `end` when it is over, then the object hidden.
    Engine::Routine FollowArc(Engine::Ref<Engine::Transform> mover, Engine::Vector2 start, Engine::Vector2 end,
                              float arcRadius, float flightTime);
};

}  // namespace Glimmora
