#pragma once
// Closed-loop steering of a finger-following tool, for the scripted player's playbooks. A tool moves by the
// finger's relative movement, at a speed and along axes its scene chooses (inverted, mapped to depth, clamped),
// so the steering assumes no mapping: after each frame it projects the tool to the screen, learns from the tool's
// answer to the finger's last move how the one follows the other (two small probe moves begin each hold), and
// queues one frame's finger move toward the target. It acts only through the input driver and reads the rest.
//
// Called from a playbook's Act, which runs after each frame while no gesture is pending, so each call queues at
// most one event for the next frame:
//
//     // hold the tool and bring it over a point of the doll
//     if (steering.SteerTo(context, *camera, *tool, target) < 10.0f) { ...the step's own check... }
//     // or sweep strokes: points in the world, in order
//     if (!steering.Stroking()) steering.BeginStroke(points);
//     if (steering.Sweep(context, *camera, *tool)) steering.Release(context);
//
// The tool must answer the finger's position (the limb, plain and axis-mapped modes). A tool that keeps moving
// while the finger rests (an orbit pivot driven by a drag area) is outside what it learns; steer those by the
// drag area's own drags. Reset it (after a release) when the playbook meets a new step.
#include "engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Glimmora {

class PlayerContext;

class ToolSteering {
public:
    /// Pixels the finger moves at most in one frame.
    float maxStepPixels = 48.0f;
    /// Share of the remaining way asked of one frame's move; below 1 so a lagging answer does not overshoot.
    float gain = 0.6f;
    /// Pixels from the screen's edges the finger keeps; at them it lets go and presses again with room ahead.
    float edgeMarginPixels = 24.0f;

    /// A screen point off the UI nearest to `preferred` (as the tools see it: UI tagged to let touches through
    /// counts as off), searched on rings around it; none when the whole screen is covered.
    static std::optional<Engine::Vector2> PointOffUI(const Engine::Vector2& preferred);

    /// Presses at the point off the UI nearest to `preferred` (default: the screen's centre). False when none.
    bool Press(PlayerContext& context, std::optional<Engine::Vector2> preferred = std::nullopt);
    /// Lifts the finger where it is.
    void Release(PlayerContext& context);
    /// A press is queued or held.
    bool Held() const { return held; }
    /// Forgets the hold, the learnt answer and the stroke (queues nothing: release first).
    void Reset();

    /// One frame's move bringing `toolScreen` toward `targetScreen` (both screen pixels), pressing first when
    /// not held. Answers the pixels between them as seen now.
    float SteerScreen(PlayerContext& context, const Engine::Vector2& toolScreen, const Engine::Vector2& targetScreen);
    /// The same for the tool's position and a world point, both seen through `camera`.
    float SteerTo(PlayerContext& context, const Engine::Camera& camera, const Engine::Transform& tool,
                  const Engine::Vector3& worldTarget);
    /// The same toward a screen point.
    float SteerTo(PlayerContext& context, const Engine::Camera& camera, const Engine::Transform& tool,
                  const Engine::Vector2& screenTarget);

    /// Starts a stroke over `worldPoints`, taken in order.
    void BeginStroke(std::vector<Engine::Vector3> worldPoints, float tolerancePixels = 12.0f);
    /// One frame of the stroke: steers toward its current point, taking the next once the tool is within the
    /// tolerance. True once the last point was reached (the finger stays down). A point the tool cannot come
    /// within the tolerance of in `patienceFrames` frames is passed over.
    bool Sweep(PlayerContext& context, const Engine::Camera& camera, const Engine::Transform& tool,
               int patienceFrames = 90);
    bool Stroking() const { return strokeIndex < stroke.size(); }
    /// The stroke's point being steered to; its size once done.
    size_t StrokeIndex() const { return strokeIndex; }

private:
    enum class Learning { ProbeX, ProbeY, Ready };

    /// Takes in how the tool answered the move queued for `frame` - 1.
    void Learn(const Engine::Vector2& toolScreen, int64_t frame);
    Engine::Vector2 NextMove(const Engine::Vector2& error) const;

    bool held = false;
    Engine::Vector2 pressPoint{0.0f};
    bool hasPressPoint = false;
    std::optional<Engine::Vector2> regripToward;  // the way the finger was going when the edge stopped it
    Engine::Vector2 finger{0.0f};
    Engine::Vector2 lastMove{0.0f};
    int64_t moveFrame = -1;  // the frame the last move applies in
    std::optional<Engine::Vector2> lastToolScreen;
    Learning learning = Learning::ProbeX;
    int probeSign = 1;       // flips when a probe meets no answer (the tool sits at a bound)
    int failedProbes = 0;
    Engine::Vector2 probeX{0.0f};  // the tool's answer to the probes, pixels per finger pixel
    glm::mat2 answer{1.0f};        // columns: the tool's screen movement per finger pixel right, up

    std::vector<Engine::Vector3> stroke;
    size_t strokeIndex = 0;
    float strokeTolerance = 12.0f;
    int framesOnPoint = 0;
};

}  // namespace Glimmora
