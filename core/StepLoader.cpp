/*
 * Builds a level in one coroutine, OnLevelLoad, which first marks the optional steps as skipped
 * and then clears that mark on those the template asks for. The intro and the stages go through
 * PlaceNext, whose counter preCustomizeStepCount gives consecutive positions; the customize and
 * closing steps are then placed at positions computed from its final value. Stage numbers are
 * 1-based because 0 stands for the intro. LevelLoaded is raised last, after the doll is dressed.
 * The SetNew methods and ToggleFantasyMode change what is shown without moving steps.
 */
#include "core/StepLoader.h"

#include "core/DataContainer.h"
#include "core/DataEnums.h"
#include "core/GameManager.h"
#include "core/Intro.h"
#include "core/LevelTemplate.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "core/TurnOff.h"
#include "doll/BodyTextureHandler.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeTop.h"
#include "doll/QuickSetSkinTone.h"
#include "doll/SetBodyPart.h"
#include "doll/SetClothes.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintStroke.h"
#include "engine/PaintableTexture.h"
#include "engine/PlayerPrefs.h"
#include "engine/Renderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "minigames/CombHair.h"
#include "minigames/DollBox.h"
#include "minigames/OverlayController.h"
#include "minigames/SelectColorStyle.h"
#include "modes/AuctionStep.h"
#include "modes/NarrativeStep.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Glimmora {

namespace {

using EntreeTypes = DataEnums::EntreeTypes;
using CustomizeTypes = DataEnums::CustomizeTypes;

/// The entry at `index`, or null with a warning naming the template's list when the index is outside it.
template <class T>
T* ModelAt(const std::vector<Engine::Ref<T>>& list, int index, const char* listName) {
    // An entry inside the range may still hold an empty reference; that comes back as null without
    // a warning, so callers have to accept null in both cases.
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)].Get();
    Engine::Log::Warning(fmt::format("StepLoader: {} has no entry {}", listName, index));
    return nullptr;
}

void Activate(Engine::GameObject* object, bool active = true) {
    // Accepting null lets the result of ModelAt or an unset reference be passed straight in.
    if (object) object->SetActive(active);
}

void ActivateAll(const StepLoader::StepObjects& objects, bool active = true) {
    for (const auto& ref : objects) Activate(ref.Get(), active);
}

Step* StepOf(const Engine::Ref<Engine::GameObject>& object) {
    auto* o = object.Get();
    return o ? o->GetComponent<Step>() : nullptr;
}

}  // namespace

Intro* StepLoader::IntroStep() const { return introStep.Get(); }
CustomizeHair* StepLoader::CustomizeHairScript() const { return customizeHair.Get(); }
CustomizeTop* StepLoader::CustomizeTopScript() const { return customizeTop.Get(); }
CustomizeShoe* StepLoader::CustomizeShoeScript() const { return customizeShoe.Get(); }
CustomizeJewelry* StepLoader::CustomizeJewelryScript() const { return customizeJewelry.Get(); }
// These getters look the component up on each call, so they follow whatever object makeUpSteps
// refers to at that moment.
Step* StepLoader::EyeShadowScript() const { return StepOf(makeUpSteps.eyeShadowOnlyEntreeStep); }
Step* StepLoader::EyeLashScript() const { return StepOf(makeUpSteps.eyeLashOnlyEntreeStep); }
Step* StepLoader::EyeBrowScript() const { return StepOf(makeUpSteps.eyeBrowOnlyEntreeStep); }
Step* StepLoader::EyeBallScript() const { return StepOf(makeUpSteps.eyeBallOnlyEntreeStep); }
Step* StepLoader::LipPaintScript() const { return StepOf(makeUpSteps.lipPaintOnlyEntreeStep); }
Step* StepLoader::FakeEyelashScript() const { return StepOf(makeUpSteps.fakeEyelashOnlyEntreeStep); }

// Only the first object of the stage is examined; if the component sits on a later one, the result
// is null.
SelectColorStyle* StepLoader::SelectColorStyleScript() const {
    auto* first = hairDyeEntreeSteps.empty() ? nullptr : hairDyeEntreeSteps.front().Get();
    return first ? first->GetComponent<SelectColorStyle>() : nullptr;
}

Step* StepLoader::BodyPaintScript() const {
    return bodyPaintEntreeSteps.empty() ? nullptr : StepOf(bodyPaintEntreeSteps.front());
}

CombHair* StepLoader::CombHairScript() const {
    auto* first = combHairEntreeSteps.empty() ? nullptr : combHairEntreeSteps.front().Get();
    return first ? first->GetComponent<CombHair>() : nullptr;
}

DollBox* StepLoader::DollBoxScript() const { return dollBoxStep.Get(); }
AuctionStep* StepLoader::AuctionScript() const { return auctionStep.Get(); }

void StepLoader::Awake() {
    if (auto* gameManager = GameManager::instance.Get())
        gameManager->ToggleFantasyMode.Add(this, &StepLoader::ToggleFantasyMode);
}

void StepLoader::OnDestroy() {
    // The manager is looked up again instead of being remembered, because it may already be gone
    // when this component is destroyed.
    if (auto* gameManager = GameManager::instance.Get())
        gameManager->ToggleFantasyMode.Remove(this, &StepLoader::ToggleFantasyMode);
}

Engine::Routine StepLoader::OnLevelLoad() {
    auto* container = DataContainer::instance.Get();
    levelData = container ? container->_levelData : Engine::Ref<LevelTemplate>();
    auto* level = levelData.Get();
    // Thrown before any step is marked or moved, so a missing template leaves the steps as they
    // were.
    if (!level) throw std::runtime_error("StepLoader: no level template to build at " + GetName());
    if (auto* fader = TurnOff::instance.Get()) fader->TransitionToEndFade();

    // This has to run before the first placement: PlaceNext clears skipStep, and marking
    // afterwards would drop the steps just placed.
    for (const auto& object : allStepsToTurnOff)
        if (auto* step = StepOf(object)) step->skipStep = true;
    // The three flags are tested independently, so a level with two of them shows both sets of
    // objects.
    if (level->bonusLevel) ActivateAll(bonusLevelObject);
    if (level->isRevengeLevel) ActivateAll(revengeLevelObject);
    if (level->isChallengeLevel) ActivateAll(challengeLevelObject);

    auto* manager = Step::stepsManager();
    auto* gameManager = GameManager::instance.Get();
    const auto& models = level->entreeModelData;
    const int stageCount = static_cast<int>(level->entreeStepsAvailable.size());
    // Pass 0 is the intro and pass k is the stage at entreeStepsAvailable[k - 1], hence the
    // inclusive bound. A level with two stages makes three passes.
    for (int entreeIndex = 0; entreeIndex <= stageCount; ++entreeIndex) {
        if (entreeIndex == 0) {
            auto* intro = introStep.Get();
            if (gameManager && gameManager->skipIntroForFirstLevel) {
                // The request is used up here even when the current level isn't level 0; in that
                // case the intro is placed as usual.
                gameManager->skipIntroForFirstLevel = false;
                if (gameManager->currentLevelIndex == 0) {
                    // The skipped intro never reaches PlaceNext, so the counter stays at 0 and the
                    // first stage's first step takes position 0 instead of 1.
                    if (intro) intro->skipStep = true;
                    gameManager->StartLevel();
                    if (auto* fader = TurnOff::instance.Get()) fader->TransitionToEndFade();
                    continue;
                }
            }
            PlaceNext(intro);
            continue;
        }
        const EntreeTypes kind = level->entreeStepsAvailable[static_cast<size_t>(entreeIndex - 1)];
        int fragments = 0;
        // Called before a stage's own steps are wrapped, so the finishing make-up lands directly
        // ahead of them. Repair and make-up stages don't call it, which leaves the flag pending:
        // for EyeBrowOnly, FixHead, CombHair it is the comb stage that places the step.
        auto finishFirst = [&] {
            if (placeFinishMakeup) WrapFinishMakeupEntreeStep(fragments);
        };
        switch (kind) {
            case EntreeTypes::MessyHair:
                finishFirst();
                WrapEntreeStep(messyHairEntreeSteps, entreeIndex, fragments);
                messyHairCurrent = ModelAt(messyHairModels, models.messyHairIndex, "messyHairModels");
                Activate(messyHairCurrent.Get());
                break;
            case EntreeTypes::MessyFace: {
                finishFirst();
                WrapEntreeStep(messyFaceEntreeSteps, entreeIndex, fragments);
                messyFaceCurrent = ModelAt(messyFaceTextures, models.messyFaceIndex, "messyFaceTextures");
                if (auto* head = paintableHead.Get()) {
                    if (auto* overlay = head->GetComponent<OverlayController>()) overlay->TurnOnPaintMakeUp();
                    head->SetTexture(messyFaceCurrent.Get());
                    // The face layer is built switched off and has no picture until switched on: on, it makes
                    // one from the messy face and shows it, and keeps showing it once switched off again.
                    head->SetEnabled(true);
                    // The stroke is applied only after the new texture is set and the layer is
                    // enabled, and the counter then compares against that same messy face.
                    if (auto* stroke = undoRef.Get()) stroke->Apply();
                    if (auto* counter = head->GetComponent<Engine::PaintChangeCounter>())
                        counter->referenceTexture = messyFaceCurrent;
                }
                break;
            }
            case EntreeTypes::DirtyBody:
                finishFirst();
                // Key position 1 is the second object in the list. A list with a single object
                // therefore gives this stage no key step.
                WrapEntreeStep(dirtyBodyEntreeSteps, entreeIndex, fragments, 1);
                dirtyBodyCurrent = ModelAt(dirtyBodyModels, models.dirtyBodyIndex, "dirtyBodyModels");
                if (auto* body = GetComponent<BodyTextureHandler>()) body->SetDirty(dirtyBodyCurrent.Get());
                break;
            case EntreeTypes::DirtyDress:
                finishFirst();
                WrapEntreeStep(dirtyDressEntreeSteps, entreeIndex, fragments);
                dirtyDressCurrent = ModelAt(dirtyDressModels, models.dirtyDressIndex, "dirtyDressModels");
                Activate(dirtyDressCurrent.Get());
                break;
            case EntreeTypes::FixHead: WrapEntreeStep(fixHeadEntreeSteps, entreeIndex, fragments); break;
            case EntreeTypes::FixRightArm: WrapEntreeStep(fixRightArmEntreeSteps, entreeIndex, fragments); break;
            case EntreeTypes::FixLeftArm: WrapEntreeStep(fixLeftArmEntreeSteps, entreeIndex, fragments); break;
            case EntreeTypes::FixLeftLeg: WrapEntreeStep(fixLeftLegEntreeSteps, entreeIndex, fragments); break;
            case EntreeTypes::FixRightLeg: WrapEntreeStep(fixRightLegEntreeSteps, entreeIndex, fragments); break;
            case EntreeTypes::BodyPaint:
                finishFirst();
                WrapEntreeStep(bodyPaintEntreeSteps, entreeIndex, fragments);
                break;
            case EntreeTypes::HairDye:
                finishFirst();
                // No key position is given, so the last step is the key step. The final argument
                // lets the wrapping code hand the dye step its hair model, taken with the same
                // index as the model activated below.
                WrapEntreeStep(hairDyeEntreeSteps, entreeIndex, fragments, std::nullopt, true);
                Activate(ModelAt(hairDyeModels, models.hairDyeModelIndex, "hairDyeModels"));
                break;
            case EntreeTypes::NewMakeup: WrapEntreeStep(makeupEntreeSteps, entreeIndex, fragments); break;
            case EntreeTypes::CombHair:
                finishFirst();
                WrapEntreeStep(combHairEntreeSteps, entreeIndex, fragments);
                break;
            case EntreeTypes::EyeShadowOnly:
                WrapEntreeStep(makeUpSteps.eyeShadowOnlyEntreeStep.Get(), entreeIndex, fragments);
                break;
            case EntreeTypes::EyeLashOnly:
                WrapEntreeStep(makeUpSteps.eyeLashOnlyEntreeStep.Get(), entreeIndex, fragments);
                break;
            case EntreeTypes::EyeBrowOnly:
                WrapEntreeStep(makeUpSteps.eyeBrowOnlyEntreeStep.Get(), entreeIndex, fragments);
                break;
            case EntreeTypes::EyeBallOnly:
                WrapEntreeStep(makeUpSteps.eyeBallOnlyEntreeStep.Get(), entreeIndex, fragments);
                break;
            case EntreeTypes::LipPaintOnly:
                WrapEntreeStep(makeUpSteps.lipPaintOnlyEntreeStep.Get(), entreeIndex, fragments);
                break;
            case EntreeTypes::FakeEyelashOnly:
                WrapEntreeStep(makeUpSteps.fakeEyelashOnlyEntreeStep.Get(), entreeIndex, fragments);
                break;
            case EntreeTypes::FixRightUpperArm:
                WrapEntreeStep(fixRightUpperArmEntreeSteps, entreeIndex, fragments);
                break;
            case EntreeTypes::FixRightForeArm:
                WrapEntreeStep(fixRightForeArmEntreeSteps, entreeIndex, fragments);
                break;
            case EntreeTypes::FixLeftUpperArm:
                WrapEntreeStep(fixLeftUpperArmEntreeSteps, entreeIndex, fragments);
                break;
            case EntreeTypes::FixLeftForeArm:
                WrapEntreeStep(fixLeftForeArmEntreeSteps, entreeIndex, fragments);
                break;
            case EntreeTypes::FixRightUpperLeg:
                WrapEntreeStep(fixRightUpperLegEntreeSteps, entreeIndex, fragments);
                break;
            case EntreeTypes::FixRightLowerLeg:
                WrapEntreeStep(fixRightLowerLegEntreeSteps, entreeIndex, fragments);
                break;
            case EntreeTypes::FixLeftUpperLeg:
                WrapEntreeStep(fixLeftUpperLegEntreeSteps, entreeIndex, fragments);
                break;
            case EntreeTypes::FixLeftLowerLeg:
                WrapEntreeStep(fixLeftLowerLegEntreeSteps, entreeIndex, fragments);
                break;
            // An unlisted kind ends the load here, so LevelLoaded isn't raised for a partly built
            // level.
            default: throw std::invalid_argument("Switch entered Default at " + GetName());
        }
    }

    // The customization block, then main selection and the closing steps, placed after the stages.
    const int start = preCustomizeStepCount;
    const int n = static_cast<int>(level->customizeSteps.size());
    // Both ends are inclusive: start 5 with two customize steps gives 5 to 6. With no customize
    // steps the end is start - 1, an empty range.
    if (manager) {
        manager->customizeStepStartIndex = start;
        manager->customizeStepEndIndex = start + n - 1;
    }
    // Unlike PlaceNext, this leaves preCustomizeStepCount alone and takes the position from the
    // caller. The unskip argument is false for main selection, whose skip mark keeps whatever
    // value it had.
    auto placeAt = [manager](Step* step, int position, bool unskip) {
        if (!step || !manager) return;
        manager->Wrap(step).SetSiblingIndex(position);
        if (unskip) step->skipStep = false;
    };
    // The closing steps: posing, the doll box, the auction on a level that has one, then the ending (the outro),
    // so a sold doll's price is paid and shown there.
    int position = start + n;
    // The passes run through the n customize steps, main selection, posing, doll box, auction and
    // ending. With start 5 and n 2, the customize steps take 5 and 6, main selection 7, posing 8,
    // the doll box 9, the auction 10 and the ending 11.
    for (int j = 0; j <= n + 4; ++j) {
        if (j < n) {
            position = start + j;
            // Each customize step adds its own entry, and the entry holds the size of the whole
            // block: three customize steps append 3, 3, 3 after the entries of the stages.
            if (manager) manager->stepCountOfEactEntreeStep.push_back(n);
            Step* step = nullptr;
            switch (level->customizeSteps[static_cast<size_t>(j)]) {
                case CustomizeTypes::Hair: step = customizeHair.Get(); break;
                case CustomizeTypes::Top: step = customizeTop.Get(); break;
                case CustomizeTypes::Shoe: step = customizeShoe.Get(); break;
                case CustomizeTypes::Jewelry: step = customizeJewelry.Get(); break;
                default: throw std::invalid_argument("Switch entered Default at " + GetName());
            }
            WrapCustomizeStep(step, position);
        } else if (j == n) {
            position = start + n;
            placeAt(mainSelectionStep.Get(), position, false);
        } else if (j == n + 1) {
            // The break below leaves the for loop itself, so posing, the doll box, the auction and
            // the ending are not placed and keep their skip marks where they were marked above.
            if (level->hasNarrative) {
                placeAt(narrativeStep.Get(), ++position, true);
                break;  // a narrative level closes with its dialogue
            }
            placeAt(newPosingStep.Get(), ++position, true);
        } else if (j == n + 2) {
            placeAt(dollBoxStep.Get(), ++position, true);
        } else if (j == n + 3) {
            // The increment sits behind the condition, so without an auction the ending takes the
            // position right after the doll box and no gap appears.
            if (level->hasAuction) placeAt(auctionStep.Get(), ++position, true);
        } else {
            placeAt(outroStep.Get(), ++position, true);
        }
    }
    if (manager) manager->isSkipStepByStep = level->skipStepByStepCustomize;

    // Both dressing routines are awaited in turn, followed by one more frame, so that LevelLoaded
    // handlers run on a doll that is already dressed.
    if (auto* clothes = GetComponent<SetClothes>()) co_await clothes->SetClothesAtStart();
    if (auto* bodyParts = GetComponent<SetBodyPart>()) co_await bodyParts->SetBodyPartsAtStart();
    co_await Engine::NextFrame();
    LevelLoaded.Invoke();
}

void StepLoader::PlaceNext(Step* step) {
    auto* manager = Step::stepsManager();
    // Nothing is counted when the step or the manager is absent, which keeps the positions
    // consecutive across gaps in the template's lists.
    if (!step || !manager) return;
    manager->Wrap(step).SetSiblingIndex(preCustomizeStepCount);
    step->skipStep = false;
    ++preCustomizeStepCount;
}

// The only step of the stage is also its key step. When the object or its Step is absent, a count
// of 0 is still recorded, so the manager's list keeps one entry per stage and stays aligned with
// the stage order.
void StepLoader::WrapEntreeStep(Engine::GameObject* stepObject, int entreeIndex, int& entreeStepFragmentAdded) {
    stepCountTemp = 0;
    int fragments = 0;
    if (auto* step = stepObject ? stepObject->GetComponent<Step>() : nullptr) {
        PlaceNext(step);
        if (!step->skipIndicator) ++fragments;
        ++stepCountTemp;
        CheckOnKey(entreeIndex, stepObject);
    }
    if (auto* manager = Step::stepsManager()) manager->stepCountOfEactEntreeStep.push_back(stepCountTemp);
    entreeStepFragmentAdded = fragments;
}

void StepLoader::WrapEntreeStep(const StepObjects& stepObjects, int entreeIndex, int& entreeStepFragmentAdded,
                                std::optional<int> keyStepIndex, bool checkForHairColor) {
    stepCountTemp = 0;
    int fragments = 0;
    Engine::GameObject* keyStep = nullptr;
    for (int i = 0; i < static_cast<int>(stepObjects.size()); ++i) {
        auto* object = stepObjects[static_cast<size_t>(i)].Get();
        auto* step = object ? object->GetComponent<Step>() : nullptr;
        // A skipped object still uses up its list index, so keyStepIndex refers to the position in
        // the list and not to the number of steps placed.
        if (!step) continue;
        PlaceNext(step);
        if (!step->skipIndicator) ++fragments;
        ++stepCountTemp;
        // Without a key position each step replaces the one before it, leaving the last. With
        // position 1 the key step stays null through pass 0 and is then kept for the remaining
        // passes.
        if (!keyStepIndex || *keyStepIndex == i) keyStep = object;
        auto* level = levelData.Get();
        if (!keyStep || !level) continue;
        if (keyStep->GetComponent<CombHair>()) {
            // The model is set on the component CombHairScript finds, the one on the first comb
            // object, even when the key step is a later object.
            SetupHairCombModel(level->entreeModelData.combModelIndex);
        } else if (auto* dye = keyStep->GetComponent<SelectColorStyle>(); dye && checkForHairColor) {
            dye->hairModel = ModelAt(hairDyeModels, level->entreeModelData.hairDyeModelIndex, "hairDyeModels");
            dye->SetDefaultColor();
        }
    }
    // A stage whose list is shorter than its key position offers no key rather than failing the level.
    if (keyStep) CheckOnKey(entreeIndex, keyStep);
    if (auto* manager = Step::stepsManager()) manager->stepCountOfEactEntreeStep.push_back(stepCountTemp);
    entreeStepFragmentAdded = fragments;
}

// The flag is cleared before the lookup, so the request is spent even when no finishing step is
// assigned. The step takes a position of its own but adds no entry to stepCountOfEactEntreeStep;
// the stage that follows records only its own steps.
void StepLoader::WrapFinishMakeupEntreeStep(int& entreeStepFragmentAdded) {
    placeFinishMakeup = false;
    if (auto* step = StepOf(makeUpSteps.finishMakeUpEntreeStep)) {
        PlaceNext(step);
        if (!step->skipIndicator) ++entreeStepFragmentAdded;
    }
}

void StepLoader::WrapCustomizeStep(Step* step, int siblingIndex) {
    auto* manager = Step::stepsManager();
    if (!step || !manager) return;
    // The position comes from the caller and the counter isn't advanced, because the customize
    // range was already computed from its final value.
    manager->Wrap(step).SetSiblingIndex(siblingIndex);
    step->skipStep = false;
}

// The number i is the 1-based stage, while getKey is 0-based: stage 3 reads getKey[2] but keeps 3
// in the saved flag's name. Changing either base alone would pair a stage with another stage's
// key.
void StepLoader::CheckOnKey(int i, Engine::GameObject* step) {
    auto* keyed = step ? step->GetComponent<Step>() : nullptr;
    auto* level = levelData.Get();
    if (!keyed) return;
    keyed->index = i;
    // The key list may be shorter than the stage list; stages beyond its end offer no key.
    if (!level || i - 1 < 0 || i - 1 >= static_cast<int>(level->getKey.size())) {
        keyed->HaveKay = false;
        return;
    }
    auto* gameManager = GameManager::instance.Get();
    const int levelIndex = gameManager ? gameManager->currentLevelIndex : 0;
    // A key is offered only while its saved flag is 0, which is also the default when nothing has
    // been saved yet.
    if (level->getKey[static_cast<size_t>(i - 1)] &&
        Engine::PlayerPrefs::GetInt(StepsManager::KeyFlagName(levelIndex, i), 0) == 0)
        keyed->HaveKay = true;
}

void StepLoader::SetupHairCombModel(int modelIndex) {
    auto* comb = CombHairScript();
    if (!comb) return;
    // The old model is hidden before the new one is looked up. If the index has no entry,
    // hairModelInUse becomes null and no comb model is shown.
    Activate(comb->hairModelInUse.Get(), false);
    comb->indexOfModelToUse = modelIndex;
    comb->hairModelInUse = ModelAt(comb->hairCombModelList, modelIndex, "hairCombModelList");
    auto* model = comb->hairModelInUse.Get();
    if (!model) return;
    model->SetActive(true);

    // The template is normally taken in OnLevelLoad; the container serves as fallback when this
    // runs before that.
    auto* level = levelData.Get();
    if (!level) {
        if (auto* container = DataContainer::instance.Get()) level = container->_levelData.Get();
    }
    if (level && level->changeDefaultColor) {
        if (auto* renderer = model->GetComponentInChildren<Engine::Renderer>(true)) {
            auto materials = renderer->Materials();
            if (!materials.empty() && materials.front()) {
                Engine::Material* material = materials.front();
                // Shaders differ in what they call the main colour, so _BaseColor is preferred and
                // _Color is used when it doesn't exist.
                material->SetColor(material->HasProperty("_BaseColor") ? "_BaseColor" : "_Color",
                                   level->startHairColor);
                // Only the first of these properties the material has is emptied. A material with
                // both _DetailAlbedoMap and _MainTex loses the detail map and keeps the main
                // texture, so the order of the names matters.
                for (const char* property : {"_DetailAlbedoMap", "_MainTex", "_BaseMap"}) {
                    if (!material->HasProperty(property)) continue;
                    material->SetTexture(property, nullptr);
                    break;
                }
                renderer->SetMaterials(materials);
            }
        }
    }
    // This runs whether or not the colour was changed: each blend shape is set to 100, and a model
    // without a skinned renderer is left alone.
    if (auto* skinned = model->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true))
        for (int shape = 0; shape < skinned->BlendShapeCount(); ++shape) skinned->SetBlendShapeWeight(shape, 100.0f);
}

void StepLoader::SetNewDirtyDress(int modelIndex) {
    if (modelIndex < 0 || modelIndex >= static_cast<int>(dirtyDressModels.size())) return;
    // Hiding comes before showing so that choosing the index already in use ends with the dress
    // visible; the reverse order would leave it hidden.
    Activate(dirtyDressCurrent.Get(), false);
    dirtyDressCurrent = dirtyDressModels[static_cast<size_t>(modelIndex)];
    Activate(dirtyDressCurrent.Get());
}

void StepLoader::SetNewMessyHair(int modelIndex) {
    // The range is checked before anything is hidden, so a rejected index leaves the current hair
    // on the doll.
    if (modelIndex < 0 || modelIndex >= static_cast<int>(messyHairModels.size())) return;
    Activate(messyHairCurrent.Get(), false);
    messyHairCurrent = messyHairModels[static_cast<size_t>(modelIndex)];
    Activate(messyHairCurrent.Get());
}

void StepLoader::SetNewHairCombModel(int modelIndex) {
    // The check uses combHairModels, but the model itself is read from the comb step's
    // hairCombModelList, so the two lists need matching lengths for the check to be meaningful.
    if (modelIndex < 0 || modelIndex >= static_cast<int>(combHairModels.size())) return;
    SetupHairCombModel(modelIndex);
}

void StepLoader::SetUnderwearColor(Engine::Color newColor) {
    if (auto* doll = quickSetDoll.Get()) doll->SetColorOfUnderwear(newColor);
}

void StepLoader::ToggleFantasyMode(bool isOn) {
    auto* intro = introStep.Get();
    if (intro) intro->fantasyMode = isOn;
    ActivateAll(fantasyLevelObject, isOn);
    Activate(normalLevelObject.Get(), !isOn);

    auto* level = levelData.Get();
    if (!level)
        if (auto* container = DataContainer::instance.Get()) level = container->_levelData.Get();
    // Without a template only the fantasy and normal objects and the intro's flag have been
    // switched; the special level sets need the template's flags.
    if (!level) return;
    const std::array<std::pair<bool, const StepObjects*>, 3> modes{{{level->bonusLevel, &bonusLevelObject},
                                                                    {level->isRevengeLevel, &revengeLevelObject},
                                                                    {level->isChallengeLevel, &challengeLevelObject}}};
    // Runs after the fantasy and normal switch, so an object that also belongs to an active
    // special set ends up shown. On such a level both of the intro's fix-it objects are hidden,
    // whichever variant was chosen.
    for (const auto& [set, objects] : modes) {
        if (!set) continue;
        ActivateAll(*objects);
        if (intro) {
            Activate(intro->fantasyFixIt(), false);
            Activate(intro->normalFixIt(), false);
        }
    }
}

}  // namespace Glimmora
