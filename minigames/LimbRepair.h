#pragma once
// What the two limb-repair families share: the drag-anywhere reading of a guide slider, the bending of one angle
// toward the good pose, and whether a step is a repair (the doll's animation stays off between repairs).
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class Slider;
}
}  // namespace Engine

namespace Glimmora {

class Step;

namespace LimbRepair {

/// Which screen direction advances a slider; at most one is set.
struct Direction {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;

    bool Any() const { return left || right || up || down; }
    /// Whether a finger movement of `delta` pixels goes this way.
    bool Matches(const Engine::Vector2& delta) const {
        return (right && delta.x > 0.0f) || (left && delta.x < 0.0f) || (up && delta.y > 0.0f) ||
               (down && delta.y < 0.0f);
    }
};

/// The drag-anywhere input of a repair slider, read once a frame.
struct DragReader {
    bool isActicated = false;  // a press began off the interface and is still held
    Engine::Vector2 lastMousePos{0.0f, 0.0f};
    Engine::Vector2 delta{0.0f, 0.0f};

    /// One frame: a press off the interface arms it; while held, movement the slider's way grows the slider by
    /// `speed` per second (how far the finger moved does not matter). Nothing while the finger is over the UI.
    void Read(const Direction& way, Engine::UI::Slider* slider, float speed);
};

/// The angle `t` of the way from `broken` back to `good`, along the shorter turn: Euler angles are read back
/// wrapped to 0..360, so a bone at 350 degrees mended from -20 turns 10 degrees, not 370.
float Bend(float broken, float good, float t);

/// True for a step of either repair family, of any limb or bone.
bool IsRepairStep(const Step* step);

/// Shows or hides the object behind `object`, when there is one.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);

}  // namespace LimbRepair
}  // namespace Glimmora
