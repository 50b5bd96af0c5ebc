#pragma once
// What the two limb-repair families share, and with them the posing step's guide sliders: the drag-anywhere reading
// of a guide slider, its one-way progress, the pause after it and the level's hand-over; the bending of one angle
// toward the good pose, and whether a step is a repair (the doll's animation stays off between repairs).
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <functional>
#include <optional>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Image;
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

/// What a guide slider did with a new value.
enum class SliderMove {
    Refused,   // below the progress already made: the slider was put back
    Taken,     // the new progress
    Finished,  // reached the quick-finish value: snapped full, no more input
};

/// A guide slider moved to `value`. Progress never goes back; `taken` (the value as the step reads it) becomes
/// `current`, and at `quickFinish` the slider snaps full, `finished` is set and the slider stops taking input.
SliderMove TakeSliderValue(Engine::UI::Slider* slider, float value, float taken, float& current, float quickFinish,
                           bool& finished);

/// Turns the slider's start `parent` toward its end `marker`, mirrored so the track is never drawn upside down,
/// and stretches `track` over the gap between them; returns that gap.
float LayTrack(Engine::RectTransform& parent, const Engine::RectTransform& marker, Engine::RectTransform* track);

/// The parts of a guide slider a step lays out.
struct GuideSlider {
    Engine::RectTransform* start = nullptr;    // where the track begins (the slider's parent)
    Engine::RectTransform* end = nullptr;      // the end marker
    Engine::GameObject* components = nullptr;  // shown with the slider
    Engine::UI::Image* area = nullptr;         // the drag area, filled
    Engine::UI::Slider* slider = nullptr;
};

/// Places the guide slider from `startAt` to `endAt`, shows it empty and usable, takes the slider's rectangle as
/// `track` when unset, and lays the track; returns its length (0 without both ends).
float SetUpGuideSlider(const GuideSlider& parts, const Engine::Vector3& startAt, const Engine::Vector3& endAt,
                       Engine::Ref<Engine::RectTransform>& track);

/// A slider snapped full: the haptic (a light one, or the success one), the slider hidden and the finish particle
/// at `particleAt`, when given.
void CelebrateSlider(bool lightHaptic, const Engine::Ref<Engine::GameObject>& sliderComponents,
                     std::optional<Engine::Vector3> particleAt);

/// After the last slider: `waitSeconds`, the step's mini-level end, then `next`, behind the "PostPoseFix"
/// interstitial unless ads are off. Both are taken by value: they outlive the caller's frame.
Engine::Routine HandOver(Engine::Ref<Step> step, float waitSeconds, std::function<void()> next);

/// The angle `t` of the way from `broken` back to `good`, along the shorter turn: Euler angles are read back
/// wrapped to 0..360, so a bone at 350 degrees mended from -20 turns 10 degrees, not 370.
float Bend(float broken, float good, float t);

/// True for a step of either repair family, of any limb or bone.
bool IsRepairStep(const Step* step);

/// Shows or hides the object behind `object`, when there is one.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);

}  // namespace LimbRepair
}  // namespace Glimmora
