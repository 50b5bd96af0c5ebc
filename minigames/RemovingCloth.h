#pragma once
// Cutting the dirty dress off with scissors: upward drags on the cutting area open the dress's cut blend shape
// while the scissors run along their path; at the full cut the scissors and the dress fly away.
#include "core/Smoother3D.h"
#include "core/Step.h"
#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace Engine

namespace Glimmora {

class DragInput_UI;
namespace Kestrova::Utility {
class Tweener;
}

class RemovingCloth : public Step {
public:
    // Scene settings.
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;  // the dress's renderer, taken at step start
    int blendShapeIndex = 0;                       // the cut; a PickBlendShapeForCutting on the dress overrides it
    Engine::Ref<Engine::GameObject> dressCut;      // the dirty dress, taken from the step loader at step start
    Engine::Ref<Kestrova::Utility::Tweener> scissionTweener;  // carries the scissors away at the end
    Engine::Ref<Engine::Transform> scissorDestination;
    Engine::Ref<Engine::Transform> dressCutDestination;  // where the dress's own tweener carries it at the end
    Engine::Ref<Engine::Transform> scissor;
    Engine::Ref<Engine::Transform> scissorPosA;  // the path's start (progress 0)
    Engine::Ref<Engine::Transform> scissorPosB;  // the path's end
    Engine::AnimationCurve scissorPathFalloff = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Smoother3D scissorPositionSmoother{0.25f};
    Engine::Ref<Engine::GameObject> scissorCutUI;
    Engine::Ref<Engine::GameObject> dotLines;
    Engine::Ref<Engine::GameObject> tutorialSwipe;
    Engine::Ref<DragInput_UI> input;  // the drag area; its y is the latest vertical drag
    float speed = 2.0f;               // progress per second at a drag value of 1
    Engine::Ref<Engine::GameObject> EmojiTriggerPoints;

    // Run-time state.
    float progress = 0.0f;  // kept across starts: a second start goes on where the first stopped
    bool hasEnded = false;

    void Update() override;
    void LateUpdate() override;
    void OnStepStart() override;
    void OnStepEnd() override;

private:
    void Finish();
    Engine::Routine EndSequence();

    bool finishing = false;  // the finish ran in this play; it runs once
};

}  // namespace Glimmora
