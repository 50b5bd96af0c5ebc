#pragma once
// Spraying soap onto the face: once the spray bottle's intro is over the head may be turned; every armed face
// bubble the spray touches is counted, and at 90 % of the bubbles shown at the start the bottle leaves and the
// level moves on.
#include "core/Step.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace Engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Glimmora {

class MoveRaycaster;
class RotateHead;
namespace Kestrova::Utility {
class Tweener;
}

class SoapFace : public Step {
public:
    /// The live face-soaping step; the bubbles report to it.
    static inline Engine::Ref<SoapFace> instance;

    // Scene settings.
    Engine::Ref<Engine::GameObject> bubblesParent;
    Engine::Ref<MoveRaycaster> raycaster;  // the spray bottle under the finger
    Engine::Ref<Kestrova::Utility::Tweener> bottleTween;
    Engine::Ref<Engine::Transform> outroEndPoint;
    Engine::Ref<Engine::ParticleSystem> sprayParticle;
    // Turns the head by drags; at creation the third head-turning component of its object takes its place.
    Engine::Ref<RotateHead> headRotationScript;
    std::vector<Engine::Ref<Engine::GameObject>> partList;  // face parts hidden while the face is soaped

    // Run-time state.
    int currentBubbles = 0;  // never reset by the step
    int maxBubbles = 0;
    float progress = 0.0f;
    bool ranAlready = false;
    bool checkForIntro = false;
    bool resetFaceParts = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnStepStart() override;

    /// Counts one bubble, while this step is the one being played.
    void AddBubbles();

private:
    Engine::Routine OpeningSequence();
    Engine::Routine EndSequence();
    void BeginEnd();
};

}  // namespace Glimmora
