#pragma once
// One colouring step of the hair dye: the player picks a dye colour from the palette and paints it onto one part
// of the hair (left, right, top, bottom or all of it) with the brush, which paints once its fill gauge is full;
// the finish button ends the step. Its grade is the share of its part that the dye covers.
#include "core/Step.h"
#include "engine/Math.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "minigames/HairColorCheck.h"
#include "minigames/HairDyeInfo.h"

#include <string>
#include <vector>

namespace Engine {
class Cloth;
class Material;
class PaintChangeCounter;
class PaintSphere;
class ParticleSystem;
class Transform;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Glimmora {

class MoveRaycaster;
class SelectColorStyle;
class WaitForFill;
namespace Kestrova::Utility {
class Tweener;
}

class ColorHair : public Step, public HairColorCheck {
public:
    std::vector<Engine::Ref<Engine::Material>> colorMatList;  // the dye colours: each material's "_BaseColor"
    std::string outlineName;  // this step's outline under the style step's outline canvas
    DyeClamps::HairPart hairPartForThisStep = DyeClamps::HairPart::All;
    Engine::Ref<SelectColorStyle> selectScript;
    Engine::Ref<MoveRaycaster> raycasterScript;  // the brush's drag tool
    Engine::Ref<Engine::PaintSphere> paintTool;  // paints the current colour where the brush touches the hair
    Engine::Ref<Engine::GameObject> brushTip;    // tinted with the current colour
    Engine::Ref<Engine::Transform> orientationRef;  // the hair's orientation pivot, reset after the last step
    Engine::Ref<Engine::ParticleSystem> sparkleFX;
    Engine::Ref<Engine::ParticleSystem> splashFX;  // tinted with the colour
    Engine::Ref<Engine::GameObject> EmojiTriggerPoints;
    Engine::Ref<WaitForFill> waitForFillScript;  // the brush's fill gauge
    Engine::Ref<Kestrova::Utility::Tweener> customLight;  // off at start, on from the finish button
    Engine::Ref<HairDyeInfo> colorInfo;
    int infoIndex = 0;
    Engine::Ref<Engine::GameObject> parentUI;  // the palette (its PopulateGroupUI and ConvertToRV)
    Engine::Ref<Engine::GameObject> goalParent;
    Engine::Ref<Engine::UI::Image> goalSprite;
    Engine::Ref<Engine::GameObject> checkmark;
    Engine::Color currentColor = Engine::Color::White();
    Engine::Ref<Engine::GameObject> currentOutline;
    bool isHairColoring = false;  // the next step is another colouring step
    Engine::Ref<Engine::Cloth> clothComponent;  // the hair's cloth, held still while colouring
    int currentColorIndex = 0;
    Engine::Ref<Engine::PaintChangeCounter> coverage;  // counts the dyed share of this step's part

    void Start() override;
    void OnStepStart() override;
    void OnStepEnd() override;

    /// The palette's handler: a locked colour is offered by video or bought first.
    void SelectPaint(int colorIndex);
    /// The finish button.
    void FinishColoringButton();
    void FindInfoIndex();
    void ChangeClampsOfRaycaster();
    void CheckGoalAtStart();
    /// Registers the colour painted with the style step; the fill gauge calls it each time it becomes full.
    void CheckColor() override;
    bool CheckForRV(int colorIndex) const;
    void ShowRV(int colorIndex);
    void PlayHairDyeAudio();
    void StopHairDyeAudio();
    void StopAndRemoveHairDyeAudio();
    void NextColorStep();
    void GoToNextStep();
    void OnStepEndHandler();
    /// Hides every shown child of this step's outline.
    void CheckTurnOffAllOutlines();

    /// The share of this step's part that the dye covers, 0 to 1.
    float Coverage() const;

private:
    void SubscribeGauge(bool subscribe);
    Engine::GameObject* HairModel() const;
};

}  // namespace Glimmora
