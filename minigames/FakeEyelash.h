#pragma once
// The fake-eyelash step: the player picks a pair, which flies onto the doll, and fits it part by part by
// dragging the finger to the right: the drag fills a slider that bends the part's blend shapes to the fitted
// shape. A full slider ends the part with an effect; after the last part the level moves on.
#include "core/Resizers.h"
#include "core/Step.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
class ParticleSystem;
class Transform;
namespace UI {
class Image;
class Slider;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

class FakeEyelashInfo;
namespace Kestrova::Utility {
class Tweener;
}

class FakeEyelash : public Step {
public:
    FakeEyelash();

    float dragSpeed = 1.0f;         // slider units per second while the finger moves right
    float endWaitTime = 0.5f;       // pause after each part, and again before the step ends
    float quickFinishValue = 0.9f;  // the slider jumps to full from here
    Engine::Ref<Engine::GameObject> customizeUI;
    Engine::Ref<Engine::GameObject> tutorialParent;       // may be unset
    Engine::Ref<Engine::GameObject> selectionListParent;  // may be unset
    Engine::Ref<Engine::GameObject> goalParent;
    Engine::Ref<Engine::UI::Image> goalSprite;
    Engine::Ref<Engine::GameObject> checkmark;
    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<Engine::ParticleSystem> heartExplosionFX;
    Engine::Ref<Engine::Transform> midPoint;
    Engine::Ref<Engine::Transform> endPoint;
    Engine::Ref<Engine::GameObject> EmojiTriggerPoints, EmojiTriggerCollider;
    std::vector<Engine::Ref<Engine::GameObject>> fakeEyelashesModelList;  // hidden models by item position
    Engine::Ref<Engine::Transform> eyelashInSetupPosition;
    bool isActivated = false;
    Engine::Ref<FakeEyelashInfo> fakeEyelashInfo;
    int32_t currentPartIndex = 0;
    Engine::Vector3 lastMousePos{0.0f};
    Engine::Vector3 delta{0.0f};
    bool inputDetected = false;
    Engine::Vector3 distance{0.0f};
    bool allowNext = false;
    int32_t currentEyelashIndex = 0;
    Resizers current;
    Engine::Ref<Engine::GameObject> currentFakeEyelashModel;
    Engine::Ref<Kestrova::Utility::Tweener> currentEyelashTweener;

    int32_t CurrentEyelashIndex() const { return currentEyelashIndex; }
    /// Parts fitted so far, for the step's progress.
    int32_t PartCount() const;

    void OnStepStart() override;
    void OnStepEnd() override;
    void Update() override;

    void SelectFakeEyelash(int32_t fakeEyelashIndex);
    bool CheckForRV(int32_t index) const;
    void ShowRV(int32_t index);
    bool CheckIfCurrentMatches(int32_t texIndex) const { return texIndex == currentEyelashIndex; }
    void NextStep();

private:
    Engine::Routine GoNextPart();
    void IncreasePartIndex();
    void FindDistanceBetweenPoints();
    void ApplyBlendShapes();
    float SliderValue() const;
    void SetSlider(float value);
    bool finishing = false;  // the last part is done: the step ends once
};

}  // namespace Glimmora
