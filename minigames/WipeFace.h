#pragma once
// Wiping the messy face clean: the wiping tool flies in and then follows the finger, painting the face clean;
// the change counter (against the messy picture) gives the progress. Near the end a Next button finishes at
// once; at full progress (or the quick-finish share) the tool flies out and the level moves on through an
// interstitial, the face left clean.
#include "core/Step.h"
#include "engine/Object.h"

#include <vector>

namespace Engine {
class Animator;
class GameObject;
class PaintChangeCounter;
class PaintStroke;
class ParticleSystem;
class Transform;
namespace UI {
class Button;
}
}  // namespace Engine

namespace Glimmora {

class Bubble;
class MoveRaycaster;
class RotateHead;
namespace Kestrova::Utility {
class Tweener;
}

class WipeFace : public Step {
public:
    // Scene settings.
    float quickFinishPercent = 1.0f;  // progress at which the step finishes by itself
    Engine::Ref<Engine::Animator> TutorialAnim;
    Engine::Ref<Engine::PaintStroke> undoRef;  // one stroke over the whole face, fired at the end
    Engine::Ref<RotateHead> headRotationScript;  // turns the head by drags
    Engine::Ref<Engine::UI::Button> nextButton;
    Engine::Ref<MoveRaycaster> raycastScript;  // the tool under the finger
    Engine::Ref<Engine::GameObject> bubblesParent;
    Engine::Ref<Engine::GameObject> EmojiTriggerPoints;
    Engine::Ref<Kestrova::Utility::Tweener> toolTween;
    Engine::Ref<Engine::Transform> startPos;  // where the tool flies in to
    Engine::Ref<Engine::Transform> endPos;    // and out to
    Engine::Ref<Engine::GameObject> tool;
    Engine::Ref<Engine::GameObject> normalHead;     // optional
    Engine::Ref<Engine::GameObject> paintableHead;  // optional
    Engine::Ref<Engine::PaintChangeCounter> changeCounter;  // the face against its messy picture
    float endingValue = 1.0f;  // the counter's share that counts as fully clean
    Engine::Ref<Engine::ParticleSystem> endFX;  // optional
    float endFXDuration = 2.0f;

    // Run-time state.
    float progress = 0.0f;
    bool isDone = false;
    std::vector<Engine::Ref<Bubble>> bubbleArray;

    void Update() override;
    void OnStepStart() override;
    void OnStepEnd() override;

    /// The Next button: finishes at once (usable once).
    void NextButtonPress();
    /// Shows the tool a second from now.
    void ShowTool();
    void TurnOnHeadRotateScript();
    /// Asks for the next step.
    void NextStep();

private:
    void CheckProgress();
    void CleanBubbles();
    void Closing(bool fromProgress);
    void ActivateTool();
};

}  // namespace Glimmora
