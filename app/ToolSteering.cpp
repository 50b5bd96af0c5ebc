/*
 * Drives a held finger so that a tool's screen point closes in on a target, one queued input event
 * per call at most. The steering entry points all end in SteerScreen, which presses when nothing
 * is held, else feeds the tool's latest position to Learn, asks NextMove for a finger move and
 * queues it. Learn and NextMove share a 2x2 matrix, first measured by two probes and then
 * corrected from later moves. Learning depends on calls in consecutive frames, since an answer is
 * credited only to the move of the frame just run. Sweep runs the same loop over a list of points.
 */
#include "app/ToolSteering.h"

#include "app/ScriptedPlayer.h"
#include "core/Utility.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/PointerEvents.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Glimmora {

namespace {

constexpr float kProbePixels = 16.0f;
// Below this the learnt answer cannot be inverted: the tool does not follow one of the finger's directions.
constexpr float kMinDeterminant = 1e-3f;
// A move answered by less than this share of what was expected met a bound: it teaches nothing.
constexpr float kBoundedAnswer = 0.25f;
// One failure is a whole pair of probes, sideways then upward, whose answers give no invertible
// matrix.
constexpr int kProbesBeforeRegrip = 4;
// A move the screen's edge cuts shorter than this is made by pressing again instead.
constexpr float kLeastMovePixels = 2.0f;
// How far from the centre, as a share of the screen's smaller side, a finger pressing again starts.
constexpr float kRegripReach = 0.35f;
constexpr float kRingPixels = 60.0f;
constexpr int kRingPoints = 16;

// No hits at all counts as off the UI. A hit whose object is gone counts as covered.
bool OffUI(const Engine::EventSystem& events, const Engine::Vector2& point) {
    Engine::PointerEventData pointer(&events);
    pointer.position = point;
    std::vector<Engine::RaycastResult> hits;
    events.RaycastAll(pointer, hits);
    return std::ranges::all_of(hits, [](const Engine::RaycastResult& hit) {
        const Engine::GameObject* object = hit.gameObject.Get();
        return object && object->CompareTag(Utility::kIgnoreRaycastTag);
    });
}

Engine::Vector2 ScreenCentre() {
    return {static_cast<float>(Engine::Screen::Width()) * 0.5f, static_cast<float>(Engine::Screen::Height()) * 0.5f};
}

bool InsideScreen(const Engine::Vector2& point, float margin) {
    return point.x >= margin && point.y >= margin && point.x <= static_cast<float>(Engine::Screen::Width()) - margin &&
           point.y <= static_cast<float>(Engine::Screen::Height()) - margin;
}

// The margin must not exceed half of either screen side, as std::clamp needs its low bound at or
// below its high one.
Engine::Vector2 ClampToScreen(const Engine::Vector2& point, float margin) {
    return {std::clamp(point.x, margin, static_cast<float>(Engine::Screen::Width()) - margin),
            std::clamp(point.y, margin, static_cast<float>(Engine::Screen::Height()) - margin)};
}

}  // namespace

// Without a current event system there is nothing to test against, so the preferred point is
// returned as it is.
std::optional<Engine::Vector2> ToolSteering::PointOffUI(const Engine::Vector2& preferred) {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    if (!events) return preferred;
    const float reach = static_cast<float>(std::max(Engine::Screen::Width(), Engine::Screen::Height()));
    if (OffUI(*events, preferred)) return preferred;
    for (float radius = kRingPixels; radius <= reach; radius += kRingPixels) {
        // Sixteen points put one every 22.5 degrees, starting to the right of the preferred point.
        for (int i = 0; i < kRingPoints; ++i) {
            const float turn = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRingPoints;
            const Engine::Vector2 point = preferred + radius * Engine::Vector2(std::cos(turn), std::sin(turn));
            if (InsideScreen(point, 1.0f) && OffUI(*events, point)) return point;
        }
    }
    return std::nullopt;
}

// When no point is found the state stays untouched and nothing is held, so the next SteerScreen
// call tries to press again.
bool ToolSteering::Press(PlayerContext& context, std::optional<Engine::Vector2> preferred) {
    const std::optional<Engine::Vector2> point = PointOffUI(preferred.value_or(ScreenCentre()));
    if (!point) return false;
    context.Driver().Press(*point);
    held = true;
    pressPoint = *point;
    hasPressPoint = true;
    finger = *point;
    lastMove = {0.0f, 0.0f};
    lastToolScreen.reset();
    return true;
}

// The learnt matrix and the probing stage outlive the hold, so pressing again after an edge
// continues without new probes.
void ToolSteering::Release(PlayerContext& context) {
    if (!held) return;
    context.Driver().Release(finger);
    held = false;
    lastMove = {0.0f, 0.0f};
    lastToolScreen.reset();
}

// Only the three tuning values survive; a tuning field added later must be copied here too.
void ToolSteering::Reset() {
    ToolSteering fresh;
    fresh.maxStepPixels = maxStepPixels;
    fresh.gain = gain;
    fresh.edgeMarginPixels = edgeMarginPixels;
    *this = std::move(fresh);
}

void ToolSteering::Learn(const Engine::Vector2& toolScreen, int64_t frame) {
    // The move must have applied in the frame just run. After a skipped call, a fresh press or a
    // rest, the tool's shift cannot be credited to it.
    const bool answered = lastToolScreen && moveFrame + 1 == frame && glm::length(lastMove) > 0.0f;
    if (answered) {
        const Engine::Vector2 response = toolScreen - *lastToolScreen;
        switch (learning) {
            case Learning::ProbeX:
                // Dividing by the real move gives a rate per pixel: a 16 pixel probe answered by 8
                // pixels to the right stores (0.5, 0).
                probeX = response / lastMove.x;
                learning = Learning::ProbeY;
                break;
            case Learning::ProbeY: {
                const glm::mat2 probed(probeX, response / lastMove.y);
                if (std::fabs(glm::determinant(probed)) < kMinDeterminant) {
                    ++failedProbes;
                    // Both axes are probed again the other way, as a tool resting against a bound
                    // may still be free in that direction.
                    probeSign = -probeSign;
                    learning = Learning::ProbeX;
                } else {
                    answer = probed;
                    failedProbes = 0;
                    learning = Learning::Ready;
                }
                break;
            }
            case Learning::Ready: {
                // A rank-one correction toward what the last move really did, unless a bound stopped it.
                const Engine::Vector2 expected = answer * lastMove;
                if (glm::length(response) >= kBoundedAnswer * glm::length(expected)) {
                    // Afterwards the matrix maps the last move exactly to its response, and
                    // directions at right angles to it keep their old answer. From the identity, a
                    // move of (10, 0) answered by (5, 0) turns the first column into (0.5, 0) and
                    // leaves the second alone.
                    const glm::mat2 corrected =
                        answer + glm::outerProduct(response - expected, lastMove) / glm::dot(lastMove, lastMove);
                    if (std::fabs(glm::determinant(corrected)) >= kMinDeterminant) answer = corrected;
                }
                break;
            }
        }
    }
    lastToolScreen = toolScreen;
}

Engine::Vector2 ToolSteering::NextMove(const Engine::Vector2& error) const {
    const float probe = kProbePixels * static_cast<float>(probeSign);
    switch (learning) {
        case Learning::ProbeX: return {probe, 0.0f};
        case Learning::ProbeY: return {0.0f, probe};
        case Learning::Ready: break;
    }
    // The inverse exists because the matrix starts as the identity and is replaced only when its
    // determinant passes the minimum. With an answer of 0.5 on both axes, an error of (100, 0) and
    // gain 0.6, this gives (120, 0), which a 48 pixel limit scales to (48, 0).
    Engine::Vector2 move = glm::inverse(answer) * error * gain;
    const float length = glm::length(move);
    if (length > maxStepPixels) move *= maxStepPixels / length;
    return move;
}

// The returned distance is measured before this call's move or press takes effect.
float ToolSteering::SteerScreen(PlayerContext& context, const Engine::Vector2& toolScreen,
                                const Engine::Vector2& targetScreen) {
    const Engine::Vector2 error = targetScreen - toolScreen;
    const float distance = glm::length(error);
    if (!held) {
        std::optional<Engine::Vector2> at = hasPressPoint ? std::optional(pressPoint) : std::nullopt;
        if (regripToward) {
            const float reach =
                kRegripReach * static_cast<float>(std::min(Engine::Screen::Width(), Engine::Screen::Height()));
            // Starting on the opposite side of the centre leaves the longest run ahead: on a
            // 1920x1080 screen, a finger heading right presses at x = 960 - 378 = 582.
            at = ScreenCentre() - *regripToward * reach;
            regripToward.reset();
        }
        Press(context, at);
        return distance;
    }
    Engine::InputDriver& driver = context.Driver();
    // Learn reads lastMove, so it must run before the reset below; the zero then keeps a frame
    // without a move from teaching anything.
    Learn(toolScreen, driver.NextFrame());
    lastMove = {0.0f, 0.0f};
    if (distance < 0.5f) return distance;
    if (failedProbes >= kProbesBeforeRegrip) {
        // Nothing answered: the press may have missed the tool's area, or the tool is not listening yet.
        failedProbes = 0;
        Release(context);
        return distance;
    }
    Engine::Vector2 move = NextMove(error);
    if (!InsideScreen(finger + move, edgeMarginPixels)) {
        // Clamping works per axis, so a finger stopped by a side edge can still slide along it.
        const Engine::Vector2 room = ClampToScreen(finger + move, edgeMarginPixels) - finger;
        if (glm::length(room) < kLeastMovePixels) {
            // Lift and press again where there is room that way: the tool follows relative movement, so it
            // stays where it is meanwhile.
            Release(context);
            regripToward = glm::normalize(move);
            return distance;
        }
        move = room;
    }
    const Engine::Vector2 next = finger + move;
    driver.Move(next);
    finger = next;
    // The shortened move is recorded, not the wanted one, so the next answer is compared with what
    // the finger did.
    lastMove = move;
    moveFrame = driver.NextFrame();
    return distance;
}

float ToolSteering::SteerTo(PlayerContext& context, const Engine::Camera& camera, const Engine::Transform& tool,
                            const Engine::Vector3& worldTarget) {
    // Only the projected x and y are used, so a difference in depth along the view is not steered.
    const Engine::Vector3 target = camera.WorldToScreenPoint(worldTarget);
    return SteerTo(context, camera, tool, Engine::Vector2(target));
}

float ToolSteering::SteerTo(PlayerContext& context, const Engine::Camera& camera, const Engine::Transform& tool,
                            const Engine::Vector2& screenTarget) {
    const Engine::Vector3 toolPoint = camera.WorldToScreenPoint(tool.Position());
    return SteerScreen(context, Engine::Vector2(toolPoint), screenTarget);
}

void ToolSteering::BeginStroke(std::vector<Engine::Vector3> worldPoints, float tolerancePixels) {
    stroke = std::move(worldPoints);
    strokeIndex = 0;
    strokeTolerance = tolerancePixels;
    framesOnPoint = 0;
}

bool ToolSteering::Sweep(PlayerContext& context, const Engine::Camera& camera, const Engine::Transform& tool,
                         int patienceFrames) {
    // An empty stroke counts as finished at once, without a press.
    if (!Stroking()) return true;
    const float distance = SteerTo(context, camera, tool, stroke[strokeIndex]);
    // The counter rises only on calls outside the tolerance, including those spent pressing; with
    // a patience of 90, the 91st such call gives the point up.
    if (distance <= strokeTolerance || ++framesOnPoint > patienceFrames) {
        ++strokeIndex;
        framesOnPoint = 0;
    }
    return !Stroking();
}

}  // namespace Glimmora
