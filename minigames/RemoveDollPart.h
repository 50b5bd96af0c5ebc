#pragma once
// A step that detaches one part of the doll with a tap: the part hides, a copy of it (carrying the shown wig)
// flies to its destination over two seconds, and the level moves on 1.35 s later. One removal per step.
#include "core/Raycaster.h"
#include "core/Step.h"
#include "doll/DollSelector.h"
#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace Glimmora {

class DollNew;

class RemoveDollPart : public Step {
public:
    RemoveDollPart();

    Engine::Ref<DollNew> doll;
    DollSelector _targetPart;                     // the part to detach, by item and alternative
    Engine::Ref<Engine::GameObject> targetPart;   // looked up at creation
    Engine::Ref<Engine::GameObject> wig;          // the shown wig, taken at step start
    Raycaster raycast;
    Engine::Ref<Engine::Transform> temp;          // the flying copy
    Engine::Ref<Engine::Transform> detachedBodyDestination;  // may be unset: the world origin
    Engine::AnimationCurve curve;                 // the flight's progress over 0..1
    bool isAnimating = false;                     // stays set: one removal per step
    Engine::RoutineHandle animateRoutine;

    void Awake() override;
    void Update() override;
    void OnStepStart() override;

private:
    Engine::Routine Animate();
};

}  // namespace Glimmora
