#pragma once
// The eyeball step: the player picks an eyeball and drops it into each eye socket; once both eyes hold one, a
// sparkle plays and the level moves on.
#include "core/Step.h"
#include "doll/EyeballReceiver.h"
#include "engine/Object.h"

#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
class Texture2D;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Glimmora {

class Eyeball;
class RotateHead;

class EyeBallOnly : public Step, public EyeballReceiver {
public:
    EyeBallOnly();

    float waitTime = 1.5f;
    Engine::Ref<Engine::GameObject> eyeball;  // carries the Eyeball component
    Engine::Ref<Engine::GameObject> SparkleEyeBall;
    Engine::Ref<Engine::GameObject> headRig;
    Engine::Ref<Engine::GameObject> EmojiTriggerPoints;
    Engine::Ref<Engine::GameObject> selections;  // the eyeball item list
    Engine::Ref<Engine::GameObject> FinishEyeBallButton;
    Engine::Ref<Engine::GameObject> customizeUI;
    Engine::Ref<Engine::GameObject> goalParent;
    Engine::Ref<Engine::UI::Image> goalSprite;
    Engine::Ref<Engine::GameObject> checkmark;
    std::vector<Engine::Ref<Engine::Texture2D>> eyeBallList;
    Engine::Ref<Eyeball> eyeballScript;
    bool stop = false;
    int32_t currentEyeBallIndex = 0;
    int32_t rightEyeBallIndex = -1;
    int32_t leftEyeBallIndex = -1;
    Engine::Ref<RotateHead> headRotateScript;

    const std::vector<Engine::Ref<Engine::Texture2D>>& EyeBallList() const { return eyeBallList; }
    int32_t CurrentEyeBallIndex() const { return currentEyeBallIndex; }

    void OnStepStart() override;
    void OnStepEnd() override;
    void Update() override;

    void SelectEyeBall(int32_t eyeBallIndex);
    /// An eyeball dropped into the right (true) or left socket.
    void RegisterIndexForEyeBall(bool right) override;
    void FinishEyeBall();
    void GoNextStep();
    void TurnOnHeadRotation();
    bool CheckForRV(int32_t index) const;
    bool CheckIfCurrentMatches(int32_t texIndex) const {
        return texIndex == rightEyeBallIndex || texIndex == leftEyeBallIndex;
    }
};

}  // namespace Glimmora
