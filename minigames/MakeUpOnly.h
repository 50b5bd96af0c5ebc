#pragma once
// The base of the single make-up steps that paint (eye shadow, eyelashes, eyebrows, lip paint): the player picks
// an item, rubs it onto a close-up part of the head with a finger-following tool, and once the covered share of
// the step's layer reaches the goal the make-up is completed with the item's whole texture, a sparkle plays and
// the level moves on. The four kinds differ in data (slots, placements, goal) and a few hooks.
#include "core/DataEnums.h"
#include "core/Step.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "minigames/MakeUpPainting.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
class PaintChangeCounter;
class PaintableTexture;
class Sprite;
class Texture2D;
namespace UI {
class Button;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

class MakeUpOnly : public Step {
public:
    /// What tells the kinds apart.
    struct Kind {
        DataEnums::CustomizeTypes customizeType = DataEnums::CustomizeTypes::EyeLash;
        DataEnums::ClientOrderType orderType = DataEnums::ClientOrderType::EyeLash;
        int partLayerSlot = 3;          // the step's layer on the part head
        int fullHeadSlot = 4;           // the full head's material that shows the chosen item
        const char* videoPlacement = "EyeLash";
        const char* resetLocation = "ResetEyelash";  // interstitial of the undo; empty: none
        const char* postLocation = "PostEyelash";    // interstitial of the step's end; empty: none
        bool restartsDollAnimation = true;           // the end restarts the doll's animation controller
    };

    MakeUpOnly();

    float goalAmount = 0.5f;    // covered share (the counter's ratio, 0..1) that completes the make-up
    float quickFinish = 1.0f;   // fill-bar value that completes it too
    float waitTime = 1.5f;      // seconds between completion and the end of the step
    Engine::Ref<Engine::GameObject> tool;                  // finger-following tool; its brush is child 1
    Engine::Ref<Engine::GameObject> paintableDollHead;     // the whole head, hidden while the step paints
    Engine::Ref<Engine::GameObject> paintPartOfHead;       // the close-up head carrying the step's layer
    std::vector<Engine::Ref<Engine::GameObject>> otherPartsOfHead;  // shown with the part head
    Engine::Ref<Engine::GameObject> copyTool;              // a second brush given the same texture; may be unset
    Engine::Ref<Engine::GameObject> headRig;               // carries the RotateHead components
    Engine::Ref<Engine::PaintChangeCounter> changeCounter;
    Engine::Ref<Engine::GameObject> sparkle;
    Engine::Ref<Engine::GameObject> EmojiTriggerPoints;
    Engine::Ref<Engine::GameObject> fillParent;
    Engine::Ref<Engine::UI::Image> fillBar;
    Engine::Ref<Engine::GameObject> optionSelector;        // the item group, shown while no item is taken up
    Engine::Ref<Engine::GameObject> undoButton;
    Engine::Ref<Engine::GameObject> finishButton;          // hidden once pressed and at completion
    Engine::Ref<Engine::GameObject> customizeUI;           // PopulateGroupUI and ConvertToRV of the item group
    Engine::Ref<Engine::GameObject> outline;               // guide outline while painting; may be unset
    Engine::Ref<Engine::GameObject> goalParent;
    Engine::Ref<Engine::UI::Image> goalSprite;
    Engine::Ref<Engine::GameObject> checkmark;
    std::vector<Engine::Ref<Engine::Texture2D>> itemList;  // make-up pictures by item position
    std::vector<Engine::Ref<Engine::PaintableTexture>> paintLayers;  // every layer of the part head
    Engine::Ref<Engine::PaintableTexture> layer;                     // the step's layer

    bool coroutineRunning = false;  // a manual finish is waiting
    int32_t currentTexIndex = 0;
    bool initialClear = false;      // coverage is being measured
    bool isGoal = false;            // the level's client ordered this kind
    bool completed = false;         // the make-up was completed or finished by hand: the step ends once

    const Kind& GetKind() const { return kind; }
    int32_t CurrentTexIndex() const { return currentTexIndex; }
    const std::vector<Engine::Ref<Engine::Texture2D>>& ItemList() const { return itemList; }
    /// The goal in use now.
    virtual float Goal() const { return goalAmount; }

    void OnStepStart() override;
    void OnStepEnd() override;
    /// Coverage measurement.
    void FixedUpdate() override;

    /// Choosing item `index` (bound to the item group's selection).
    void SelectItem(int32_t index);
    /// True takes the tool up; false puts it away and wipes the layer (the undo control).
    void OptionSelected(bool selected);
    void OptionSelectedHandler(bool selected);
    /// Clears the layer.
    void ClearFunc();
    /// Completion: the whole texture shows and the step ends after `waitTime`. Also the finish control's action.
    void Finish();
    /// The end of the step after completion.
    void FinishStep();
    /// A manual finish with no completion texture.
    Engine::Routine FinishCoroutine();
    /// The textures the level's doll starts with.
    void SetStartTex(Engine::Texture2D* tex);
    void TurnOnHeadRotation();
    void SetPaintLayer(Engine::PaintableTexture* tex);
    void PaintOn();
    void PaintOff();
    bool CheckIfCurrentMatches(int32_t texIndex) const { return texIndex == currentTexIndex; }
    bool CheckForRV(int32_t index) const;

    /// The current fill-bar value: the ratio over the goal, full with a goal of 0.
    float FillFor(float ratio) const;

protected:
    explicit MakeUpOnly(const Kind& stepKind) : kind(stepKind) {}
    Kind kind;

    /// Hooks where the kinds differ.
    virtual void StartLayers();
    virtual Engine::Routine StartMeasurement();
    virtual Engine::Routine DelayActivation();
    virtual void AfterChoice(int32_t index);
    virtual void BeforeCompletion() {}
    virtual void AfterCompletionTexture() {}
    virtual void Wipe() { ClearFunc(); }
    virtual bool HasHeadTurn() const { return true; }
    virtual bool HasControllerHandling() const { return true; }
    virtual float ManualFinishWaitSeconds() const { return 1.5f; }
    virtual bool ManualFinishRealTime() const { return false; }

    /// The tool jumps back to its start.
    void SnapTool();
    Engine::Animator* OwnController() const;
    void SelectRule();
    const std::vector<int>* VideoList() const;
    void UpdateCheckmark();
    void ShowEditing(bool painting);
    Engine::Routine ClearFuncCoroutine();
    Engine::Routine WaitAndFinishStep();
};

}  // namespace Glimmora
