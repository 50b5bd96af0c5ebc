/*
 * Builds the playable scene in code and wires its parts together by pointer. BuildMainScene sets
 * up the managers, services and clients, then the doll, then the steps manager with the StepLoader
 * on the same object. BuildSteps fills the loader's step fields, and the later calls for the
 * customization and the doll setup receive that same loader, so they follow it. StepBuilder keeps
 * step objects, cameras and UI in parallel, which makes creation order part of the data. The
 * client, doll reference and shop templates live in a static outside the scene and are reused by
 * the next build.
 */
#include "scenes/MainScene.h"

#include "core/DataContainer.h"
#include "core/EnvironmentManager.h"
#include "core/GameManager.h"
#include "core/Intro.h"
#include "core/LevelDataCatalog.h"
#include "core/OffParticleSystem.h"
#include "core/ParticleController.h"
#include "core/PersistentUI.h"
#include "core/Step.h"
#include "core/StepLoader.h"
#include "core/StepMainSelection.h"
#include "minigames/BodyPaint.h"
#include "minigames/DrawFace.h"
#include "modes/Ending_Halloween.h"
#include "minigames/FinishMakeUp.h"
#include "core/StepsManager.h"
#include "core/TurnOff.h"
#include "core/Utility.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeTop.h"
#include "doll/DollVisualDataManager.h"
#include "doll/PopulateGroupUI.h"
#include "doll/QuickSetSkinTone.h"
#include "doll/SetBodyPart.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Assets.h"
#include "engine/MaterialAsset.h"
#include "engine/TextureAsset.h"
#include "engine/Camera.h"
#include "engine/CameraBrain.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Primitives.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIRawImage.h"
#include "engine/UIText.h"
#include "engine/VirtualCamera.h"
#include "minigames/DollBox.h"
#include "modes/AuctionStep.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "modes/Ending.h"
#include "modes/MoveClient.h"
#include "modes/NarrativeStep.h"
#include "modes/NewPosing.h"
#include "scenes/ClientCharacter.h"
#include "scenes/ClosingSteps.h"
#include "scenes/CustomizeUI.h"
#include "scenes/care/Paint.h"
#include "scenes/DollBuilder.h"
#include "scenes/DollSetup.h"
#include "scenes/EndingSteps.h"
#include "scenes/SceneKit.h"
#include "scenes/care/MakeUp.h"
#include "scenes/care/MainSelectionStep.h"
#include "scenes/care/Hair.h"
#include "scenes/care/Washing.h"
#include "scenes/care/Limbs.h"
#include "scenes/care/StepSlot.h"
#include "services/AdManager.h"
#include "services/ConvertToRV.h"
#include "services/EffectAudioTrigger.h"
#include "services/HapticManager.h"
#include "services/RVButton.h"
#include "shop/DailyBonusView.h"
#include "shop/DailyRewardView.h"
#include "shop/GalleryManager.h"
#include "shop/GetKey.h"
#include "core/Kestrova/Utility/Tweener.h"

#include <fmt/format.h>

#include <optional>

namespace Glimmora::Scenes {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The number of characters built into the client line; ClientCharacter receives the indexes 0 to
// 5.
constexpr int kClientCharacters = 6;
// Read through the asset database in BuildServices. When nothing can be read there, the AdManager
// keeps the values it was constructed with.
constexpr const char* kAdSettingsPath = "Ads/MainAdSettings";

// Takes the bare name and adds the folder, so "Fader" loads "Animations/Fader".
Engine::AnimatorController* Controller(const char* name) {
    return Engine::Resources::Load<Engine::AnimatorController>(std::string("Animations/") + name);
}

Engine::Animator* AddAnimator(GameObject* object, const char* controller) {
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetController(Controller(controller));
    return animator;
}

// The templates kept outside the scene, made once per run and shared by every "Main" built after.
struct Templates {
    // The fields are tested for being empty in EnsureTemplates, so an unset reference means that
    // the template still has to be made.
    Ref<GameObject> clientLine;
    Ref<GameObject> dollReference;
    Ref<GameObject> shop;
};

// The function-local static is created on the first call and lives until the program ends, which
// is what carries the templates across scene changes. It is returned by reference so that
// EnsureTemplates can fill it in place.
Templates& SharedTemplates() {
    static Templates templates;
    return templates;
}

// The queue of client characters: child 0 of the template carries the line.
GameObject* MakeClientLineTemplate() {
    GameObject* root = GameObject::CreatePrefab("Clients");
    GameObject* line = Object("ClientLine", root);
    auto* move = line->AddComponent<MoveClient>();
    for (int i = 0; i < 4; ++i) {
        GameObject* place = Object(fmt::format("Place {}", i), line);
        // The places stand in a row 1.2 apart, going away from the front: z is 2.0, 3.2, 4.4 and
        // 5.6 for i from 0 to 3. The order in posList is therefore front to back.
        place->GetTransform()->SetLocalPosition({0.0f, 0.0f, 2.0f + static_cast<float>(i) * 1.2f});
        move->posList.push_back(place->GetTransform());
    }
    GameObject* start = Object("StartPos", line);
    start->GetTransform()->SetLocalPosition({-6.0f, 0.0f, 6.0f});
    GameObject* out = Object("OutPos", line);
    out->GetTransform()->SetLocalPosition({6.0f, 0.0f, 6.0f});
    // The same depth as the first place (z 2.0), but 1.5 to the side, so a client standing here
    // does not cover the head of the queue.
    GameObject* result = Object("ResultPos", line);
    result->GetTransform()->SetLocalPosition({1.5f, 0.0f, 2.0f});
    move->startPos = start->GetTransform();
    move->outPos = out->GetTransform();
    move->resultPos = result->GetTransform();
    // There are more characters than places, six against four, so an index into allClients is not
    // an index into posList.
    for (int i = 0; i < kClientCharacters; ++i)
        move->allClients.push_back(ClientCharacter(fmt::format("Client {}", i), line, i));
    return root;
}

// BuildClients looks up both children by these exact names and dereferences the result for
// "CharRef", so a rename has to be made in both functions.
GameObject* MakeDollReferenceTemplate() {
    GameObject* root = GameObject::CreatePrefab("DollReference");
    Object("CharRef", root);
    Object("BoxHolder", root);
    return root;
}

GameObject* MakeShopTemplate() {
    GameObject* root = GameObject::CreatePrefab("Shop");
    Object("ShopScreen", root);
    return root;
}

// Tests each template on its own and makes just the ones that are missing. BuildMainScene calls
// this for the shop before BuildClients calls it again, so the first call makes all three and the
// second returns the same objects.
const Templates& EnsureTemplates() {
    Templates& t = SharedTemplates();
    if (!t.clientLine) t.clientLine = MakeClientLineTemplate();
    if (!t.dollReference) t.dollReference = MakeDollReferenceTemplate();
    if (!t.shop) t.shop = MakeShopTemplate();
    return t;
}

// ---- the level's steps ---------------------------------------------------------------------------------

// A step's item selection group: the builder of its list of cells and the marker that turns the cells a rewarded
// video unlocks into video cells once the list is built.
void AddItemGroup(GameObject* stepUI, RVType kind) {
    // The group carries the scripts while its child "Cells" is the parent of the cells.
    // ConvertToRV gets both the parent and the list builder, since it has to work on cells that do
    // not exist yet at this point.
    GameObject* group = Panel("ItemGroup", stepUI, {0.0f, -650.0f}, {1000.0f, 320.0f});
    GameObject* cells = FullPanel("Cells", group);
    auto* populate = group->AddComponent<PopulateGroupUI>();
    auto* videoCells = group->AddComponent<ConvertToRV>();
    videoCells->rvType = kind;
    videoCells->groupParent = cells->GetTransform();
    videoCells->populateScript = populate;
}

// A sparkle shown over the hub (inactive until shown); it sparkles audibly each time it appears.
GameObject* SparkleEffect(const std::string& name, GameObject* parent) {
    // Creating the object inactive means the sound type and the trigger are already set when it is
    // first enabled.
    GameObject* sparkle = InactiveObject(name, parent);
    auto* sound = sparkle->AddComponent<EffectAudioTrigger>();
    sound->audioEffectType = AudioEffectTypes::Sparkle;
    sound->playTrigger = PlayTrigger::OnEnable;
    return sparkle;
}

// Every step has its object under the steps manager, its camera under the camera parent and its UI under the
// step UI, created together so child i of each belongs to step i.
struct StepBuilder {
    GameObject* stepsRoot = nullptr;
    GameObject* cameraRoot = nullptr;
    GameObject* uiRoot = nullptr;
    // Counts the slots made so far. It is used just for spreading the camera heights; the index of
    // a step comes from the child order.
    int count = 0;

    /// A step's three objects, with no step component yet; the step object starts inactive unless `active`.
    StepSlot AddSlot(const std::string& name, bool active) {
        StepSlot slot;
        // The three objects are appended to their parents in the same call. Creating a step
        // object, camera or UI under these parents by any other route would shift the indexes of
        // the steps that follow.
        slot.step = active ? Object(name, stepsRoot) : InactiveObject(name, stepsRoot);
        slot.camera = Object(name + " Camera", cameraRoot);
        slot.camera->AddComponent<Engine::VirtualCamera>();
        // The default height cycles through 1.20, 1.25, 1.30 and 1.35. The sixth slot, with count
        // 5, gets 1.2 + 0.05 * 1 = 1.25. A step that needs another view moves its camera after it
        // has been added.
        slot.camera->GetTransform()->SetPosition({0.0f, 1.2f + 0.05f * static_cast<float>(count % 4), -3.0f});
        slot.ui = FullPanel(name + " UI", uiRoot);
        ++count;
        return slot;
    }
    /// The step's object (active), camera and UI, with no step component yet.
    GameObject* AddObjects(const std::string& name, GameObject** uiOut = nullptr, GameObject** cameraOut = nullptr) {
        // The slot is made active here, unlike the inactive slots that BuildSteps requests for the
        // hair and washing work. Either output pointer may be null when the caller has no use for
        // that object.
        const StepSlot slot = AddSlot(name, true);
        if (cameraOut) *cameraOut = slot.camera;
        if (uiOut) *uiOut = slot.ui;
        return slot.step;
    }
    template <class T>
    T* Add(const std::string& name, GameObject** uiOut = nullptr) {
        // The camera and the UI panel already exist when the step component is attached, because
        // AddObjects finishes first.
        return AddObjects(name, uiOut)->AddComponent<T>();
    }
    /// The camera of the step added last.
    Engine::Transform* LastCamera() const {
        // Reads the last child of the camera parent, so it has to be called before another step is
        // added. At least one step must exist; with no children the index would be -1.
        return cameraRoot->GetTransform()->GetChild(cameraRoot->GetTransform()->ChildCount() - 1);
    }
    /// A step whose UI holds an item selection group of `kind`.
    template <class T>
    T* AddWithItems(const std::string& name, RVType kind, GameObject** uiOut = nullptr) {
        // The panel is needed here for the item group even when the caller passes no uiOut, hence
        // the local variable.
        GameObject* ui = nullptr;
        T* step = Add<T>(name, &ui);
        AddItemGroup(ui, kind);
        if (uiOut) *uiOut = ui;
        return step;
    }
};

using StepObjects = std::vector<Ref<GameObject>>;


// The handlers an editor binds to the hub's buttons.
void BindIntroButtons(Intro& intro) {
    // The handlers hold a Ref instead of the plain reference, and look it up at each click. If the
    // hub has been destroyed by then, Get gives null and the click does nothing.
    Ref<Intro> ref(&intro);
    auto bind = [&](Engine::UI::Button* button, std::function<void(Intro&)> action) {
        // The stored handler copies ref and moves action into itself. The helper captures its
        // surroundings by reference, but it is used just during this function, so no handler keeps
        // a reference to a local variable.
        button->onClick.Add(&intro, [ref, action = std::move(action)] {
            if (Intro* target = ref.Get()) action(*target);
        });
    };
    bind(intro.fixItButton.Get(), [](Intro& i) { i.StartLevelButton(false); });
    // The flag tells the two starts apart: the VIP button passes true, while the normal, bonus,
    // revenge and challenge buttons pass false and share the same entry point.
    bind(intro.fantasyFixItButton.Get(), [](Intro& i) { i.StartLevelButton(true); });
    bind(intro.bonusButton.Get(), [](Intro& i) { i.StartLevelButton(false); });
    bind(intro.revengeButton.Get(), [](Intro& i) { i.StartLevelButton(false); });
    bind(intro.challengeButton.Get(), [](Intro& i) { i.StartLevelButton(false); });
    bind(intro.idleButton.Get(), [](Intro& i) { i.GoToIdleButton(); });
    bind(intro.galleryButton.Get(), [](Intro& i) { i.OpenGallery(); });
    bind(intro.nextClientButton.Get(), [](Intro& i) { i.NextClientButton(); });
    bind(intro.unlocksButton.Get(), [](Intro& i) { i.ChangeNotifyButton(); });
    // The hub stores the shop button as a game object, unlike the buttons above, so its Button
    // component has to be fetched first. Without one, the shop handler is left out.
    if (auto* shop = intro.shopButton->GetComponent<Engine::UI::Button>()) {
        shop->onClick.Add(&intro, [] {
            // The game manager is looked up when the button is clicked, not when it is bound, and
            // a click without one is ignored.
            if (GameManager* game = GameManager::instance.Get()) game->GoShop();
        });
    }
}

// BuildSteps calls this before it adds any other step, which gives the hub index 0 among the step
// objects, cameras and UI panels.
Intro* BuildIntro(StepBuilder& steps, GameObject* character) {
    GameObject* ui = nullptr;
    auto* intro = steps.Add<Intro>("Intro", &ui);
    intro->levelCountText = Text("LevelCount", ui, {0.0f, 850.0f}, "Day 1");
    intro->notificationObj = Image("Notification", ui, {420.0f, 850.0f}, {60.0f, 60.0f}, Engine::Color::Red())
                                 ->GetGameObject();
    intro->crown = Image("Crown", ui, {0.0f, 720.0f}, {160.0f, 100.0f})->GetGameObject();
    intro->fantasySparkle = SparkleEffect("FantasySparkle", ui);
    intro->characterObj = character;
    GameObject* clientCamera = Object("ClientCam", ui);
    // This is an extra camera for looking at the client. It is placed under the hub's UI and not
    // under the camera parent, so it does not disturb the pairing of step index and camera index.
    intro->clientCam = clientCamera->AddComponent<Engine::VirtualCamera>();
    clientCamera->GetTransform()->SetPosition({0.0f, 1.6f, -1.0f});

    GameObject* bubblePanel = Panel("OutfitBubblePanel", ui, {250.0f, 300.0f}, {400.0f, 400.0f});
    GameObject* bubble = Panel("Bubble", bubblePanel, {0.0f, 0.0f}, {380.0f, 380.0f});
    intro->inBubbleIdleOutfitUnlockedImage = Panel("BubblePicture", bubble, {0.0f, 0.0f}, {300.0f, 300.0f})
                                                 ->AddComponent<Engine::UI::RawImage>();
    // Switching off the outer panel hides the bubble and its picture together, while the picture's
    // component can already be stored in the hub.
    bubblePanel->SetActive(false);
    intro->idleOutfitUnlockedImage =
        Panel("OutfitPicture", ui, {-300.0f, 300.0f}, {300.0f, 300.0f})->AddComponent<Engine::UI::RawImage>();

    auto button = [&](const char* name, Vector2 position, const char* label) {
        return Button(name, ui, position, label);
    };
    // The five start buttons share the position (0, -700). This one is left active and the VIP,
    // bonus, revenge and challenge buttons are switched off below, so they do not lie on top of
    // each other at the start.
    intro->fixItButton = button("FixItButton", {0.0f, -700.0f}, "Fix it!");
    intro->fantasyFixItButton = button("FantasyFixItButton", {0.0f, -700.0f}, "VIP Fix it!");
    intro->fantasyFixItButton->GetGameObject()->SetActive(false);
    // The VIP start costs a rewarded video: the button is usable while one can be shown.
    auto* videoStart = intro->fantasyFixItButton->GetGameObject()->AddComponent<RVButton>();
    // The component is told which button it governs; here that is the button on its own object.
    videoStart->rvButton = intro->fantasyFixItButton;
    intro->fantasyButtonSparkle = SparkleEffect("FantasyButtonSparkle", ui);
    intro->fantasyThemeText = Text("FantasyTheme", Panel("FantasyThemePanel", ui, {0.0f, -560.0f}, {500.0f, 80.0f}),
                                   {0.0f, 0.0f}, "Fantasy");
    // The hub keeps just the text, so its panel is reached through the parent. Hiding the panel
    // hides the theme text too, and whoever shows the theme has to activate the panel, not the
    // text.
    intro->fantasyThemeText->GetGameObject()->GetTransform()->Parent()->GetGameObject()->SetActive(false);
    intro->bonusButton = button("BonusButton", {0.0f, -700.0f}, "Bonus");
    intro->revengeButton = button("RevengeButton", {0.0f, -700.0f}, "Revenge");
    intro->challengeButton = button("ChallengeButton", {0.0f, -700.0f}, "Challenge");
    intro->idleButton = button("IdleButton", {-380.0f, -880.0f}, "Doll House");
    intro->galleryButton = button("GalleryButton", {380.0f, -880.0f}, "Gallery");
    intro->unlocksButton = button("UnlocksButton", {-380.0f, 700.0f}, "Unlocks");
    intro->rewardsButton = button("RewardsButton", {380.0f, 700.0f}, "Rewards");
    intro->nextClientButton = button("NextClientButton", {380.0f, -520.0f}, "Next");
    intro->nextClientButton->GetGameObject()->SetActive(false);
    intro->skipVIPButton = button("SkipVIPButton", {-380.0f, -520.0f}, "Skip");
    intro->skipVIPButton->GetGameObject()->SetActive(false);
    // These three are switched on per level kind: BuildSteps gives their objects to the loader,
    // one list for each kind.
    for (auto* special : {intro->bonusButton.Get(), intro->revengeButton.Get(), intro->challengeButton.Get()})
        special->GetGameObject()->SetActive(false);
    intro->dollHouseNotification = Image("DollHouseNotification", ui, {-250.0f, -820.0f}, {50.0f, 50.0f},
                                         Engine::Color::Red())
                                       ->GetGameObject();
    intro->dailyRewardsNotification =
        Image("DailyRewardsNotification", ui, {500.0f, 760.0f}, {50.0f, 50.0f}, Engine::Color::Red())->GetGameObject();
    intro->bonusDButton = button("BonusDButton", {-380.0f, 520.0f}, "Bonus")->GetGameObject();
    intro->shopButton = button("ShopButton", {380.0f, 520.0f}, "Shop")->GetGameObject();

    GameObject* orderParent = Panel("OrderParent", ui, {300.0f, 450.0f}, {260.0f, 260.0f});
    intro->orderParent = orderParent;
    GameObject* goal = Panel("ClientGoal", orderParent, {0.0f, 0.0f}, {220.0f, 220.0f});
    goal->AddComponent<Engine::UI::Image>();
    intro->clientGoal = goal;
    // The goal stays active inside its inactive parent, so activating the parent is enough to show
    // both.
    orderParent->SetActive(false);
    intro->customOrder = InactiveObject("CustomOrder", ui);
    intro->bonusOrder = InactiveObject("BonusOrder", ui);
    GameObject* revengeOrder = Object("RevengeOrder", ui);
    // The stories are children 0 to 4, named after their index. They stay active themselves and
    // are hidden through the parent, which is switched off after the loop.
    for (int i = 0; i < 5; ++i) Object(fmt::format("Revenge Story {}", i), revengeOrder);
    revengeOrder->SetActive(false);
    intro->revengeOrder = revengeOrder;
    intro->challengeOrder = InactiveObject("ChallengeOrder", ui);
    intro->fantasyHaloForClient = InactiveObject("FantasyHalo", ui);
    BuildUnlockProgress(ui);
    // Has to come after the buttons have been made, since the binding dereferences them without a
    // test.
    BindIntroButtons(*intro);
    return intro;
}

// Adds the steps in a fixed order, which sets their indexes, and stores them in the loader under
// the roles it knows. Objects that belong to optional work are gathered in a local list on the way
// and passed to the loader at the end. The hub and the main selection step are not put into that
// list here.
void BuildSteps(StepsManager& manager, StepLoader& loader, StepBuilder& steps, const DollContent& doll) {
    std::vector<GameObject*> optional;
    GameObject* character = doll.character.Get();
    Intro* intro = BuildIntro(steps, character);
    loader.introStep = intro;
    // The start button of each special level kind is shown by the loader on such a level.
    loader.bonusLevelObject = {intro->bonusButton->GetGameObject()};
    loader.revengeLevelObject = {intro->revengeButton->GetGameObject()};
    loader.challengeLevelObject = {intro->challengeButton->GetGameObject()};

    // The hair and washing steps' objects start inactive; the make-up and limb steps' are made active.
    const StepSlotMaker inactiveSlots = [&steps](const std::string& name) { return steps.AddSlot(name, false); };
    const StepSlotMaker activeSlots = [&steps](const std::string& name) { return steps.AddSlot(name, true); };
    // Records the objects as optional and passes the list through, so one expression can fill both
    // the loader's field and the turn-off list. The raw pointers are valid as long as the step
    // objects live.
    auto careStage = [&optional](Care::StepObjects list) {
        for (const auto& object : list) optional.push_back(object.Get());
        return list;
    };
    loader.messyHairEntreeSteps = careStage(Care::BuildCutHair(inactiveSlots, loader, doll));
    // The list that Washing::Build returns is used here just to record the objects; the loader is
    // an argument of the call. Limbs::Build below receives the optional list itself instead.
    for (const Ref<GameObject>& step : Washing::Build(inactiveSlots, loader, doll)) optional.push_back(step.Get());
    Limbs::Build(activeSlots, loader, doll, optional);
    GameObject* bodyPaintUI = nullptr;
    auto* bodyPaint = steps.Add<BodyPaint>("BodyPaint", &bodyPaintUI);
    bodyPaint->logMiniLevel = true;
    // Moves the camera of the step just added from the default distance of 3.0 back to 4.6. Adding
    // another step before this line would move the wrong camera.
    steps.LastCamera()->SetPosition({0.0f, 1.5f, -4.6f});
    CarePaint::BuildBodyPaint(*bodyPaint, bodyPaintUI, doll);
    optional.push_back(bodyPaint->GetGameObject());
    // The body paint stage consists of one step, so its list is replaced by a list with that
    // single object.
    loader.bodyPaintEntreeSteps = {bodyPaint->GetGameObject()};
    loader.combHairEntreeSteps = careStage(Care::BuildCombHair(inactiveSlots, loader, doll));
    loader.hairDyeEntreeSteps = careStage(Care::BuildHairDye(inactiveSlots, loader, doll));
    Care::BuildMakeUp(activeSlots, loader, optional, doll);
    // The make-up work closes with drawing a face design, which also chooses the level's ending.
    GameObject* drawFaceUI = nullptr;
    auto* drawFace = steps.Add<DrawFace>("DrawFace", &drawFaceUI);
    drawFace->logMiniLevel = true;
    // The camera argument is the one made together with this step, as no other step has been added
    // since.
    CarePaint::BuildDrawFace(*drawFace, drawFaceUI, steps.LastCamera(), doll);
    optional.push_back(drawFace->GetGameObject());
    // Appends instead of assigning, so entries already in the make-up list are kept and the face
    // design comes after them.
    loader.makeupEntreeSteps.push_back(drawFace->GetGameObject());
    // A short pause after the make-up work, not a task of its own.
    GameObject* finishMakeUpUI = nullptr;
    auto* finishMakeUpStep = steps.Add<FinishMakeUp>("FinishMakeUp", &finishMakeUpUI);
    CarePaint::BuildFinishMakeUp(*finishMakeUpStep, finishMakeUpUI);
    GameObject* finishMakeUp = finishMakeUpStep->GetGameObject();
    optional.push_back(finishMakeUp);
    // The pause has its own field in the loader and is not appended to the make-up steps. It is
    // still recorded as optional, so it is switched off with the rest.
    loader.makeUpSteps.finishMakeUpEntreeStep = finishMakeUp;

    // Names the step indicators compare. Their item rows come with the customization's UI (BuildCustomizeUI).
    loader.customizeHair = steps.Add<CustomizeHair>("CustomizeHair");
    loader.customizeTop = steps.Add<CustomizeTop>("CustomizeTop");
    loader.customizeShoe = steps.Add<CustomizeShoe>("CustomizeShoe");
    loader.customizeJewelry = steps.Add<CustomizeJewelry>("CustomizeJewelry");
    // The customization block is reported as one mini-level, "Customizations". Whatever the player wears is
    // a finished choice, so these steps always pass.
    for (Step* step : std::initializer_list<Step*>{loader.customizeHair.Get(), loader.customizeTop.Get(),
                                                    loader.customizeShoe.Get(), loader.customizeJewelry.Get()}) {
        step->logMiniLevel = true;
        // Writes through gradeInfo, so a step must already have that object once its component has
        // been added.
        step->gradeInfo->autoPass = true;
        optional.push_back(step->GetGameObject());
    }

    GameObject* mainSelectionUI = nullptr;
    auto* mainSelection = steps.Add<StepMainSelection>("MainSelection", &mainSelectionUI);
    BuildMainSelectionStep(*mainSelection, mainSelectionUI);
    loader.mainSelectionStep = mainSelection;
    // The manager and the loader point to the same step; a change to one assignment needs the
    // other as well.
    manager.stepMainSelection = loader.mainSelectionStep;
    // The closing steps are compared by name: "NewPosing", "Box".
    GameObject* posingUI = nullptr;
    auto* posing = steps.Add<NewPosing>("NewPosing", &posingUI);
    posing->logMiniLevel = true;
    ClosingSteps::BuildPosing(*posing, posingUI, doll);
    loader.newPosingStep = posing;
    GameObject* boxUI = nullptr;
    // The box step needs a selection row, so it is added with an item group of its own kind. The
    // row is already on the panel when BuildDollBox receives it.
    auto* box = steps.AddWithItems<DollBox>("Box", RVType::DollBox, &boxUI);
    ClosingSteps::BuildDollBox(*box, boxUI, doll);
    loader.dollBoxStep = box;
    GameObject* endingUI = nullptr;
    auto* ending = steps.Add<Ending>("Outro", &endingUI);
    BuildEnding(*ending, endingUI);
    loader.outroStep = ending;
    GameObject* auctionUI = nullptr;
    auto* auction = steps.Add<AuctionStep>("Auction", &auctionUI);
    BuildAuction(*auction, auctionUI, nullptr);
    loader.auctionStep = auction;
    GameObject* horrorUI = nullptr;
    auto* horror = steps.Add<Ending_Halloween>("HalloweenEnding", &horrorUI);
    CarePaint::BuildHalloweenEnding(*horror, horrorUI);
    // The Halloween ending is recorded here directly, as the loop below goes through steps stored
    // in the loader and this one has no field set there.
    optional.push_back(horror->GetGameObject());
    // The face drawing step was added long before the endings, so the connection can be made just
    // here, when the normal, auction and Halloween endings all exist.
    CarePaint::BindEndings(*drawFace, *ending, auction, *horror);
    loader.narrativeStep = steps.Add<NarrativeStep>("Narrative");
    // The casts bring the different step classes to Step*, so that the braced list has one element
    // type.
    for (Step* step : {loader.newPosingStep.Get(), static_cast<Step*>(loader.dollBoxStep.Get()), loader.outroStep.Get(),
                       static_cast<Step*>(loader.auctionStep.Get()), static_cast<Step*>(loader.narrativeStep.Get())})
        optional.push_back(step->GetGameObject());

    // Runs after the last step has been recorded. A step added below this loop would not be
    // switched off with the others unless it were put into the loader's list separately.
    for (GameObject* object : optional) loader.allStepsToTurnOff.push_back(object);
}

// The messy face and dirty body pictures the template and the client orders pick by index.
void BuildDollVariants(StepLoader& loader) {
    // The files are numbered from 1 but the lists from 0: index 0 holds "Messy Face 1" and "Dirty
    // Body 1", index 1 the second pair. Adding a picture to one list means changing the shared
    // loop.
    for (int i = 1; i <= 2; ++i) {
        loader.messyFaceTextures.push_back(
            Engine::Resources::Load<Engine::TextureAsset>(fmt::format("Textures/Face/Messy Face {}", i)));
        loader.dirtyBodyModels.push_back(
            Engine::Resources::Load<Engine::TextureAsset>(fmt::format("Textures/Body/Dirty Body {}", i)));
    }
    loader.cleanBodyTexture = Engine::Resources::Load<Engine::TextureAsset>("Textures/Body/Skin Base");
}

// ---- level objects -------------------------------------------------------------------------------------


void BuildCameraAndLight(StepsManager& manager) {
    GameObject* cameraObject = Object("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    // The brain moves this camera between the virtual cameras of the steps, taking half a second
    // for a change unless a blend says otherwise.
    cameraObject->AddComponent<Engine::CameraBrain>()->defaultBlend = 0.5f;
    // Equals the default place of the first step's camera (1.2 + 0.05 * 0 high, 3 back), so the
    // view starts where the hub's camera stands.
    cameraObject->GetTransform()->SetPosition({0.0f, 1.2f, -3.0f});
    GameObject* light = Object("Directional Light");
    light->GetTransform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    manager.worldDirectionalLight = light->AddComponent<Engine::Light>();
}

void BuildFader() {
    // The order of 500 lies above the dialogs at 200 and below the loading screen at 1000, so a
    // fade covers the dialogs but not the loading screen.
    GameObject* canvas = Canvas("FaderCanvas", 500);
    GameObject* fader = FullPanel("TurnOff", canvas);
    // The panel starts fully transparent; its colour is white with alpha 0, so a fade in passes
    // through white and not through grey.
    fader->AddComponent<Engine::UI::Image>()->color = Engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    AddAnimator(fader, "Fader");
    auto* turnOff = fader->AddComponent<TurnOff>();
    GameObject* white = FullPanel("StartWhite", fader);
    white->AddComponent<Engine::UI::Image>();
    turnOff->startWhite = white;
}

// Expects the finished character, because child 0 is taken as the doll without a test. The
// particle systems hang under the controller's object, while the points they are played at hang
// under the doll.
void BuildEffects(GameObject* character) {
    GameObject* effects = Object("ParticleController");
    auto* particles = effects->AddComponent<ParticleController>();
    GameObject* effectsCamera = Object("EmojiCamera", effects);
    // A mask of 0 selects no layer, so this camera draws no scene objects until the mask is
    // changed.
    effectsCamera->AddComponent<Engine::Camera>()->cullingMask = 0;
    particles->emojiCamera = effectsCamera;
    auto system = [&](const char* name) { return Object(name, effects)->AddComponent<Engine::ParticleSystem>(); };
    particles->sparkleSFX = system("Sparkle");
    particles->heartEyesFX = system("HeartEyes");
    particles->heartFX = system("Hearts");
    // The confetti burst is shown when it plays and hides itself once its particles are gone; its sound plays
    // when it appears.
    Engine::ParticleSystem* confetti = system("ScreenConfetti");
    // Looping has to be off, or the burst would never run out and the object would not hide
    // itself. Emission lasts 1.5 seconds and a particle born at the end lives 1.5 more, so the
    // burst is gone after about 3 seconds.
    confetti->main.loop = false;
    confetti->main.duration = 1.5f;
    confetti->main.startLifetime = 1.5f;
    GameObject* confettiObject = confetti->GetGameObject();
    confettiObject->AddComponent<OffParticleSystem>();
    auto* confettiSound = confettiObject->AddComponent<EffectAudioTrigger>();
    confettiSound->audioEffectType = AudioEffectTypes::Confetti;
    confettiSound->playTrigger = PlayTrigger::OnEnable;
    confettiObject->SetActive(false);
    particles->screenConfetti = confetti;
    particles->posingParticle = system("PosingBurst");
    Engine::Transform* doll = character->GetTransform()->GetChild(0);
    auto anchor = [&](const char* name, float height) {
        // The points are children of the doll with local heights, so they follow it when it moves
        // or turns. Zero is the doll's origin; the shoe point at -0.55 lies below it and the hair
        // point at 1.0 is the highest.
        GameObject* point = Object(name, doll->GetGameObject());
        point->GetTransform()->SetLocalPosition({0.0f, height, 0.0f});
        return Ref<Engine::Transform>(point->GetTransform());
    };
    particles->facePosition = anchor("FacePoint", 0.85f);
    particles->hairPosition = anchor("HairPoint", 1.0f);
    particles->topPosition = anchor("TopPoint", 0.4f);
    particles->bottomPosition = anchor("BottomPoint", 0.0f);
    particles->torsoPosition = anchor("TorsoPoint", 0.3f);
    particles->shoePosition = anchor("ShoePoint", -0.55f);
    particles->accessoryPosition = anchor("AccessoryPoint", 0.6f);
}

void BuildPersistentUI(GameObject* canvas) {
    GameObject* overlay = FullPanel("PersistentUI", canvas);
    auto* persistent = overlay->AddComponent<PersistentUI>();
    persistent->pointerTutorial = InactiveObject("PointerTutorial", overlay);
    GameObject* holder = Object("NotEnoughCashHolder", overlay);
    GameObject* prompt = Panel("NotEnoughCash", holder, {0.0f, 0.0f}, {700.0f, 240.0f});
    Text("Message", prompt, {0.0f, 0.0f}, "Not enough cash!");
    auto* promptAnimation = AddAnimator(prompt, "NotEnoughCash");
    // Switched off so that the prompt's animation does not play as soon as the scene opens. The
    // animator and the holder are both stored, so the message can be animated and shown or hidden
    // separately.
    promptAnimation->SetEnabled(false);
    persistent->notEnoughCash = promptAnimation;
    persistent->notEnoughCashOBJ = holder;
    persistent->stepIndicator = Panel("StepIndicator", overlay, {0.0f, 880.0f}, {900.0f, 60.0f});
    // The indicators are built into the panel, so it has to be stored first; the balance text
    // below follows the same order.
    ClosingSteps::BuildStepIndicators(persistent->stepIndicator.Get());
    persistent->keyList = Panel("KeyList", overlay, {-420.0f, 800.0f}, {200.0f, 60.0f});
    persistent->balanceUI = Panel("Balance", overlay, {420.0f, 800.0f}, {200.0f, 60.0f});
    AddBalanceDisplay(persistent->balanceUI.Get());
}

// Gives the client manager the shared templates themselves. The character reference and the box
// holder are found by name inside the doll reference template, so they point into the template and
// not into a copy in the scene.
void BuildClients() {
    const Templates& templates = EnsureTemplates();
    GameObject* object = Object("ClientManager");
    auto* clients = object->AddComponent<ClientManager>();
    clients->clientPrefab = templates.clientLine;
    clients->dollReference = templates.dollReference;
    clients->charRef = templates.dollReference->GetTransform()->Find("CharRef")->GetGameObject();
    clients->boxHolder = templates.dollReference->GetTransform()->Find("BoxHolder");
    // Unlike the templates, the holder belongs to the scene and goes away with the client
    // manager's object.
    clients->clientHolder = Object("ClientHolder", object)->GetTransform();
}

void BuildServices(GameObject* canvas) {
    Object("EventSystem")->AddComponent<Engine::EventSystem>();
    Object("Utility")->AddComponent<Utility>();
    auto* ads = Object("AdManager")->AddComponent<AdManager>();
    // Its settings: the reward multiplier and, per item kind, the positions in the kind's picture list
    // ("Items/ItemSprites", "Items/FantasySpriteData") of the items a rewarded video unlocks.
    if (std::optional<Engine::Json> settings =
            Engine::Runtime::Current().Service<Engine::AssetDatabase>().ReadJson(kAdSettingsPath)) {
        Engine::JsonError error;
        // Writes the values into the existing component. A missing file skips this block without a
        // message, and a file that cannot be converted logs a warning; the scene is built further
        // in both cases.
        if (!Engine::FromJsonInto(*settings, *ads, &error))
            Engine::Log::Warning(
                fmt::format("Advertisement settings \"{}\" not read: {}", kAdSettingsPath, error.message));
    }
    Object("HapticManager")->AddComponent<HapticManager>();
    Object("EnvironmentManager")->AddComponent<EnvironmentManager>();
    auto* galleryManager = Object("GalleryManager")->AddComponent<GalleryManager>();
    // The gallery and the key screen are given the main canvas, so it has to exist before the
    // services are built.
    ClosingSteps::BuildGallery(*galleryManager, canvas);
    Object("GetKey", canvas)->AddComponent<GetKey>();
}

// The daily bonus dialog and the chest room: full-screen views that close with their exit button.
DailyBonusView* BuildDailyBonusView(GameObject* canvas) {
    GameObject* view = FullPanel("DailyBonusView", canvas);
    view->AddComponent<Engine::UI::Image>()->color = Engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    auto* bonus = view->AddComponent<DailyBonusView>();
    Text("Title", view, {0.0f, 500.0f}, "Daily Bonus");
    // The exit button is bound to the view component made above, so the component has to be added
    // before the button.
    Button("ExitButton", view, {0.0f, -700.0f}, "Close")->onClick.Add(bonus, &DailyBonusView::Exit);
    // Switched off last, when the content is complete. The caller keeps the returned component,
    // through which the hidden dialog can still be reached.
    view->SetActive(false);
    return bonus;
}

// Works like the daily bonus dialog: built in full, bound to its own exit handler, then hidden
// until it is opened.
DailyRewardView* BuildDailyRewardView(GameObject* canvas) {
    GameObject* view = FullPanel("DailyRewardView", canvas);
    view->AddComponent<Engine::UI::Image>()->color = Engine::Color(0.1f, 0.0f, 0.1f, 0.8f);
    auto* reward = view->AddComponent<DailyRewardView>();
    Text("Title", view, {0.0f, 700.0f}, "Chest Room");
    Button("ExitButton", view, {0.0f, -800.0f}, "NO, THANKS")->onClick.Add(reward, &DailyRewardView::ClickExit);
    view->SetActive(false);
    return reward;
}

}  // namespace

void BuildMainScene() {
    // Creation-time order: the game manager first (it runs early), then the level data it reads.
    auto* game = Object("GameManager")->AddComponent<GameManager>();
    game->maxNumberOfLevels = GameManager::kLevelCount;
    game->flashGalleryAtRecap = true;
    game->dollRoomLevelUnlocks = {4, 9, 14, 19, 24};
    // This first call makes the client and doll reference templates too. On a later build of the
    // scene it returns the shop made earlier.
    game->shopPrefab = EnsureTemplates().shop;
    game->endLevelCamera = InactiveObject("EndLevelCamera");
    auto* data = Object("DataContainer")->AddComponent<DataContainer>();
    data->catalog = Engine::Resources::Load<LevelDataCatalog>(LevelDataCatalog::kPath);

    GameObject* canvas = Canvas("Canvas");
    BuildServices(canvas);
    BuildFader();
    BuildClients();

    GameObject* stage = Object("Stage");
    // The doll has to be built before the effects, which attach their points to it, and before the
    // steps, which receive this content.
    const DollContent doll = DollBuilder::Build(stage);
    GameObject* character = doll.character.Get();
    BuildEffects(character);

    GameObject* stepsObject = Object("StepsManager");
    auto* manager = stepsObject->AddComponent<StepsManager>();
    auto* loader = stepsObject->AddComponent<StepLoader>();
    // Child 0 of the character is the doll, the same object that carries the effect points. The
    // skin tone component is expected on it.
    loader->quickSetDoll = character->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<QuickSetSkinTone>();
    manager->stepLoader = loader;
    GameObject* cameraParent = Object("StepCameras");
    // The step panels share one full-screen parent on the main canvas. It is created before the
    // persistent UI, which is added to the same canvas near the end.
    GameObject* stepUI = FullPanel("StepUI", canvas);
    manager->cameraParent = cameraParent->GetTransform();
    manager->stepUI = stepUI->GetTransform();
    auto* looks = Object("DollVisualDataManager")->AddComponent<DollVisualDataManager>();
    ClosingSteps::BindLooks(*looks, doll);
    manager->dollVisualDataManager = looks;
    // The dialogs open over everything, the end screens and the unlock calendar included.
    GameObject* dialogs = Canvas("DialogCanvas", 200);
    manager->dailyBonusView = BuildDailyBonusView(dialogs);
    manager->dailyRewardView = BuildDailyRewardView(dialogs);

    // The fields are filled in declaration order: step objects, cameras, UI. They have the same
    // type, so swapping two of them would compile and put the children under the wrong parents.
    // The counter keeps its default of 0.
    StepBuilder steps{stepsObject, cameraParent, stepUI};
    BuildCameraAndLight(*manager);
    BuildSteps(*manager, *loader, steps, doll);
    // This call and the next one receive the loader after BuildSteps has set its four
    // customization steps.
    BuildCustomizeUI(canvas, *manager, *loader);
    BindCustomizeModels(*loader, doll);
    // The hub shows the start button that suits each arriving client.
    game->ToggleFantasyMode.Add(loader->introStep.Get(), &Intro::ToggleFantasyMode);
    BuildDollVariants(*loader);
    BuildDollSetup(stepsObject, *loader, doll);
    // The component is searched for after BuildDollSetup has worked on the same object. Without
    // one, preparing the broken pose is skipped.
    if (auto* pose = stepsObject->GetComponent<SetBodyPart>()) Limbs::PrepareBrokenPose(*pose, *loader);
    BuildPersistentUI(canvas);
    // Comes after the content of the two canvases has been built, so the buttons are there to be
    // given their sounds. A button added to them later would need its own call.
    AddButtonSounds(canvas);
    AddButtonSounds(dialogs);
    // The hub's button already runs ChangeNotifyButton on a click, and here it also becomes the
    // opener of the calendar. The calendar's own canvas is not part of the two sound calls above.
    BuildUnlockMenu(loader->introStep->unlocksButton.Get());
}

}  // namespace Glimmora::Scenes
