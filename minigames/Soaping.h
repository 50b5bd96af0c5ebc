#pragma once
// Scrubbing soap onto the body: the hands come in, the scrubbing hand follows the finger and every armed bubble
// it touches is counted; at 90 % of the bubbles shown at the start the hands leave and the level moves on.
#include "core/Step.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
namespace UI {
class Slider;
}
}  // namespace Engine

namespace Glimmora {

namespace Kestrova::Utility {
class Tweener;
}

class Soaping : public Step {
public:
    /// The live soaping step; the bubbles report to it.
    static inline Engine::Ref<Soaping> instance;

    // Scene settings.
    Engine::Ref<Engine::ParticleSystem> soapFX;     // on each counted bubble
    Engine::Ref<Engine::ParticleSystem> endSoapFX;  // at the end
    Engine::Ref<Kestrova::Utility::Tweener> characterTweener;
    Engine::Ref<Kestrova::Utility::Tweener> handTweener;
    Engine::Ref<Kestrova::Utility::Tweener> righthandTweener;
    Engine::Ref<Kestrova::Utility::Tweener> leftHandTweener;  // on the left hand, whose child 0 is the scrub hand
    Engine::Ref<Engine::Transform> characterDestination;
    Engine::Ref<Engine::Transform> handDestination;
    Engine::Ref<Engine::Transform> leftHandRaycastFollowTarget;  // follows the finger; the left hand follows it
    Engine::Ref<Engine::Transform> leftHandRaycastFollowTargetLastPos;
    Engine::Ref<Engine::Transform> bubblesParent;
    Engine::Ref<Engine::Animator> TutorialAnim;
    float dragSpeed = 1.0f;  // the drag control's slider units per second held
    Engine::Ref<Engine::GameObject> handModel;
    Engine::Ref<Engine::UI::Slider> sliderForDetectDistance;
    Engine::Vector3 startPos{0.0f, 0.0f, 0.0f};
    Engine::Vector3 endPos{0.0f, 0.0f, 0.0f};

    // Run-time state.
    int maxBubbles = 0;
    int currentBubbles = 0;  // never reset: the rinsing step rinses as many as were soaped
    float progress = 0.0f;
    Engine::Ref<Engine::GameObject> scrubHand;
    Engine::Vector3 distance{0.0f, 0.0f, 0.0f};
    bool inputDetected = false;
    Engine::Vector3 lastMousePos{0.0f, 0.0f, 0.0f};

    void Awake() override;
    void OnDestroy() override;
    void OnStepStart() override;
    void OnStepEnd() override;

    /// Counts one bubble, while this step is the one being played.
    void AddBubbles();
    /// A drag control the scene may run: holding moves `handModel` from `startPos` towards `endPos`.
    void SoapingControl();
    /// Whether the end sequence has begun in this play.
    bool Ending() const { return ending; }

private:
    Engine::Routine OpeningSequence();
    Engine::Routine EndSequence();
    void BeginEnd();

    bool ending = false;
};

/// A marker the scene puts on the soaping hand; it has no behaviour of its own.
class SoapingControl : public Engine::Component {};

}  // namespace Glimmora
