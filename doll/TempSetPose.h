#pragma once
// A posing screen: pose buttons switch the doll's pose by trigger name, with a pointing-hand hint until the first
// choice and an arrow hint that fades once the player drags the doll round.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Glimmora {

class DragInput_UI;

class TempSetPose : public Engine::Component {
public:
    std::vector<std::string> poseAnims;  // one trigger per pose; entry 0 is shown first
    Engine::Ref<Engine::Animator> charAnim;
    Engine::Ref<Engine::GameObject> parentObj;
    Engine::Ref<Engine::GameObject> Tutorial;  // the hand hint, with its own controller
    bool firstClick = false;
    Engine::Ref<Glimmora::DragInput_UI> DragInput_UI;
    Engine::Ref<Engine::Animator> arrorw;  // the arrow hint's controller
    bool rotated = false;
    Engine::RoutineHandle routineCall;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// A pose button: shows pose `poseIndex` (0 .. poseAnims.size() - 1); the first choice hides the hand.
    void SetTempPose(int poseIndex);
    /// Waits a second, then shows the arrow.
    Engine::Routine DelayShowArrow();
    /// Waits a second, then hides the arrow and forgets routineCall.
    Engine::Routine DelayTurnOffArrow();
    /// Stops the arrow sequence in routineCall and hides the arrow.
    void TurnOffArrow();
    /// Fades the hand hint out.
    void TurnOffHand();

private:
    Engine::Routine ShowHandLater();
    void ShowArrow(bool shown);
};

}  // namespace Glimmora
