#pragma once
// Turns the current level template into the level's playing order: the intro, each repair and clean-up stage's
// steps, the customization steps and the closing steps, each placed at its position among the steps manager's
// children with its skip mark cleared. It also picks the dirty, messy and hair models the level uses, marks the
// stages that award a key, shows the objects of bonus, revenge, challenge and fantasy levels and dresses the doll.
// Steps it does not place keep their skip mark; the steps manager removes them.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TextureAsset.h"

#include <optional>
#include <vector>

namespace Engine {
class PaintableTexture;
class PaintStroke;
}  // namespace Engine

namespace Glimmora {

class Step;
class Intro;
class DollBox;
class AuctionStep;
class NarrativeStep;
class CustomizeHair;
class CustomizeTop;
class CustomizeShoe;
class CustomizeJewelry;
class QuickSetSkinTone;
class LevelTemplate;
class SelectColorStyle;
class CombHair;

/// The single-object make-up stages and the finishing make-up step.
struct MakeUpSteps {
    Engine::Ref<Engine::GameObject> fakeEyelashOnlyEntreeStep;
    Engine::Ref<Engine::GameObject> eyeShadowOnlyEntreeStep;
    Engine::Ref<Engine::GameObject> eyeLashOnlyEntreeStep;
    Engine::Ref<Engine::GameObject> eyeBrowOnlyEntreeStep;
    Engine::Ref<Engine::GameObject> eyeBallOnlyEntreeStep;
    Engine::Ref<Engine::GameObject> lipPaintOnlyEntreeStep;
    Engine::Ref<Engine::GameObject> finishMakeUpEntreeStep;
};

class StepLoader : public Engine::Component {
public:
    using StepObjects = std::vector<Engine::Ref<Engine::GameObject>>;
    using Textures = std::vector<Engine::Ref<Engine::TextureAsset>>;

    StepObjects allStepsToTurnOff;  // every optional step object; all are marked skipStep before placing
    Engine::Ref<Intro> introStep;
    Engine::Ref<DollBox> dollBoxStep;
    Engine::Ref<Step> mainSelectionStep;
    Engine::Ref<Step> outroStep;
    Engine::Ref<Step> newPosingStep;
    // The step objects of each stage kind, in playing order.
    StepObjects messyHairEntreeSteps;
    StepObjects messyFaceEntreeSteps;
    StepObjects dirtyBodyEntreeSteps;
    StepObjects dirtyDressEntreeSteps;
    StepObjects fixHeadEntreeSteps;
    StepObjects fixRightArmEntreeSteps;
    StepObjects fixLeftArmEntreeSteps;
    StepObjects fixRightLegEntreeSteps;
    StepObjects fixLeftLegEntreeSteps;
    StepObjects fixRightUpperArmEntreeSteps;
    StepObjects fixRightForeArmEntreeSteps;
    StepObjects fixLeftUpperArmEntreeSteps;
    StepObjects fixLeftForeArmEntreeSteps;
    StepObjects fixRightUpperLegEntreeSteps;
    StepObjects fixRightLowerLegEntreeSteps;
    StepObjects fixLeftUpperLegEntreeSteps;
    StepObjects fixLeftLowerLegEntreeSteps;
    StepObjects bodyPaintEntreeSteps;
    StepObjects combHairEntreeSteps;
    StepObjects makeupEntreeSteps;
    StepObjects hairDyeEntreeSteps;
    MakeUpSteps makeUpSteps;
    Engine::Ref<AuctionStep> auctionStep;
    Engine::Ref<NarrativeStep> narrativeStep;
    Engine::Ref<CustomizeHair> customizeHair;
    Engine::Ref<CustomizeTop> customizeTop;
    Engine::Ref<CustomizeShoe> customizeShoe;
    Engine::Ref<CustomizeJewelry> customizeJewelry;
    StepObjects messyHairModels;   // by the template's messyHairIndex
    Textures messyFaceTextures;    // by messyFaceIndex
    Textures dirtyBodyModels;      // by dirtyBodyIndex
    StepObjects dirtyDressModels;  // by dirtyDressIndex
    StepObjects combHairModels;    // bounds SetNewHairCombModel (the models are the comb step's)
    StepObjects hairDyeModels;     // by hairDyeModelIndex
    Engine::Ref<Engine::PaintableTexture> paintableHead;  // the doll head's paintable face texture
    Engine::Ref<Engine::PaintStroke> undoRef;             // repaints the head once its texture changed
    Engine::Ref<Engine::TextureAsset> cleanBodyTexture;
    StepObjects bonusLevelObject;
    StepObjects revengeLevelObject;
    StepObjects challengeLevelObject;
    StepObjects fantasyLevelObject;
    Engine::Ref<Engine::GameObject> normalLevelObject;
    Engine::Ref<QuickSetSkinTone> quickSetDoll;
    Engine::Ref<LevelTemplate> levelData;  // taken from the data container when loading begins
    Engine::Ref<Engine::GameObject> messyHairCurrent;
    Engine::Ref<Engine::TextureAsset> messyFaceCurrent;
    Engine::Ref<Engine::TextureAsset> dirtyBodyCurrent;
    Engine::Ref<Engine::GameObject> dirtyDressCurrent;
    bool placeFinishMakeup = false;  // place the finishing make-up once, before the first stage that uses it
    /// Raised when the level has been built and the doll dressed.
    static inline Engine::Event<> LevelLoaded;
    int stepCountTemp = 0;           // steps of the stage being placed
    int preCustomizeStepCount = 0;   // where the next placed step goes

    Intro* IntroStep() const;
    Engine::GameObject* CurrentMessyHair() const { return messyHairCurrent.Get(); }
    Engine::TextureAsset* CurrentMessyFace() const { return messyFaceCurrent.Get(); }
    Engine::TextureAsset* CurrentDirtyBody() const { return dirtyBodyCurrent.Get(); }
    Engine::GameObject* CurrentDirtyDress() const { return dirtyDressCurrent.Get(); }
    CustomizeHair* CustomizeHairScript() const;
    CustomizeTop* CustomizeTopScript() const;
    CustomizeShoe* CustomizeShoeScript() const;
    CustomizeJewelry* CustomizeJewelryScript() const;
    /// The step on the matching object of `makeUpSteps`, or null.
    Step* EyeShadowScript() const;
    Step* EyeLashScript() const;
    Step* EyeBrowScript() const;
    Step* EyeBallScript() const;
    Step* LipPaintScript() const;
    Step* FakeEyelashScript() const;
    /// The step of the first object of the hair-dye, body-paint and comb stages, or null.
    SelectColorStyle* SelectColorStyleScript() const;
    Step* BodyPaintScript() const;
    CombHair* CombHairScript() const;
    DollBox* DollBoxScript() const;
    AuctionStep* AuctionScript() const;

    void Awake() override;
    void OnDestroy() override;

    /// Builds the level; the steps manager's start awaits it.
    Engine::Routine OnLevelLoad();
    /// Places a single-object stage.
    void WrapEntreeStep(Engine::GameObject* stepObject, int entreeIndex, int& entreeStepFragmentAdded);
    /// Places a stage of several steps; the key step is `keyStepIndex` (the last when none is given).
    void WrapEntreeStep(const StepObjects& stepObjects, int entreeIndex, int& entreeStepFragmentAdded,
                        std::optional<int> keyStepIndex = std::nullopt, bool checkForHairColor = false);
    /// Places the finishing make-up step, at most once per level.
    void WrapFinishMakeupEntreeStep(int& entreeStepFragmentAdded);
    /// Places a customize step at `siblingIndex`.
    void WrapCustomizeStep(Step* step, int siblingIndex);
    /// Gives `step` its stage and decides whether it awards the stage's key.
    void CheckOnKey(int i, Engine::GameObject* step);

    // Client variations; an index outside the list keeps the level's own variant.
    void SetNewDirtyDress(int modelIndex);
    void SetNewMessyHair(int modelIndex);
    void SetNewHairCombModel(int modelIndex);
    void SetUnderwearColor(Engine::Color newColor);

    /// Puts the comb step's model `modelIndex` on the doll.
    void SetupHairCombModel(int modelIndex);
    /// Shows the objects of the fantasy or the normal variant (the game manager's fantasy switch).
    void ToggleFantasyMode(bool isOn);

private:
    /// Places `step` at `preCustomizeStepCount` and clears its skip mark.
    void PlaceNext(Step* step);
};

}  // namespace Glimmora
