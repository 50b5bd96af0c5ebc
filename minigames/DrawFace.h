#pragma once
// Face drawing: the player picks one of the face designs, confirms, and draws it onto the doll's face with the
// tool. The design also decides the level's ending: the correct one keeps the normal ending, any other plays the
// horror ending. The step never ends by itself; a control of the scene ends it.
#include "core/Step.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
class PaintChangeCounter;
class PaintSphere;
class Texture2D;
}  // namespace Engine

namespace Glimmora {

class Ending_Halloween;

class DrawFace : public Step {
public:
    std::vector<Engine::Ref<Engine::Texture2D>> makeups;  // the face designs, in the head's texture layout
    Engine::Ref<Engine::PaintSphere> painterTool;
    Engine::Ref<Engine::GameObject> confirmUIButton;
    Engine::Ref<Engine::GameObject> groupSelectorUI;
    Engine::Ref<Engine::PaintChangeCounter> changeCounter;
    Engine::Ref<Engine::GameObject> tool;  // may be unset
    Engine::Ref<Step> normalGameplayEnding;
    Engine::Ref<Step> halloweenEnding;
    Engine::Ref<Ending_Halloween> endHalloweenScript;
    int32_t currentIndex = 0;
    int32_t correctIndex = 2;

    void OnStepStart() override;
    void OnStepEnd() override;

    /// Out of range logs and changes nothing.
    void ChangeMakeup(int32_t index);
    /// Shows the tool a second later.
    void ShowTool();
    void ActivateTool();
    /// Hides the design list and the confirm control, shows the tool and fixes the ending.
    void OnConfirm();
    /// Keeps one ending and removes the other from the level; does nothing until both endings are set.
    void CheckIfHorror();

private:
    Engine::Routine ChooseEnding();
};

}  // namespace Glimmora
