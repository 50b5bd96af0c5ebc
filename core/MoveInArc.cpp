/*
 * Computes a circle through two points from a signed radius and moves the object along its shorter
 * arc, one position per frame. DoArcMovement drops the flight under way and starts FollowArc,
 * which hides the object at the end. Update offers the same flight as a one-shot test from the
 * position recorded in Start.
 */
#include "core/MoveInArc.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Glimmora {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

void MoveInArc::Start() { startPos = GetTransform()->Position(); }

void MoveInArc::Update() {
    if (!testArc) return;
    testArc = false;
    if (Engine::Transform* goal = target.Get()) DoArcMovement(startPos, goal->Position());
}

void MoveInArc::DoArcMovement(const Engine::Vector3& from, const Engine::Vector3& targetPosition) {
    // The previous flight ended by deactivating the object, so it is shown again before the new
    // one starts.
    GetGameObject()->SetActive(true);
    StopAllCoroutines();  // its flights are all it runs
    StartCoroutine(FollowArc(GetTransform(), {from.x, from.y}, {targetPosition.x, targetPosition.y}, radius,
                                      duration));
}

Engine::Routine MoveInArc::FollowArc(Engine::Ref<Engine::Transform> mover, Engine::Vector2 start, Engine::Vector2 end,
                                     float arcRadius, float flightTime) {
    const Engine::Vector2 chord = end - start;
    const float chordLength = glm::length(chord);
    // Start and end together have no arc between them: the flight is over at once.
    if (chordLength > 1e-6f) {
        const float side = arcRadius >= 0.0f ? 1.0f : -1.0f;
        // A circle through both points needs at least half the chord as radius: a chord of 10 with
        // radius 3 is flown with 5.
        const float r = std::max(std::fabs(arcRadius), chordLength * 0.5f);
        // Distance from the chord's middle to the centre, by Pythagoras: radius 5 and chord 6 give
        // 4. The inner max keeps a rounding error from putting a negative number under the root.
        const float centreOffset = side * std::sqrt(std::max(0.0f, r * r - chordLength * chordLength * 0.25f));
        const Engine::Vector2 normal(chord.y, -chord.x);
        // The normal is as long as the chord, hence the division. From (0,0) to (6,0) with radius
        // 5 the centre is (3,-4) and the arc bends upwards; radius -5 puts it at (3,4).
        const Engine::Vector2 centre = start + chord * 0.5f + normal * (centreOffset / chordLength);
        const float startAngle = std::atan2(start.y - centre.y, start.x - centre.x);
        const float endAngle = std::atan2(end.y - centre.y, end.x - centre.x);
        // Wraps the difference into -pi to pi, the shorter way round. It lies between -2 pi and 2
        // pi, so adding 5 pi keeps the fmod argument positive.
        float travel = std::fmod(endAngle - startAngle + 5.0f * kPi, 2.0f * kPi) - kPi;
        // A half circle is as short one way as the other; the radius' sign keeps the side it bends to.
        if (std::fabs(std::fabs(travel) - kPi) < 1e-4f) travel = -side * kPi;
        float progress = 0.0f;
        while (progress < 1.0f) {
            const float angle = startAngle + progress * travel;
            if (Engine::Transform* moving = mover.Get())
                moving->SetPosition({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle), 0.0f});
            // A flight time of 0 or less ends the loop after one frame instead of dividing by it.
            progress += flightTime > 0.0f ? Engine::Time::DeltaTime() / flightTime : 1.0f;
            co_await Engine::NextFrame();
        }
    }
    // The loop's last position lies before the end of the arc, so the end point is set explicitly.
    if (Engine::Transform* moving = mover.Get()) moving->SetPosition({end.x, end.y, 0.0f});
    GetGameObject()->SetActive(false);
}

}  // namespace Glimmora
