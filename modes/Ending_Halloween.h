#pragma once
// A Halloween ending: the player drags to play the girl's animation forward, the boy runs away, and a fail screen
// closes the level.
#include "core/Step.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>

namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

namespace Glimmora {

namespace Kestrova::Utility {
class Tweener;
}

class Ending_Halloween : public Step {
public:
    enum class EndingHalloweenType : int32_t { anabelle = 0, sadako = 1 };

    EndingHalloweenType endType = EndingHalloweenType::anabelle;
    float progressSpeed = 1.0f;  // slider value per second of dragging
    Engine::Ref<Engine::Transform> anabelleTargetPos;
    Engine::Ref<Engine::Transform> sadakoTargetPos;
    Engine::Ref<Engine::Transform> anabelleGameplayCameraPos;
    Engine::Ref<Engine::Transform> sadakoGameplayCameraPos;
    Engine::Ref<Engine::Transform> cameraFinalPos;
    Engine::Ref<Kestrova::Utility::Tweener> character;  // the walking character
    Engine::Ref<Engine::GameObject> failUI;
    Engine::Ref<Engine::Animator> boyAnim;
    Engine::Ref<Engine::Animator> girlAnim;
    Engine::Ref<Kestrova::Utility::Tweener> cameraTweener;

    bool playTime = false;  // the player may drag
    Engine::Vector3 lastMousePos{0.0f, 0.0f, 0.0f};
    bool dragged = false;

    void OnStepStart() override;
    /// While playing, a moving drag advances the slider and the girl's animation.
    void Update() override;

    Engine::Routine StartRoutine();
    Engine::Routine DoneRoutine();

private:
    bool sadako() const { return endType == EndingHalloweenType::sadako; }
};

}  // namespace Glimmora
