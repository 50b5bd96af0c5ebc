/*
 * Starts levels in a scene that holds more steps than a level plays, and checks which steps
 * survive, in which order, and what the loader changed on the doll meanwhile. A test fills the
 * fields of `level`, calls Build to create the scene and hand over the template, then StartLevel,
 * after which the steps manager's children are the steps to be played. Expectations read that
 * child order, the loader's getters, stored values or the log. Builds within one test share one
 * template, so a field keeps its value until the test overwrites it.
 */
#include "core/StepLoader.h"

#include "core/DataContainer.h"
#include "core/Intro.h"
#include "core/LevelTemplate.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeTop.h"
#include "doll/PopulateGroupUI.h"
#include "doll/SetClothes.h"
#include "core/ItemList.h"
#include "engine/Sprite.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/UIButton.h"
#include "engine/Texture2D.h"
#include "doll/BodyTextureHandler.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintStroke.h"
#include "engine/PaintableTexture.h"
#include "minigames/CombHair.h"
#include "minigames/OverlayController.h"
#include "minigames/DollBox.h"
#include "modes/AuctionStep.h"
#include "modes/NarrativeStep.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::AuctionStep;
using Glimmora::BodyTextureHandler;
using Glimmora::OverlayController;
using Glimmora::CombHair;
using Glimmora::CustomizeHair;
using Glimmora::CustomizeJewelry;
using Glimmora::CustomizeShoe;
using Glimmora::CustomizeTop;
using Glimmora::DataContainer;
using Glimmora::DataEnums;
using Glimmora::DollBox;
using Glimmora::Intro;
using Glimmora::LevelTemplate;
using Glimmora::NarrativeStep;
using Glimmora::PopulateGroupUI;
using Glimmora::Step;
using Glimmora::StepLoader;
using Glimmora::Testing::LevelTest;
using Glimmora::Testing::RecordingStep;

namespace {

using E = DataEnums::EntreeTypes;
using K = DataEnums::CustomizeTypes;

/// The scene "Main" as it holds every step: in an arbitrary order, the optional ones marked skipped.
class StepLoaderTest : public LevelTest {
protected:
    // The template exists before any scene does, so a test can set its fields ahead of Build and
    // reuse it for several builds. The runtime owns it; the fixture keeps a plain pointer.
    StepLoaderTest() { level = runtime->CreateOwned<LevelTemplate>(); }

    // Set the template's fields before calling this and run the level's frames after it. `more`
    // runs last inside the scene setup, so a test can change lists that are already filled, for
    // instance dropping the last step of a stage or adding the comb stage.
    void Build(int levelIndex, const std::function<void(StepLoader&)>& more = {}) {
        BuildMain(levelIndex, [this, more] {
            GameObject::Create("DataContainer")->AddComponent<DataContainer>();
            // Assigned before the first Optional call, because Optional appends to this loader's
            // allStepsToTurnOff.
            loader = GameObject::Create("StepLoader")->AddComponent<StepLoader>();
            Manager()->stepLoader = loader;
            StepLoader& l = *loader.Get();
            // Scene order differs from playing order on purpose.
            l.outroStep = Optional<RecordingStep>("Outro");
            l.auctionStep = Optional<AuctionStep>("Auction");
            l.customizeTop = Optional<CustomizeTop>("CustomizeTop");
            // Inside a stage's list the order does matter: the steps are expected to play first to
            // last, and a stage's key is expected on the second entry.
            l.fixHeadEntreeSteps = {Optional<RecordingStep>("FixHead 1")->GetGameObject(),
                                    Optional<RecordingStep>("FixHead 2")->GetGameObject()};
            l.introStep = Optional<Intro>("Intro");
            l.messyHairEntreeSteps = {Optional<RecordingStep>("MessyHair 1")->GetGameObject(),
                                      Optional<RecordingStep>("MessyHair 2")->GetGameObject()};
            l.messyFaceEntreeSteps = {Optional<RecordingStep>("MessyFace 1")->GetGameObject()};
            l.dirtyBodyEntreeSteps = {Optional<RecordingStep>("Soaping")->GetGameObject(),
                                      Optional<RecordingStep>("Rinsing")->GetGameObject()};
            l.makeUpSteps.finishMakeUpEntreeStep = Optional<RecordingStep>("FinishMakeUp")->GetGameObject();
            l.makeUpSteps.eyeShadowOnlyEntreeStep = Optional<RecordingStep>("EyeShadow")->GetGameObject();
            l.customizeHair = Optional<CustomizeHair>("CustomizeHair");
            l.customizeShoe = Optional<CustomizeShoe>("CustomizeShoe");
            l.customizeJewelry = Optional<CustomizeJewelry>("CustomizeJewelry");
            l.mainSelectionStep = AddStep("MainSelection");  // its skip mark is left alone
            l.newPosingStep = Optional<RecordingStep>("Posing");
            l.dollBoxStep = Optional<DollBox>("DollBox");
            l.narrativeStep = Optional<NarrativeStep>("Narrative");
            for (const char* name : {"MessyHair A", "MessyHair B"}) {
                GameObject* model = GameObject::Create(name);
                // The models begin switched off, so an active one afterwards proves that the
                // loader chose it.
                model->SetActive(false);
                l.messyHairModels.emplace_back(model);
            }
            for (const char* name : {"DirtyDress A", "DirtyDress B"}) {
                GameObject* model = GameObject::Create(name);
                model->SetActive(false);
                l.dirtyDressModels.emplace_back(model);
            }
            if (more) more(l);
        });
        // This has to follow BuildMain, since the container behind `instance` is created in the
        // callback above.
        DataContainer::instance->_levelData = level;
    }

    /// A step the scene holds for some levels only.
    template <class T>
    T* Optional(const std::string& name) {
        // The second argument marks the step skipped. Unless something clears skipStep before the
        // level begins, the step is removed together with its camera and UI.
        T* step = AddStep<T>(name, true);
        // The list takes the game object and not the component, so steps of every type can share
        // it.
        loader->allStepsToTurnOff.emplace_back(step->GetGameObject());
        return step;
    }

    // Reads the manager's children in sibling order. Skipped steps are gone once the level has
    // begun, so comparing this list checks both the choice of steps and their sequence. Before the
    // start it would still show the scene's arbitrary order.
    std::vector<std::string> PlayingOrder() const {
        std::vector<std::string> names;
        for (Transform* child : Manager()->GetTransform()->Children()) names.push_back(child->GetGameObject()->GetName());
        return names;
    }
    // The first child with the name wins, and nullptr comes back when no such step is left. Ask
    // for a step that the template places, as the callers use the result directly.
    Step* StepNamed(const std::string& name) const {
        for (Transform* child : Manager()->GetTransform()->Children())
            if (child->GetGameObject()->GetName() == name) return child->GetGameObject()->GetComponent<Step>();
        return nullptr;
    }

    LevelTemplate* level = nullptr;
    // Points to the loader of the latest Build, so a test that builds twice reads the second scene
    // through it.
    Ref<StepLoader> loader;
};

// Covers the plain case from start to end: intro, stages in template order, customization in
// template order, then the fixed closing steps. No narrative or auction is asked for, so neither
// step appears.
TEST_F(StepLoaderTest, StagesThenCustomizationThenTheClosingStepsInPlayingOrder) {
    level->entreeStepsAvailable = {E::MessyHair, E::FixHead};
    level->customizeSteps = {K::Hair, K::Top};
    // The index counts from zero, so 1 selects "MessyHair B" and leaves "MessyHair A" off.
    level->entreeModelData.messyHairIndex = 1;
    int loaded = 0;
    const Subscription listening = StepLoader::LevelLoaded.Add([&] { ++loaded; });
    Build(3);
    StartLevel();
    // LevelLoaded is reached through the class and not through one loader, and the listener holds
    // a reference to the local counter, so it has to be removed before the test returns.
    StepLoader::LevelLoaded.Remove(listening);

    EXPECT_EQ(PlayingOrder(), (std::vector<std::string>{"Intro", "MessyHair 1", "MessyHair 2", "FixHead 1",
                                                        "FixHead 2", "CustomizeHair", "CustomizeTop", "MainSelection",
                                                        "Posing", "DollBox", "Outro"}));
    // The intro takes position 0 and two stages of two steps take 1 to 4, so customization begins
    // at 5. With two kinds it ends at 6, which shows that the end index is inclusive.
    EXPECT_EQ(Manager()->customizeStepStartIndex, 5);
    EXPECT_EQ(Manager()->customizeStepEndIndex, 6);
    // Two stages give four entries here, so the length of this list is not the number of stages.
    // The entries carry a stage's step count, which is 2 for both stages.
    EXPECT_EQ(Manager()->stepCountOfEactEntreeStep, (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(CurrentName(), "Intro");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(loader->CurrentMessyHair(), loader->messyHairModels[1].Get());
    EXPECT_TRUE(loader->messyHairModels[1]->ActiveSelf());
    EXPECT_FALSE(loader->messyHairModels[0]->ActiveSelf());
    // Cameras and UIs are matched to steps by child index, so they must be removed and reordered
    // together with them. Child 5 belongs to the first customization step, and child 10 to the
    // last of the eleven steps.
    EXPECT_EQ(cameras->GetChild(5)->GetGameObject()->GetName(), "CustomizeHair Camera");
    EXPECT_EQ(uis->GetChild(10)->GetGameObject()->GetName(), "Outro UI");
}

// A narrative replaces all that would follow main selection, so posing, the doll box and the outro
// drop out, and an auction too if both flags are set. An auction alone is put between the doll box
// and the outro.
TEST_F(StepLoaderTest, ANarrativeLevelClosesWithItsDialogueAndAnAuctionComesBeforeTheEnding) {
    struct Case {
        const char* name;
        bool narrative;
        bool auction;
        // The steps expected from main selection onwards; what comes before is the same for each
        // case and is added in the loop.
        std::vector<std::string> tail;
    };
    const std::vector<Case> cases = {
        {"narrative", true, false, {"MainSelection", "Narrative"}},
        {"auction", false, true, {"MainSelection", "Posing", "DollBox", "Auction", "Outro"}},
        {"narrative wins over auction", true, true, {"MainSelection", "Narrative"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level->entreeStepsAvailable = {E::FixHead};
        level->customizeSteps = {K::Jewelry};
        // Both flags are written for each case because the template is reused; a value left from
        // the case before would change the ending.
        level->hasNarrative = c.narrative;
        level->hasAuction = c.auction;
        Build(3);
        StartLevel();
        std::vector<std::string> expected{"Intro", "FixHead 1", "FixHead 2", "CustomizeJewelry"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(PlayingOrder(), expected);
    }
}

// The entries of getKey run parallel to entreeStepsAvailable, so {false, true} offers nothing for
// the hair stage and a key for the head stage. The offer sits on the second step of that stage and
// disappears once the key is stored as collected.
TEST_F(StepLoaderTest, AStageKeyIsOfferedUntilItIsCollected) {
    level->entreeStepsAvailable = {E::MessyHair, E::FixHead};
    level->getKey = {false, true};
    level->customizeSteps = {K::Hair};
    Build(6);
    StartLevel();
    EXPECT_FALSE(StepNamed("MessyHair 2")->HaveKay);
    EXPECT_TRUE(StepNamed("FixHead 2")->HaveKay);
    EXPECT_FALSE(StepNamed("FixHead 1")->HaveKay);
    // The index is the stage's position counted from 1. The hair stage gets its number too,
    // although it offers no key.
    EXPECT_EQ(StepNamed("FixHead 2")->index, 2);
    EXPECT_EQ(StepNamed("MessyHair 2")->index, 1);

    // The name is the level index and the stage index joined by an underscore: level 6, stage 2.
    // This stands in for having played the stage, and the same level is then built again.
    PlayerPrefs::SetInt("6_2", 1);  // collected
    Build(6);
    StartLevel();
    EXPECT_FALSE(StepNamed("FixHead 2")->HaveKay);
}

// With two steps the key belongs to the second. With one step there is no second entry to carry
// it, and the build must cope with that instead of failing.
TEST_F(StepLoaderTest, TheDirtyBodyKeyIsItsSecondStepAndAShortListOffersNone) {
    level->entreeStepsAvailable = {E::DirtyBody};
    level->getKey = {true};
    level->customizeSteps = {K::Top};
    Build(2);
    StartLevel();
    EXPECT_TRUE(StepNamed("Rinsing")->HaveKay);
    EXPECT_FALSE(StepNamed("Soaping")->HaveKay);

    // Only the list loses "Rinsing"; the step itself stays in the scene marked skipped and is
    // removed at the start. The template still asks for a key, so a missing offer comes from the
    // short list alone.
    Build(2, [](StepLoader& l) { l.dirtyBodyEntreeSteps.pop_back(); });
    StartLevel();  // the level is built and begins without a key
    EXPECT_EQ(CurrentName(), "Intro");
    EXPECT_FALSE(StepNamed("Soaping")->HaveKay);
    // The count follows the shortened list: one step where the full stage would give 2.
    EXPECT_EQ(Manager()->stepCountOfEactEntreeStep.front(), 1);
}

// The request to skip the intro is honoured at level index 0 and ignored at index 3, but it is
// used up in both. If it stayed set, it could reach a later level start.
TEST_F(StepLoaderTest, TheVeryFirstLevelCanBeginWithoutItsIntro) {
    level->entreeStepsAvailable = {E::FixHead};
    level->customizeSteps = {K::Hair};
    Build(0);
    gameManager->skipIntroForFirstLevel = true;
    StartLevel();
    EXPECT_EQ(PlayingOrder().front(), "FixHead 1");
    EXPECT_FALSE(gameManager->skipIntroForFirstLevel);
    // The mission start must be reported exactly once even though the step that normally opens the
    // level is not played.
    EXPECT_EQ(EventsNamed("analytics", "missionStarted").size(), 1u);

    Build(3);
    gameManager->skipIntroForFirstLevel = true;
    StartLevel();
    EXPECT_EQ(PlayingOrder().front(), "Intro");
    EXPECT_FALSE(gameManager->skipIntroForFirstLevel);
}

// There is a single finishing step in the scene, so it can have one place only. FixHead does not
// call for it, so it lands after both FixHead steps and directly before "MessyFace 1", and the
// DirtyBody stage that follows does not get it again.
TEST_F(StepLoaderTest, TheFinishingMakeUpIsPlacedOnceBeforeTheFirstStageThatUsesIt) {
    level->entreeStepsAvailable = {E::FixHead, E::MessyFace, E::DirtyBody};
    level->customizeSteps = {K::Hair};
    Build(3, [](StepLoader& l) { l.placeFinishMakeup = true; });
    StartLevel();
    EXPECT_EQ(PlayingOrder(), (std::vector<std::string>{"Intro", "FixHead 1", "FixHead 2", "FinishMakeUp",
                                                        "MessyFace 1", "Soaping", "Rinsing", "CustomizeHair",
                                                        "MainSelection", "Posing", "DollBox", "Outro"}));
}

// A variation may come with any number. An index outside the list must leave the current model as
// it is, neither hiding it nor replacing it with nothing.
TEST_F(StepLoaderTest, ClientVariationsIgnoreIndicesOutsideTheirLists) {
    level->entreeStepsAvailable = {E::MessyHair};
    level->customizeSteps = {K::Hair};
    Build(3);
    StartLevel();
    GameObject* levelHair = loader->CurrentMessyHair();
    // The hair and dress lists hold two models, so -1 lies below the range, 2 is the first index
    // past the end and 99 is far beyond. Build leaves the comb model list empty, so these indices
    // are outside that one as well.
    for (int outside : {-1, 2, 99}) {
        loader->SetNewMessyHair(outside);
        loader->SetNewDirtyDress(outside);
        loader->SetNewHairCombModel(outside);
    }
    EXPECT_EQ(loader->CurrentMessyHair(), levelHair);
    EXPECT_TRUE(levelHair->ActiveSelf());
    // The level puts no dress on, and a rejected index must not choose one either.
    EXPECT_EQ(loader->CurrentDirtyDress(), nullptr);

    // A valid index swaps: the level's hair goes off and the new model comes on, so the two are
    // never left showing together.
    loader->SetNewMessyHair(1);
    EXPECT_FALSE(levelHair->ActiveSelf());
    EXPECT_EQ(loader->CurrentMessyHair(), loader->messyHairModels[1].Get());
    EXPECT_TRUE(loader->CurrentMessyHair()->ActiveSelf());
    loader->SetNewDirtyDress(1);
    EXPECT_TRUE(loader->CurrentDirtyDress()->ActiveSelf());
}

// The first case uses a number outside the handled stages, the second a customization kind without
// a step. In both a valid kind comes first, which shows that a half-finished build does not begin
// with the steps it already found.
TEST_F(StepLoaderTest, AKindWithoutStepsStopsTheBuildAndTheLevelDoesNotBegin) {
    struct Case {
        const char* name;
        std::vector<E> stages;
        std::vector<K> customize;
    };
    const std::vector<Case> cases = {
        {"stage kind", {E::FixHead, static_cast<E>(99)}, {K::Hair}},
        {"customization kind", {E::FixHead}, {K::Hair, K::Skin}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level->entreeStepsAvailable = c.stages;
        level->customizeSteps = c.customize;
        // Listening starts before Build so that no message from the build is missed, and each case
        // gets its own capture, so one case's message cannot satisfy the next.
        LogCapture log;
        Build(3);
        // Plain frames are run here and not StartLevel, because no step is expected to become
        // current.
        Frames(5);
        EXPECT_TRUE(log.ContainsFragment("Switch entered Default at StepLoader"));
        EXPECT_EQ(Manager()->currentStep.Get(), nullptr);
    }
}

// Checks the objects that depend on the mode, first during loading and then through the game
// manager's toggle in both directions.
TEST_F(StepLoaderTest, FantasyModeSwitchesTheLevelsObjects) {
    level->entreeStepsAvailable = {E::FixHead};
    level->customizeSteps = {K::Hair};
    level->isRevengeLevel = true;
    Ref<GameObject> fantasyRoom, normalRoom, revengeSign, fixItFantasy, fixItNormal;
    // The refs are captured by reference and filled while the scene is built. They are declared
    // outside so that the checks after Build can use them.
    Build(3, [&](StepLoader& l) {
        fantasyRoom = GameObject::Create("FantasyRoom");
        normalRoom = GameObject::Create("NormalRoom");
        revengeSign = GameObject::Create("RevengeSign");
        // Starts hidden, so finding it active after StartLevel proves that the level's start
        // showed it.
        revengeSign->SetActive(false);
        l.fantasyLevelObject = {fantasyRoom};
        l.normalLevelObject = normalRoom;
        l.revengeLevelObject = {revengeSign};
        fixItFantasy = GameObject::Create("FantasyFixIt");
        fixItNormal = GameObject::Create("NormalFixIt");
        l.introStep->fantasyFixItButton = fixItFantasy->AddComponent<UI::Button>();
        l.introStep->fixItButton = fixItNormal->AddComponent<UI::Button>();
    });
    StartLevel();
    EXPECT_TRUE(revengeSign->ActiveSelf());  // shown while loading
    // Hidden again by hand; otherwise the check after the toggle would pass on the state left from
    // loading.
    revengeSign->SetActive(false);

    gameManager->InvokeFantasyToggle(true);
    EXPECT_TRUE(fantasyRoom->ActiveSelf());
    EXPECT_FALSE(normalRoom->ActiveSelf());
    EXPECT_TRUE(loader->IntroStep()->fantasyMode);
    EXPECT_TRUE(revengeSign->ActiveSelf());
    // On this revenge level neither fix-it button stays visible once fantasy mode is on, not even
    // the fantasy one.
    EXPECT_FALSE(fixItFantasy->ActiveSelf());
    EXPECT_FALSE(fixItNormal->ActiveSelf());

    gameManager->InvokeFantasyToggle(false);
    EXPECT_FALSE(fantasyRoom->ActiveSelf());
    EXPECT_TRUE(normalRoom->ActiveSelf());
}

// Follows combModelIndex through to the model on the head: it is chosen, shown, tangled to full
// weight and coloured, with one texture taken off its material.
TEST_F(StepLoaderTest, TheCombStagePutsTheLevelsHairModelOnInItsStartColour) {
    level->entreeStepsAvailable = {E::CombHair};
    level->customizeSteps = {K::Hair};
    level->entreeModelData.combModelIndex = 1;
    level->changeDefaultColor = true;
    level->startHairColor = Color{0.2f, 0.1f, 0.0f, 1.0f};
    Ref<CombHair> comb;
    Ref<SkinnedMeshRenderer> hair;
    Build(3, [&](StepLoader& l) {
        comb = Optional<CombHair>("CombHair");
        l.combHairEntreeSteps = {comb->GetGameObject()};
        for (const char* name : {"Combed A", "Combed B"}) {
            GameObject* model = GameObject::Create(name);
            model->SetActive(false);
            comb->hairCombModelList.emplace_back(model);
            // Both lists receive the same objects in the same order, so index 1 means "Combed B"
            // for the comb step and for the loader alike.
            l.combHairModels.emplace_back(model);
        }
        GameObject* modelB = comb->hairCombModelList[1].Get();
        // Only the model that the level selects gets a renderer, since its material and blend
        // shapes are what the checks below look at.
        hair = modelB->AddComponent<SkinnedMeshRenderer>();
        auto* mesh = runtime->CreateOwned<Mesh>();
        mesh->SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
        // Each delta list has three entries to match the mesh's three vertices. Two shapes are
        // added so that the test can tell a change to all weights from a change to the first
        // alone.
        mesh->AddBlendShapeFrame("Tangle", 100.0f, {{0.0f, 0.1f, 0.0f}, {0.0f, 0.1f, 0.0f}, {0.0f, 0.1f, 0.0f}});
        mesh->AddBlendShapeFrame("Frizz", 100.0f, {{0.1f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f}});
        hair->SetSharedMesh(mesh);
        auto* material = runtime->CreateOwned<Material>("Classic");
        // Both textures are set, so the check can show that clearing stops after one of them.
        material->SetTexture("_DetailAlbedoMap", runtime->CreateOwned<Texture2D>(2, 2));
        material->SetTexture("_MainTex", runtime->CreateOwned<Texture2D>(2, 2));
        hair->SetSharedMaterial(material);
    });
    StartLevel();
    EXPECT_EQ(comb->indexOfModelToUse, 1);
    EXPECT_EQ(comb->hairModelInUse.Get(), comb->hairCombModelList[1].Get());
    EXPECT_TRUE(comb->hairModelInUse->ActiveSelf());
    EXPECT_FALSE(comb->hairCombModelList[0]->ActiveSelf());
    // Read back from the renderer, so the checks cover what the hair wears after the start and not
    // the object prepared above.
    Material* worn = hair->SharedMaterial();
    EXPECT_EQ(worn->GetColor("_Color"), level->startHairColor);  // "Classic" has no "_BaseColor"
    EXPECT_EQ(worn->GetTexture("_DetailAlbedoMap"), nullptr);    // only the first texture found is cleared
    EXPECT_NE(worn->GetTexture("_MainTex"), nullptr);
    EXPECT_FLOAT_EQ(hair->GetBlendShapeWeight(0), 100.0f);
    EXPECT_FLOAT_EQ(hair->GetBlendShapeWeight(1), 100.0f);

    // The level wore index 1, so index 0 is a real change, and the former model has to be switched
    // off.
    loader->SetNewHairCombModel(0);  // a client's variation
    EXPECT_FALSE(comb->hairCombModelList[1]->ActiveSelf());
    EXPECT_TRUE(comb->hairCombModelList[0]->ActiveSelf());
}

// One dirt texture has to reach several places: the start texture of the paintable part, the
// overlay's paint mode and, for the head, the change counter's reference and the stroke.
TEST_F(StepLoaderTest, TheDirtStagesPutTheLevelsTexturesOnTheDoll) {
    level->entreeStepsAvailable = {E::MessyFace, E::DirtyBody};
    level->customizeSteps = {K::Hair};
    // Index 1 of two textures, so a loader that always took the first would be noticed.
    level->entreeModelData.messyFaceIndex = 1;
    level->entreeModelData.dirtyBodyIndex = 0;
    Ref<PaintableTexture> head, arm;
    Ref<PaintStroke> undo;
    Build(3, [&](StepLoader& l) {
        for (int i = 0; i < 2; ++i) l.messyFaceTextures.emplace_back(runtime->CreateOwned<TextureAsset>());
        l.dirtyBodyModels.emplace_back(runtime->CreateOwned<TextureAsset>());
        GameObject* headObject = GameObject::Create("Head");
        head = headObject->AddComponent<PaintableTexture>();
        headObject->AddComponent<OverlayController>();
        headObject->AddComponent<PaintChangeCounter>();
        l.paintableHead = head;
        undo = headObject->AddComponent<PaintStroke>();
        l.undoRef = undo;
        // The body's parts hang under the loader's doll; one without an overlay is left alone.
        auto* body = l.GetGameObject()->AddComponent<BodyTextureHandler>();
        GameObject* armObject = GameObject::Create("Arm", l.GetGameObject());
        arm = armObject->AddComponent<PaintableTexture>();
        armObject->AddComponent<OverlayController>();
        // The arm has an OverlayController and the eye has none. The eye is in the list on
        // purpose, to show that such a part keeps an empty start texture.
        body->paintableParts = {arm, GameObject::Create("Eye", l.GetGameObject())->AddComponent<PaintableTexture>()};
    });
    StartLevel();
    EXPECT_EQ(loader->CurrentMessyFace(), loader->messyFaceTextures[1].Get());
    EXPECT_EQ(head->startTexture.Get(), loader->messyFaceTextures[1].Get());
    EXPECT_TRUE(head->GetComponent<OverlayController>()->paintMakeUp);
    // The counter has to compare against the same texture that the head starts with, or its
    // changes would be measured from a different picture.
    EXPECT_EQ(head->GetComponent<PaintChangeCounter>()->referenceTexture.Get(), loader->messyFaceTextures[1].Get());
    EXPECT_EQ(undo->applyCount, 1);
    EXPECT_EQ(loader->CurrentDirtyBody(), loader->dirtyBodyModels[0].Get());
    EXPECT_EQ(arm->startTexture.Get(), loader->dirtyBodyModels[0].Get());
    EXPECT_TRUE(arm->GetComponent<OverlayController>()->paintMakeUp);
    auto* eye = loader->GetTransform()->Find("Eye")->GetGameObject()->GetComponent<PaintableTexture>();
    EXPECT_EQ(eye->startTexture.Get(), nullptr);
}

/// A hair item row on a step's UI, laid out as the game lays out rows: panel, scroll view, viewport,
/// content, cells.
PopulateGroupUI* HairRowOn(Transform* stepUI, GameObject* cellTemplate) {
    GameObject* panel = GameObject::Create("HairItems", stepUI->GetGameObject());
    GameObject* view = GameObject::Create("ItemRow", panel);
    // The innermost call runs first, so the viewport is created under the view, the content under
    // the viewport and the cells under the content.
    GameObject::Create("Cells", GameObject::Create("Content", GameObject::Create("Viewport", view)));
    auto* row = panel->AddComponent<PopulateGroupUI>();
    // The kind is hair whichever step's UI carries the row, so all the rows would draw on the same
    // pictures and differ only in whether their step is played.
    row->customizeTypeForThisGroup = K::Hair;
    row->modelGroupSelector = view;
    row->modelGroupTogglePrefab = cellTemplate;
    return row;
}

// Three equal rows hang on three steps: one the level plays, one it removes, and one whose skip
// mark is cleared when the level has loaded. The first and last must be filled, the second never,
// even for a moment.
TEST_F(StepLoaderTest, ItemRowsAreFilledForThePlayedStepsOnlyEvenForAStepPlacedAsTheLevelLoads) {
    level->entreeStepsAvailable = {E::FixHead};
    level->customizeSteps = {K::Hair};
    auto* pictures = runtime->CreateOwned<Glimmora::ItemList>();
    // Three pictures, hence three cells in a filled row.
    for (int i = 0; i < 3; ++i) pictures->hairList.emplace_back(runtime->CreateOwned<Sprite>());
    Ref<PopulateGroupUI> played;
    Ref<PopulateGroupUI> unplayed;
    Ref<PopulateGroupUI> placedLate;
    Ref<Transform> unplayedCells;
    Build(3, [&](StepLoader& l) {
        // Dressing the doll makes the level's build take a frame more, so the rows reach their cells first.
        l.GetGameObject()->AddComponent<Glimmora::SetClothes>();
        GameObject* cell = GameObject::CreatePrefab("Cell");
        played = HairRowOn(Manager()->GetUI(l.customizeHair.Get()), cell);
        unplayed = HairRowOn(Manager()->GetUI(l.customizeShoe.Get()), cell);
        placedLate = HairRowOn(Manager()->GetUI(l.makeUpSteps.eyeShadowOnlyEntreeStep->GetComponent<Step>()), cell);
        // The cells are held separately from the row, so their number can be watched frame by
        // frame until they are destroyed.
        unplayedCells = PopulateGroupUI::ContentOf(unplayed->modelGroupSelector.Get())->GetTransform();
    });
    DataContainer::instance->_itemSpriteData = pictures;
    // Placed once the level is built, as the horror ending is.
    Ref<GameObject> lateStep = loader->makeUpSteps.eyeShadowOnlyEntreeStep;
    // The lambda keeps its own copy of the ref and looks the object up when the event comes.
    // Clearing skipStep at this point keeps the step in the level.
    const Subscription placing = StepLoader::LevelLoaded.Add([lateStep] {
        if (GameObject* step = lateStep.Get()) step->GetComponent<Step>()->skipStep = false;
    });
    int unplayedCellsSeen = 0;
    // The frames are stepped here instead of through StartLevel, so the condition can look at the
    // unplayed row after each one. It ends as soon as a step is current.
    runtime->StepUntil(
        [&] {
            // The ref becomes null when the row is destroyed, so the highest count seen until then
            // is what remains for the check.
            if (Transform* cells = unplayedCells.Get())
                unplayedCellsSeen = std::max(unplayedCellsSeen, cells->ChildCount());
            return Current() != nullptr;
        },
        10);
    StepLoader::LevelLoaded.Remove(placing);
    ASSERT_EQ(CurrentName(), "Intro");

    EXPECT_FALSE(unplayed) << "removed with its step";
    EXPECT_EQ(unplayedCellsSeen, 0) << "a row removed unseen is never filled";
    ASSERT_TRUE(played);
    // The test never sets modelGroupParent; the row has to find its own cells through the
    // selector.
    EXPECT_EQ(played->modelGroupParent->GetTransform()->ChildCount(), 3);
    ASSERT_TRUE(placedLate);
    EXPECT_EQ(placedLate->modelGroupParent->GetTransform()->ChildCount(), 3);
}

}  // namespace
