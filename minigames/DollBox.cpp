/*
 * Runs the boxing step as a chain of flags and routines: a toggle press passes through ads, locks
 * and prices to the chosen box, and from then on Update reads the presses that pull the box in and
 * close its lid. The simple variant goes from the choice to the picture by its next button. Both
 * ways end in TakePicture, which spreads drawing, reading and writing over several frames to keep
 * each one short. The flag savingPictures ties the routines together: the next step begins only
 * once it is false. The flag takePhoto limits saving to once per step start.
 */
#include "minigames/DollBox.h"

#include "core/DataContainer.h"
#include "core/DollPictures.h"
#include "core/GameManager.h"
#include "core/LevelTemplate.h"
#include "core/DragInput_UI.h"
#include "core/ParticleController.h"
#include "core/RotateObject.h"
#include "core/SetOrientation.h"
#include "core/StepsManager.h"
#include "core/TurnOff.h"
#include "core/Utility.h"
#include "doll/DollNew.h"
#include "doll/SelectorInfo.h"
#include "engine/Animator.h"
#include "engine/Cloth.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIRawImage.h"
#include "engine/UIToggle.h"
#include "engine/UIToggleGroup.h"
#include "minigames/Box.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "services/AdManager.h"
#include "services/ConvertToRV.h"
#include "services/HapticManager.h"
#include "shop/GalleryManager.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmora {

namespace {

using CustomizeTypes = DataEnums::CustomizeTypes;
using ItemTypes = DataEnums::ItemTypes;

constexpr const char* kIdleBoxIndexKey = "IdleBoxIndex";
constexpr const char* kResultFolder = "tempData";
// The name is fixed, so each new client result overwrites the one before.
constexpr const char* kResultFile = "tempData/tempDollResult";
// The wait before the next step when the gallery does not flash; with the flash,
// recapFlashDuration takes its place.
constexpr float kAfterPictureSeconds = 0.25f;
constexpr float kPictureDelaySeconds = 1.5f;
// How much of the level's picture is drawn by the end of its first and second frames. The first frame also sets
// the drawing up (the draw list, the lights, what the rest is checked against), so it draws a little less.
constexpr float kPictureFirstPart = 0.3f;
// Counted from the start of the picture, not added to the first part: the shares are 30, 35 and,
// when the picture is read, the last 35 percent.
constexpr float kPictureSecondPart = 0.65f;
// How much of the client's picture is drawn in the frame before it is read.
constexpr float kResultPictureFirstPart = 0.5f;
constexpr Engine::Vector3 kPlaceWithoutBox{0.0f, 1.0f, 0.0f};

// The client's result picture outlives the level (the client brings the doll back), so the box keeps the last
// one here and destroys it when the next level's replaces it.
Engine::Ref<Engine::Texture2D>& LastResultPicture() {
    // Being static, it starts empty, is shared by every instance of the step and keeps its value
    // when a step is destroyed.
    static Engine::Ref<Engine::Texture2D> picture;
    return picture;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool Shown(const Engine::Ref<Engine::GameObject>& object) {
    const Engine::GameObject* o = object.Get();
    return o && o->ActiveSelf();
}

// Without a Utility no press counts as being on the UI, so presses still reach the box.
bool PointerOverUI() {
    Utility* utility = Utility::instance.Get();
    return utility && utility->CustomIsFingerOverUI();
}

Engine::Vector2 Pointer() {
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    return {mouse.x, mouse.y};
}

// Without a GameManager this gives 0, so callers behave as in the first level: no interstitial,
// and the choice is stored as the idle box.
int LevelIndex() {
    const GameManager* game = GameManager::instance.Get();
    return game ? game->currentLevelIndex : 0;
}

void ButtonHaptic() {
    if (HapticManager* haptics = HapticManager::instance.Get()) haptics->ButtonHaptic();
}

}  // namespace

void DollBox::Awake() {
    Step::Awake();
    // The previous client's order decides the mode if there is one; otherwise the level's own
    // setting does. ToggleFantasyMode can still change it afterwards.
    const ClientManager* clients = ClientManager::instance.Get();
    const Client* previous = clients ? clients->PrevClientScript() : nullptr;
    if (previous) {
        fantasyMode = previous->clientOrder.isFantasy;
    } else if (const LevelTemplate* level = DataContainer::CurrentLevelData()) {
        fantasyMode = level->fantasyCustomize;
    }
    setScript = GetComponent<SetOrientation>();
    if (GameManager* game = GameManager::instance.Get()) game->ToggleFantasyMode.Add(this, &DollBox::ToggleFantasyMode);
}

// Only the level's picture goes with the step. The client's result picture stays in
// LastResultPicture, because it is still needed in later levels.
void DollBox::OnDestroy() {
    DestroyPicture(recapPicture.Get());
    Step::OnDestroy();
}

const std::vector<Engine::Ref<Engine::GameObject>>& DollBox::Boxes() const {
    return fantasyMode ? dollBoxFantasyList : dollBoxList;
}

// Null means there is no group, no such child or no Toggle on it. RefreshBoxCells counts on that
// null to end its loop.
Engine::UI::Toggle* DollBox::BoxToggle(int index) const {
    const Engine::UI::ToggleGroup* group = toggleGroup.Get();
    const Engine::Transform* cell = group ? group->GetTransform()->GetChild(index) : nullptr;
    return cell ? cell->GetGameObject()->GetComponent<Engine::UI::Toggle>() : nullptr;
}

// Switches which list Boxes() returns, and with it the locks and purchases used. The cells are not
// redrawn here; that happens in OnStepStart.
void DollBox::ToggleFantasyMode(bool isOn) { fantasyMode = isOn; }

void DollBox::OnStepStart() {
    Step::OnStepStart();
    boxPrice = 0;
    if (Engine::UI::Button* back = backButton.Get()) {
        back->GetGameObject()->SetActive(false);
        back->SetInteractable(true);
    }
    HoldDress();
    if (skipInput) {
        SetShown(skipNextButton, false);
        SetShown(swipeTutorial, false);
        if (Engine::GameObject* boxes = boxesParent.Get()) boxes->GetTransform()->SetPosition(Engine::Vectors::Zero);
    }
    // GoBackToCustomize hides the current box but keeps it as the choice, so coming back to the
    // step has to show it again.
    if (currentBox && !Shown(currentBox)) SetShown(currentBox, true);
    if (Engine::Animator* doll = charAnim.Get()) doll->SetEnabled(false);
    const GameManager* game = GameManager::instance.Get();
    SetShown(selectionPointTutorial, game && game->isTutorial);
    // This step works with its own three cameras, so the one the manager holds for it is switched
    // off before camera1 goes live.
    if (StepsManager* manager = stepsManager())
        if (Engine::Transform* stepCamera = manager->GetCamera(this)) stepCamera->GetGameObject()->SetActive(false);
    MakeLive(camera1);
    // Clearing takePhoto lets SavePicture work again, so returning to the step and finishing it
    // anew takes a new picture.
    takePhoto = false;
    savingPictures = false;
    if (Engine::UI::ToggleGroup* group = toggleGroup.Get()) {
        // No toggle needs to be on until the player chooses; HandleSelection takes this freedom
        // away again with the first choice.
        group->allowSwitchOff = true;
        group->SetAllTogglesOff(false);
    }
    RefreshBoxCells();
}

// The box is handed to the client manager only in levels that show clients. It is whichever box is
// current when the step ends.
void DollBox::OnStepEnd() {
    Step::OnStepEnd();
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    if (ClientManager* clients = ClientManager::instance.Get(); clients && level && level->showClients)
        clients->AddBoxReference(currentBox.Get());
}

// Takes the first active model of the "Cloth" item as the top. If none is found, dressMain keeps
// the value it had, and the cloth setting is still applied to that.
void DollBox::HoldDress() {
    if (const DollNew* stage = doll.Get()) {
        if (const DollNew::Item* cloth = stage->GetItem("Cloth")) {
            for (const auto& model : cloth->objects) {
                if (Engine::GameObject* top = model.Get(); top && top->ActiveSelf()) {
                    dressMain = top;
                    break;
                }
            }
        }
    }
    if (Engine::GameObject* dress = dressMain.Get())
        if (auto* cloth = dress->GetComponentInChildren<Engine::Cloth>()) cloth->worldAccelerationScale = 0.0f;
}

// Walks the toggles rather than the boxes, so cells left over from a longer list are hidden: with
// 8 cells and 6 boxes, cells 6 and 7 go off. The tick follows chosenIndex, which outlasts a return
// to the step.
void DollBox::RefreshBoxCells() {
    const int count = static_cast<int>(Boxes().size());
    for (int i = 0;; ++i) {
        Engine::UI::Toggle* toggle = BoxToggle(i);
        if (!toggle) break;
        toggle->GetGameObject()->SetActive(i < count);
        if (auto* cell = toggle->GetGameObject()->GetComponent<SelectorInfo>(); cell && i < count) {
            cell->SetLockState(IsLocked(i));
            if (Engine::GameObject* tick = cell->tick.Get()) tick->SetActive(i == chosenIndex);
        }
    }
}

// The camera is passed on by its sibling index, so it has to be a direct child of camParent, and
// reordering those children changes nothing as long as it stays one.
void DollBox::MakeLive(const Engine::Ref<Engine::GameObject>& camera) {
    Engine::GameObject* object = camera.Get();
    if (!object) return;
    object->SetActive(true);
    Engine::GameObject* parent = camParent.Get();
    if (Utility* utility = Utility::instance.Get(); utility && parent)
        utility->ChangeVirtualCamera(parent->GetTransform(), object->GetTransform()->GetSiblingIndex());
}

// Without a shop nothing is locked. A true result therefore also means that the shop exists, which
// HandleSelection builds on.
bool DollBox::IsLocked(int boxIndex) const {
    const ShopManager* shop = ShopManager::instance.Get();
    if (!shop) return false;
    return fantasyMode ? shop->CheckFantasyLockedState(CustomizeTypes::DollBox, ItemTypes::Model, boxIndex)
                       : shop->CheckLockedState(CustomizeTypes::DollBox, ItemTypes::Model, boxIndex);
}

// With ads disabled no box is listed, so a locked box is then offered for purchase instead of for
// a video.
bool DollBox::ListedForVideo(int boxIndex) const {
    const AdManager* ads = AdManager::instance.Get();
    if (!ads || ads->DisableAds()) return false;
    const std::vector<int>& listed = fantasyMode ? ads->FantasyDollBoxRVs() : ads->RegularDollBoxRVs();
    return std::find(listed.begin(), listed.end(), boxIndex) != listed.end();
}

// The index is checked here, before any ad or payment; HandleSelection and TakeBox use it as it
// comes.
void DollBox::SelectDollBox(int boxIndex) {
    if (boxIndex < 0 || boxIndex >= static_cast<int>(Boxes().size())) {
        Engine::Log::Warning(fmt::format("DollBox: there is no box {}", boxIndex));
        return;
    }
    AdManager* ads = AdManager::instance.Get();
    // Levels 0 and 1 go straight to the choice, as does a game without ads; from level 2 on the
    // choice waits for the interstitial's callback.
    if (!ads || ads->DisableAds() || LevelIndex() < 2) {
        HandleSelection(boxIndex);
        return;
    }
    Engine::Ref<DollBox> self(this);
    ads->ShowInterstitialAd("SelectFreeBox", [self, boxIndex] {
        // The step may be gone by the time the ad calls back, so the reference is looked up again
        // instead of using a captured this.
        if (DollBox* step = self.Get()) step->HandleSelection(boxIndex);
    });
}

// Sorts the choice into three cases: an unlocked box is taken at the free price, a locked one
// listed for video goes to UnlockWithVideo, and any other locked one must be bought first. A
// failed purchase leaves the current box and boxPrice as they were.
void DollBox::HandleSelection(int boxIndex) {
    if (Engine::UI::ToggleGroup* group = toggleGroup.Get()) group->allowSwitchOff = false;
    ShopManager* shop = ShopManager::instance.Get();
    if (IsLocked(boxIndex)) {
        if (ListedForVideo(boxIndex)) {
            UnlockWithVideo(boxIndex);
            return;
        }
        const bool bought = shop && (fantasyMode
                                         ? shop->AttemptFantasyPurchase(CustomizeTypes::DollBox, ItemTypes::Model, boxIndex)
                                         : shop->AttemptPurchase(CustomizeTypes::DollBox, ItemTypes::Model, boxIndex));
        if (!bought) {
            Engine::Log::Warning("Not Enough Money");
            return;
        }
        // A purchase can only have succeeded through a shop, so the pointer needs no further check
        // in this branch.
        if (fantasyMode)
            shop->UnlockFantasyItem(CustomizeTypes::DollBox, ItemTypes::Model, boxIndex);
        else
            shop->UnlockItem(CustomizeTypes::DollBox, ItemTypes::Model, boxIndex);
        if (Engine::UI::Toggle* toggle = BoxToggle(boxIndex))
            if (auto* cell = toggle->GetGameObject()->GetComponent<SelectorInfo>()) cell->SetLockState(false);
        boxPrice = shop->PaidCustomizationPrice();
    } else {
        boxPrice = shop ? shop->FreeCustomizationPrice() : 0;
    }
    TakeBox(boxIndex);
}

// An unfinished video changes nothing. A finished one unlocks the box first and then goes through
// HandleSelection again, which now finds it unlocked and takes it.
void DollBox::UnlockWithVideo(int boxIndex) {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) return;
    Engine::Ref<DollBox> self(this);
    ads->ShowRewardedAd(fantasyMode ? "FantasyDollBox" : "RegularDollBox", [self, boxIndex](bool watched) {
        DollBox* step = self.Get();
        if (!step) return;
        if (!watched) {
            Engine::Log::Info("Didn't finish ad");
            return;
        }
        if (ShopManager* shop = ShopManager::instance.Get()) {
            if (step->fantasyMode)
                shop->UnlockFantasyItem(CustomizeTypes::DollBox, ItemTypes::Model, boxIndex);
            else
                shop->UnlockItem(CustomizeTypes::DollBox, ItemTypes::Model, boxIndex);
        }
        if (Engine::UI::Toggle* toggle = step->BoxToggle(boxIndex))
            if (auto* cell = toggle->GetGameObject()->GetComponent<SelectorInfo>()) cell->SetLockState(false);
        if (Engine::GameObject* ui = step->stepUI.Get()) {
            if (auto* videoCells = ui->GetComponentInChildren<ConvertToRV>(true)) {
                videoCells->SetTargetSelectorParticle(boxIndex);
                videoCells->SelectItemCheckmark(boxIndex);
            }
        }
        step->HandleSelection(boxIndex);
        // Has to follow HandleSelection, which has just set boxPrice to the free price for the
        // newly unlocked box.
        if (const ShopManager* shop = ShopManager::instance.Get()) step->boxPrice = shop->RvCustomizationPrice();
    });
}

void DollBox::TakeBox(int boxIndex) {
    Engine::GameObject* chosen = Boxes()[static_cast<size_t>(boxIndex)].Get();
    if (!chosen) return;
    // The idle world's first box is the one the player actually took in the first level, once it is theirs.
    if (LevelIndex() == 0) Engine::PlayerPrefs::SetInt(kIdleBoxIndexKey, boxIndex);
    // The earlier box is hidden only if it is a different one, so choosing the same box twice does
    // not switch it off and on.
    if (Engine::GameObject* shown = currentBox.Get(); shown && shown != chosen) shown->SetActive(false);
    chosen->SetActive(true);
    currentBox = chosen;
    chosenIndex = boxIndex;
    // The box's first child carries both its Animator and its Box script. Without them Update has
    // no intro to wait for, and the lid phase does nothing.
    Engine::Transform* first = chosen->GetTransform()->GetChild(0);
    boxAnim = first ? first->GetGameObject()->GetComponent<Engine::Animator>() : nullptr;
    boxScript = first ? first->GetGameObject()->GetComponent<Box>() : nullptr;

    // The simple variant has no pull-in that would put the doll in its place, so it is placed as
    // soon as a box is chosen, and the next button appears only now.
    if (skipInput) {
        SetShown(skipNextButton, true);
        const SetOrientation* orientation = setScript.Get();
        if (Engine::Transform* target = orientation ? orientation->target.Get() : nullptr) {
            if (std::optional<Engine::Vector3> inside = MirroredPlaceInBox())
                target->SetLocalPosition(*inside);
            else
                target->SetPosition(kPlaceWithoutBox);
        }
    }

    if (Engine::UI::Toggle* toggle = BoxToggle(boxIndex)) {
        if (auto* cell = toggle->GetGameObject()->GetComponent<SelectorInfo>()) {
            if (Engine::GameObject* previous = currentTick.Get(); previous && previous != cell->tick.Get())
                previous->SetActive(false);
            currentTick = cell->tick;
            SetShown(currentTick, true);
        }
    }
    // The hint that asked for a choice moves over to the next button, 60 units to the right of its
    // anchor. This happens only while the hint is showing.
    if (Engine::GameObject* hint = selectionPointTutorial.Get(); hint && hint->ActiveSelf()) {
        if (Engine::GameObject* next = skipNextButton.Get()) {
            hint->GetTransform()->SetParent(next->GetTransform(), false);
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(hint->GetTransform()))
                rect->SetAnchoredPosition({60.0f, 0.0f});
        }
    }
    // From here on Update reads presses for the box.
    activated = true;
    if (!rotated) tutorialCoroutine = StartCoroutine(ShowLater(spinTutorial, true, 1.0f));
}

void DollBox::Update() {
    if (DragInput_UI* drag = dragUI.Get(); drag && drag->dragging && !rotated) {
        rotated = true;
        // Waits as long as the showing in TakeBox does, so it lands after it: with a box chosen at
        // 0 s and a drag begun at 0.4 s, the hint appears at 1 s and goes at 1.4 s. A shorter wait
        // here could hide it first and leave it on screen.
        StartCoroutine(ShowLater(spinTutorial, false, 1.0f));
    }
    if (!activated || skipInput) return;
    // Presses are ignored while the box's intro transition runs, so a swipe cannot start to move a
    // box that is still arriving.
    if (const Engine::Animator* animator = boxAnim.Get();
        animator && animator->IsActiveAndEnabled() && animator->IsInTransition("BoxIntro", 0))
        return;
    PressesAndPull();
}

// Works through three phases, one per call: wait for the swipe (pullIn false), move the box to
// endLocation (phase3 false), then wait for the tap and the closing lid. Each earlier phase
// returns before the next, so the press that ends one cannot also count in the following one.
void DollBox::PressesAndPull() {
    Engine::GameObject* box = currentBox.Get();
    if (!box) return;
    Engine::Transform* boxTransform = box->GetTransform();
    if (!pullIn) {
        if (const Engine::Animator* hint = tutorialAnim.Get(); hint && !hint->GetGameObject()->ActiveSelf())
            hint->GetGameObject()->SetActive(true);
        if (Engine::Input::GetMouseButtonDown(0) && !PointerOverUI()) {
            lastMousePos = Pointer();
            allowDrag = true;
            // The smoother starts from where the box is now; otherwise its first step could begin
            // from an older position.
            positionSmoother.SetCurrent(boxTransform->Position());
        }
        if (Engine::Input::GetMouseButton(0) && allowDrag) {
            currentMousePos = Pointer();
            // Measured from where the press began, not from the last frame, and positive
            // downwards. With a sensitivity of 150, a press at y 900 pulls the box in at 740 (160)
            // but not yet at 760 (140).
            yDiff = lastMousePos.y - currentMousePos.y;
            if (yDiff >= 0.0f && yDiff >= swipeSensitivity) {
                allowDrag = false;
                pullIn = true;
                if (Engine::GameObject* hint = swipeTutorial.Get())
                    if (auto* animator = hint->GetComponent<Engine::Animator>()) animator->SetTrigger("EndTutorial");
                // The new camera is made live before the old one is hidden, so there is no moment
                // with neither active.
                MakeLive(camera2);
                SetShown(camera1, false);
                for (const auto& piece : toggleObjects) SetShown(piece, false);
            }
        }
        // Letting go short of the distance drops the swipe; the next press measures from its own
        // start.
        if (Engine::Input::GetMouseButtonUp(0)) allowDrag = false;
        return;
    }
    if (!phase3) {
        Engine::Transform* end = endLocation.Get();
        if (!end) return;
        // Runs once per frame until the box is within kArrivedDistance. It is then set exactly on
        // the spot, so no remainder of the smoothing is left.
        boxTransform->SetPosition(positionSmoother.Dampen(end->Position()));
        if (glm::distance(boxTransform->Position(), end->Position()) >= kArrivedDistance) return;
        boxTransform->SetPosition(end->Position());
        phase3 = true;
        const GameManager* game = GameManager::instance.Get();
        if (game && game->isTutorial) SetShown(tapTutorial, true);
        const Box* inBox = boxScript.Get();
        const SetOrientation* orientation = setScript.Get();
        // Only boxes with items and a marked place move the doll; in other boxes it stays where it
        // stands.
        if (inBox && inBox->hasItems && inBox->charPosInBox && orientation && orientation->target)
            orientation->target->SetPosition(inBox->charPosInBox->Position());
        return;
    }
    Box* lid = boxScript.Get();
    if (!lid) return;
    // The tap counts only while the lid is open, at rest and not already asked to close, so quick
    // repeated taps start the tween once.
    if (Engine::Input::GetMouseButtonDown(0) && !PointerOverUI() && !lid->closed && !closeLid && !lid->tweening) {
        closeLid = true;
        SetShown(tapTutorial, false);
        // The cover has to be at its start before the tweener is started just below.
        if (Engine::GameObject* cover = lid->cover.Get(); cover && coverStartLocation)
            cover->GetTransform()->SetPosition(coverStartLocation->Position());
        lid->ActivateTweener();
    }
    // Polls for the end of the tween. Clearing closeLid makes this block run once, so only one
    // picture is scheduled; the closed lid keeps a later tap from setting it again.
    if (closeLid && lid->closed) {
        closeLid = false;
        MakeLive(camera3);
        SetShown(camera2, false);
        for (const auto& effect : confettiFX) SetShown(effect, true);
        StartCoroutine(TakePictureLater(kPictureDelaySeconds));
    }
}

void DollBox::SkipInputNextButton() {
    for (const auto& piece : toggleObjects) SetShown(piece, false);
    HoldDress();
    SetShown(spinTutorial, false);
    MakeLive(camera3);
    SetShown(camera2, false);
    // The hint may still be waiting to appear from TakeBox; without this it could come up in the
    // picture after being hidden above.
    StopCoroutine(tutorialCoroutine);
    if (auto* spin = GetComponent<RotateObject>()) {
        // Undoes the player's spinning, so that the picture shows the doll from the front; the
        // drag area is then switched off to keep it that way.
        if (Engine::Transform* target = spin->target.Get()) target->SetLocalRotation(Engine::Rotations::Identity());
        for (const auto& other : spin->targetList)
            if (Engine::Transform* t = other.Get()) t->SetLocalRotation(Engine::Rotations::Identity());
    }
    if (DragInput_UI* drag = dragUI.Get()) drag->GetGameObject()->SetActive(false);
    for (const auto& effect : confettiFX) SetShown(effect, true);
    StartCoroutine(TakePictureLater(kPictureDelaySeconds));
}

// The object is taken by value because the routine goes on after the caller has returned, and a
// reference parameter would not keep it.
Engine::Routine DollBox::ShowLater(Engine::Ref<Engine::GameObject> object, bool shown, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    SetShown(object, shown);
}

Engine::Routine DollBox::TakePictureLater(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    TakePicture();
}

// Flips only x: a place at (0.2, 1, 0.1) gives (-0.2, 1, 0.1). An empty result means the box has
// no items or no marked place, and callers then use kPlaceWithoutBox.
std::optional<Engine::Vector3> DollBox::MirroredPlaceInBox() const {
    const Box* box = boxScript.Get();
    if (!box || !box->hasItems || !box->charPosInBox) return std::nullopt;
    const Engine::Vector3 inside = box->charPosInBox->LocalPosition();
    return Engine::Vector3(-inside.x, inside.y, inside.z);
}

void DollBox::PlaceDollForPicture(Engine::Transform* place) const {
    if (place) place->SetPosition(MirroredPlaceInBox().value_or(kPlaceWithoutBox));
}

void DollBox::TakePicture() {
    // The doll is placed before the first part is drawn, since all parts of the picture must show
    // the same scene.
    PlaceDollForPicture(recapDollPos.Get());
    if (!takePhoto) {
        // The level's picture takes most of a frame to draw: a first part is drawn now, more of it a frame later
        // and the rest when it is read a frame after that (kPictureFirstPart, kPictureSecondPart), as the scene
        // stands now.
        if (Engine::RenderTexture* source = _recapTexture.Get()) source->DrawFirstPart(kPictureFirstPart);
        // Set only when a save is really coming. If the picture was already taken, SavePicture
        // returns at once and would never clear the flag, and NextStepLater would wait for good.
        savingPictures = true;
    }
    StartCoroutine(FinishPictureAndSave());
    const GameManager* game = GameManager::instance.Get();
    const bool flash = game && game->flashGalleryAtRecap;
    StartCoroutine(NextStepLater(flash ? game->recapFlashDuration : kAfterPictureSeconds));
}

Engine::Routine DollBox::NextStepLater(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    // One long frame can outlast the wait; the pictures saved in the frames after TakePicture come first.
    co_await Engine::WaitUntil([this] { return !savingPictures; });
    if (StepsManager* manager = stepsManager()) manager->NextStep(*this);
}

void DollBox::SavePicture() {
    if (takePhoto) return;
    // Set before the work starts, so a second call before the next step start does nothing.
    takePhoto = true;
    ButtonHaptic();

    if (Engine::RenderTexture* source = _recapTexture.Get()) {
        // The step owns this picture, so the one from an earlier pass is destroyed before its
        // reference is replaced.
        DestroyPicture(recapPicture.Get());
        recapPicture = ReadPicture(*source, Engine::TextureFormat::RGBA32);
        pictureFileName = CurrentDollPictureFileName();
        WritePicture(*recapPicture.Get(), pictureFileName);
        if (Engine::UI::RawImage* image = pictureImage.Get()) image->texture = recapPicture.Get();
    } else {
        Engine::Log::Warning("DollBox: no picture camera; the level's picture is not taken");
    }

    // Whoever finishes last clears savingPictures: the result picture's routine if there is such a
    // picture, otherwise this method.
    if (dollResultTexture) {
        StartCoroutine(DrawAndSaveResultPicture());
    } else {
        savingPictures = false;
    }

    if (TurnOff* fader = TurnOff::instance.Get()) fader->TransitionToEndFade();
    const GameManager* game = GameManager::instance.Get();
    if (game && game->flashGalleryAtRecap) StartCoroutine(FlashGallery(game->recapFlashDuration));
}

Engine::Routine DollBox::FinishPictureAndSave() {
    co_await Engine::NextFrame();
    // SavePicture can also be called from outside between these frames; once it has read the
    // picture, there is nothing left to draw on.
    if (Engine::RenderTexture* source = _recapTexture.Get(); source && !takePhoto) source->DrawMore(kPictureSecondPart);
    co_await Engine::NextFrame();
    SavePicture();
}

Engine::Routine DollBox::DrawAndSaveResultPicture() {
    // Both pictures in one frame take longer than a frame may, and so does the client's own (a small picture, but
    // all of the doll's triangles): half of it is drawn a frame later, the rest when it is read the frame after.
    // The boxed doll holds still while the step waits for the next one, so it is drawn as it stood.
    co_await Engine::NextFrame();
    if (Engine::RenderTexture* source = dollResultTexture.Get()) source->DrawFirstPart(kResultPictureFirstPart);
    co_await Engine::NextFrame();
    // Looked up again after each wait, because the texture may have gone in the meantime.
    if (Engine::RenderTexture* source = dollResultTexture.Get()) {
        Engine::Files::CreateDirectory(kResultFolder);
        Engine::Ref<Engine::Texture2D>& last = LastResultPicture();
        Engine::Texture2D* result = ReadPicture(*source, Engine::TextureFormat::RGBA32);
        WritePicture(*result, kResultFile);
        // The client manager gets the new picture before the last one is destroyed.
        if (ClientManager* clients = ClientManager::instance.Get()) clients->SetDollResultImage(result);
        DestroyPicture(last.Get());
        last = result;
    }
    // Outside the check above, so a missing texture cannot hold up the next step.
    savingPictures = false;
}

Engine::Routine DollBox::FlashGallery(float duration) {
    // The client's picture takes the two frames after the level's: waking the gallery's cells in either would
    // overrun the frame, and three frames later the flash looks no different.
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    GalleryManager* gallery = GalleryManager::instance.Get();
    if (!gallery) co_return;
    // Comes after SavePicture has written the level's picture, so the reload can include it.
    gallery->ReloadGallery();
    gallery->GalleryActiveState(true);
    // The next step may begin in the frame this ends, which stops the sequence: the gallery closes either way.
    struct CloseGallery {
        // Runs at the normal end and also when the waiting routine is destroyed, since that
        // destroys its locals. It looks the gallery up anew, as it may no longer exist by then.
        ~CloseGallery() {
            if (GalleryManager* shown = GalleryManager::instance.Get()) shown->GalleryActiveState(false);
        }
    } closeAtEnd;
    if (ParticleController* particles = ParticleController::instance.Get()) particles->PlayScreenConfetti();
    co_await Engine::WaitSeconds(duration * 2.0f / 3.0f);
    // The fader comes on for the last third: with a duration of 3 seconds, after 2 seconds,
    // leaving 1.
    if (TurnOff* fader = TurnOff::instance.Get()) fader->GetGameObject()->SetActive(true);
    co_await Engine::WaitSeconds(duration / 3.0f);
}

void DollBox::GoBackToCustomize() {
    // Blocks a second press while the step is being left; OnStepStart makes the button usable
    // again.
    if (Engine::UI::Button* back = backButton.Get()) back->SetInteractable(false);
    SetShown(currentBox, false);
    if (Engine::Animator* animator = charAnim.Get()) animator->SetTrigger("default");
    if (StepsManager* manager = stepsManager()) manager->GoBackLastStep();
}

}  // namespace Glimmora
