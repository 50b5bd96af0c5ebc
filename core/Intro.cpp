/*
 * Runs the hub in front of a level: it sets up buttons, badges, the waiting client and her order,
 * then leads into play. StartLevelButton saves the client, reports the start and triggers the
 * fade. A plain level continues in TransitionToGame when the fade has finished, while bonus,
 * revenge and challenge levels leave through a scene switch of GameManager. NextClientButton locks
 * the hub, and the client service's AllowNextClient event unlocks it through
 * TurnOnNextClientButton. The client has to be saved before StartLevel is called, and OnStepEnd
 * passes the client's doll skin on to the level's doll.
 */
#include "core/Intro.h"

#include "core/DataContainer.h"
#include "core/DollPictures.h"
#include "core/EnvironmentManager.h"
#include "core/GameManager.h"
#include "core/LevelTemplate.h"
#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "core/TurnOff.h"
#include "doll/BodyTextureHandler.h"
#include "engine/Animator.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MaterialAsset.h"
#include "engine/Runtime.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIRawImage.h"
#include "engine/UIText.h"
#include "engine/VirtualCamera.h"
#include "modes/ClientManager.h"
#include "modes/ClientOrder.h"
#include "services/AdManager.h"
#include "services/HapticManager.h"
#include "services/QeltManager.h"
#include "shop/DailyBonusView.h"
#include "shop/GalleryManager.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string>

namespace Glimmora {

namespace {

using Engine::UI::Button;
using LevelType = ClientManager::LevelType;

constexpr int kClientCameraPriority = 12;

// Null without a container or level data, so callers test the result before reading any level
// flag.
const LevelTemplate* CurrentLevel() {
    const DataContainer* container = DataContainer::instance.Get();
    return container ? container->_levelData.Get() : nullptr;
}

/// Neither a bonus, nor a revenge, nor a challenge level.
bool IsPlainLevel(const LevelTemplate& level) {
    return !level.bonusLevel && !level.isRevengeLevel && !level.isChallengeLevel;
}

// Without a manager this gives 0, which OnStepStart treats as the very first level. The manager's
// own value can also be -1: that still hides the early buttons (<= 0) but does not pass the intro
// on by itself (== 0).
int GameLevelIndex() {
    const GameManager* game = GameManager::instance.Get();
    return game ? game->currentLevelIndex : 0;
}

// An empty reference is skipped, so a scene may leave out any of the objects switched through
// these helpers.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void SetShown(const Engine::Ref<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->GetGameObject()->SetActive(shown);
}

void SetInteractable(std::initializer_list<const Engine::Ref<Button>*> buttons, bool interactable) {
    for (const Engine::Ref<Button>* button : buttons)
        if (Button* b = button->Get()) b->SetInteractable(interactable);
}

void ButtonHaptic() {
    if (HapticManager* haptics = HapticManager::instance.Get()) haptics->ButtonHaptic();
}

}  // namespace

Engine::GameObject* Intro::fantasyFixIt() const {
    const Button* button = fantasyFixItButton.Get();
    return button ? button->GetGameObject() : nullptr;
}

Engine::GameObject* Intro::normalFixIt() const {
    const Button* button = fixItButton.Get();
    return button ? button->GetGameObject() : nullptr;
}

void Intro::Awake() {
    Step::Awake();
    const LevelTemplate* level = CurrentLevel();
    // Subscribes only on levels that show clients; on others nothing here reacts to
    // AllowNextClient.
    if (ClientManager* clients = ClientManager::instance.Get(); clients && level && level->showClients)
        clients->AllowNextClient.Add(this, &Intro::TurnOnNextClientButton);
}

void Intro::OnEnable() {
    Step::OnEnable();
    // GoToIdleButton disables the button when pressed, so it is made usable again when the intro
    // comes back. Before stopChecks is set, OnStepStart may still be hiding it.
    if (stopChecks) SetInteractable({&idleButton}, true);
    if (EnvironmentManager* environments = EnvironmentManager::instance.Get();
        environments && environments->IsClientEnvironmentActive())
        environments->ClientEnvironmentState(true);
    if (GameManager* game = GameManager::instance.Get()) game->SetStateOfEndLevelCamera(false);
}

void Intro::OnDestroy() {
    // The intro owns its decoded picture and frees it here. CloseGallery is a static event that
    // outlives this object, so a handler left on it would point to a destroyed intro.
    DestroyPicture(announcedPicture.Get());
    GalleryManager::CloseGallery.Remove(this, &Intro::CloseGallery);
    if (ClientManager* clients = ClientManager::instance.Get())
        clients->AllowNextClient.Remove(this, &Intro::TurnOnNextClientButton);
    Step::OnDestroy();
}

void Intro::OnStepStart() {
    Step::OnStepStart();
    // Entering the intro again must not double the gallery's close handling.
    GalleryManager::CloseGallery.Remove(this, &Intro::CloseGallery);
    GalleryManager::CloseGallery.Add(this, &Intro::CloseGallery);

    const DataContainer* container = DataContainer::instance.Get();
    // The index is 0-based: 4 reads "Day 5", and a missing container reads "Day 1".
    if (Engine::UI::Text* dayText = levelCountText.Get())
        dayText->SetText("Day " + std::to_string((container ? container->currentLevelIndex : 0) + 1));
    CheckNotify();

    // The fader's calls bracket the setup: TurnOffStartWhite comes before the buttons, client and
    // environment change, TransitionToEndFade after them. Its object is activated first.
    TurnOff* fader = TurnOff::instance.Get();
    if (fader) {
        fader->GetGameObject()->SetActive(true);
        fader->TurnOffStartWhite();
    }

    const ShopManager* shop = ShopManager::instance.Get();
    SetShown(dollHouseNotification, shop && shop->CheckToShowIdleNotification());
    ToggleDailyBonusNotification(DailyBonusView::CanOpen());

    const GameManager* game = GameManager::instance.Get();
    const int levelIndex = GameLevelIndex();
    // Repeats on each entry until the shop's check for theme 0 returns false or there is no shop.
    // Then stopChecks stays set and later entries skip the block. It only hides buttons and never
    // shows one.
    if (!stopChecks) {
        if (levelIndex <= 0) {
            SetShown(galleryButton, false);
            SetShown(bonusDButton, false);
            SetShown(shopButton, false);
        }
        if (shop && shop->CheckIdleThemeLockState(0))
            SetShown(idleButton, false);
        else
            stopChecks = true;
    }
    // Stands outside the stopChecks block, so the gallery button is hidden on every entry unless
    // flashGalleryAtRecap is set.
    if (!game || !game->flashGalleryAtRecap) SetShown(galleryButton, false);

    const LevelTemplate* level = CurrentLevel();
    ClientManager* clients = ClientManager::instance.Get();
    if (level && level->showClients) {
        if (Engine::VirtualCamera* camera = clientCam.Get()) camera->priority = kClientCameraPriority;
        if (clients) {
            clients->ActivateDollHolder(true);
            clients->ClientResultTest();
            // Announces the outfit of the doll finished last. It needs a previous client, and is
            // left out after a revenge level and at index 1. After a challenge level at index 5,
            // for example, it starts with false, because only a Fantasy level passes true; the
            // picture's file name depends on that.
            if (clients->prevClient.Get() && clients->prevLevelType != LevelType::Revenge && levelIndex != 1)
                StartCoroutine(ShowIdleOutfitUnlocked(clients->prevLevelType == LevelType::Fantasy));
        }
        if (!level->disableNextClient) SetShown(nextClientButton, true);
        if (level->enableSkipVIPClient) {
            SetShown(skipVIPButton, true);
            if (Button* skip = skipVIPButton.Get()) {
                skip->onClick.Add(this, [] {
                    if (DataContainer* data = DataContainer::instance.Get()) data->SkipVIPClient();
                });
            }
        }
        // The level's own doll stays hidden until OnStepEnd shows it again. Its first child is
        // still handed to SpawnDolls as the doll, or null when there is no character. Bonus and
        // challenge levels spawn no dolls here.
        Engine::GameObject* character = characterObj.Get();
        if (character) character->SetActive(false);
        if (clients && (IsPlainLevel(*level) || level->isRevengeLevel)) {
            Engine::Transform* doll = character ? character->GetTransform()->GetChild(0) : nullptr;
            clients->SpawnDolls(doll ? doll->GetGameObject() : nullptr);
        }
        if (EnvironmentManager* environments = EnvironmentManager::instance.Get())
            environments->ClientEnvironmentState(true);
        if (level->isRevengeLevel) {
            if (Engine::GameObject* panels = revengeOrder.Get()) {
                // The story's number is also the child index of its panel: with value 2, child 2
                // is shown and children 0, 1, 3 and 4 are hidden. The order of the panels in the
                // scene must therefore follow the enum, and a sixth story would need a higher loop
                // limit.
                const int story = static_cast<int>(level->revengeType);
                for (int k = 0; k < 5; ++k)
                    if (Engine::Transform* panel = panels->GetTransform()->GetChild(k))
                        panel->GetGameObject()->SetActive(k == story);
            }
        }
    }

    if (fader) fader->TransitionToEndFade();

    if (levelIndex == 0) {
        // The very first level passes on by itself. The client is saved first: the level's analytics are decided
        // against the client of this level, not the one the previous level left.
        if (clients) clients->SaveClient(LevelType::Normal);
        if (GameManager* manager = GameManager::instance.Get()) manager->StartLevel();
        if (StepsManager* steps = StepsManager::instance.Get()) steps->NextStep(*this);
    }
    // Index 3 is the fourth level. From there on each entry makes the call; nothing here limits
    // how often.
    if (levelIndex >= 3) {
        if (QeltManager* sdk = QeltManager::Instance.Get()) sdk->ShowRateUsPopup();
    }
}

void Intro::OnStepEnd() {
    Step::OnStepEnd();
    ClientManager* clients = ClientManager::instance.Get();
    if (clients) {
        clients->FinishSpawningDolls();  // the copies show the doll as the hub had it, not as the level dresses it
        clients->ClearCharacterReference();
        clients->ClearBoxReference();
    }
    // A level without clients never hid its character in OnStepStart, so it only empties the
    // holder and skips the handover below.
    const LevelTemplate* level = CurrentLevel();
    if (!level || !level->showClients) {
        if (clients) clients->DeleteClientsInHolder();
        return;
    }
    SetShown(characterObj, true);
    // The level's doll takes the skin of the doll the front client brought.
    Engine::MaterialAsset* skin = clients ? clients->GetClientDollSkin() : nullptr;
    // Without a skin from the client, the body's start skin is left as it is.
    if (StepsManager* manager = stepsManager(); manager && skin)
        if (auto* body = manager->GetComponent<BodyTextureHandler>()) body->SetStartSkin(skin->Get());
    if (clients) clients->ActivateDollHolder(false);
    if (EnvironmentManager* environments = EnvironmentManager::instance.Get())
        environments->ClientEnvironmentState(false);
}

// The flag decides only whether a rewarded ad comes first. With ads enabled, a call with true
// shows the ad and returns; a successful ad calls the method again with false, and that second
// pass starts the level. With ads disabled, true runs straight through. Whether the client is
// saved as Fantasy comes from GetFantasyLevelState further down, not from this flag.
void Intro::StartLevelButton(bool fantasy) {
    SetShown(bonusDButton, false);
    AdManager* ads = AdManager::instance.Get();
    if (fantasy && ads && !ads->disableAds) {
        // The ad may end after the intro is gone, so the callback holds a reference it can test
        // instead of a bare this.
        ads->ShowRewardedAd("VIPClientStart", [self = Engine::Ref<Intro>(this)](bool success) {
            Intro* intro = self.Get();
            if (!intro) return;
            if (success)
                intro->StartLevelButton(false);
            else
                Engine::Log::Error(fmt::format("Reward video failed at {} (Intro)", intro->GetName()));
        });
        return;
    }

    const LevelTemplate* level = CurrentLevel();
    TurnOff* fader = TurnOff::instance.Get();
    // Only a plain level waits for the fade to finish; the other kinds leave by a scene switch.
    // Removing before adding keeps a single subscription, since two would advance the steps twice.
    // It is set before the trigger so that the end of the fade finds its listener.
    if (fader && level && IsPlainLevel(*level)) {
        fader->finishedFadeIn.Remove(this, &Intro::TransitionToGame);
        fader->finishedFadeIn.Add(this, &Intro::TransitionToGame);
    }
    if (fader) {
        fader->GetGameObject()->SetActive(true);
        if (Engine::Animator* animator = fader->anim.Get()) animator->SetTrigger("FadeIn2");
    }
    // Blocks a second press during the fade, which would save the client and report the start
    // again.
    SetInteractable({&fixItButton, &fantasyFixItButton, &bonusButton, &revengeButton, &challengeButton}, false);

    GameManager* game = GameManager::instance.Get();
    ClientManager* clients = ClientManager::instance.Get();
    // The first matching kind wins: bonus, then revenge, then challenge. A bonus level saves no
    // client; the other two save theirs before the scene switch is requested.
    if (level && level->bonusLevel) {
        if (game) game->GoBonus();
    } else if (level && level->isRevengeLevel) {
        if (clients) clients->SaveClient(LevelType::Revenge);
        if (game) game->GoRevenge();
    } else if (level && level->isChallengeLevel) {
        if (clients) clients->SaveClient(LevelType::Challenge);
        if (game) game->GoChallenge();
    } else if (level && level->showClients && clients) {
        clients->SaveClient(game && game->GetFantasyLevelState() ? LevelType::Fantasy : LevelType::Normal);
        const StepsManager* steps = StepsManager::instance.Get();
        // The client's order decides the variants the level will use, and they are set before
        // TransitionToGame advances the steps. The underwear colour is always passed on, but
        // dress, messy hair and comb only when the client service has the matching flag set.
        // Without an order or a loader, nothing is changed.
        StepLoader* loader = steps ? steps->stepLoader.Get() : nullptr;
        if (const ClientOrder* order = clients->GetClientOrder(); order && loader) {
            const EntreeModelIndex& variations = order->variations;
            loader->SetUnderwearColor(variations.underwearColor);
            if (clients->dirtyDress) loader->SetNewDirtyDress(variations.dirtyDressIndex);
            if (clients->messyHair) loader->SetNewMessyHair(variations.messyHairIndex);
            if (clients->combHair) loader->SetNewHairCombModel(variations.hairCombModelIndex);
        }
    }

    // Comes after the branches above, so that a client they saved is already in place when the
    // level's analytics are decided.
    if (game) game->StartLevel();
    ButtonHaptic();
    SetShown(crown, false);
}

void Intro::TransitionToGame() {
    // Unsubscribes first, so that a later fade on the shared fader does not advance the steps once
    // more.
    if (TurnOff* fader = TurnOff::instance.Get()) fader->finishedFadeIn.Remove(this, &Intro::TransitionToGame);
    if (EnvironmentManager* environments = EnvironmentManager::instance.Get())
        environments->ManualSwitchActivate(fantasyMode);
    if (StepsManager* steps = StepsManager::instance.Get()) steps->NextStep(*this);
}

void Intro::GoToIdleButton() {
    SetInteractable({&idleButton}, false);
    if (GameManager* game = GameManager::instance.Get()) game->GoToIdle();
    ButtonHaptic();
    if (ClientManager* clients = ClientManager::instance.Get()) SetShown(clients->clientPrefabHierarchy, false);
}

// Locks the hub while the next client comes in. The disabled next button also serves as the mark
// by which TurnOnNextClientButton knows that it has something to unlock. Start buttons and order
// panels are hidden rather than just disabled, as the next client may need different ones.
void Intro::NextClientButton() {
    Engine::Log::Info("NextClient Button pressed");
    if (ClientManager* clients = ClientManager::instance.Get()) clients->NextClientButtonFunc();
    SetInteractable({&nextClientButton}, false);
    for (const Engine::Ref<Button>* button :
         {&fixItButton, &fantasyFixItButton, &bonusButton, &revengeButton, &challengeButton})
        SetShown(*button, false);
    SetShown(fantasyButtonSparkle, false);
    // Hides the text's parent, so everything else under that caption goes with it.
    if (Engine::UI::Text* theme = fantasyThemeText.Get())
        if (Engine::Transform* caption = theme->GetTransform()->Parent()) caption->GetGameObject()->SetActive(false);
    SetInteractable({&idleButton, &galleryButton, &unlocksButton, &rewardsButton}, false);
    for (const Engine::Ref<Engine::GameObject>* panel :
         {&clientGoal, &orderParent, &customOrder, &bonusOrder, &revengeOrder, &challengeOrder, &fantasyHaloForClient})
        SetShown(*panel, false);
}

void Intro::TurnOnNextClientButton() {
    const LevelTemplate* level = CurrentLevel();
    const bool plain = level && IsPlainLevel(*level);
    const Button* next = nextClientButton.Get();
    // A next button that is already usable means the hub was not locked, so the buttons keep their
    // state and only the order panels are refreshed. Outside plain levels the next button stays
    // disabled, so there each call enables the others again.
    if (next && !next->Interactable()) {
        SetInteractable({&fixItButton, &fantasyFixItButton, &bonusButton, &revengeButton, &challengeButton}, true);
        SetInteractable({&nextClientButton}, plain);
        SetInteractable({&idleButton, &galleryButton, &unlocksButton, &rewardsButton, &skipVIPButton}, true);
    }

    const ClientManager* clients = ClientManager::instance.Get();
    const DataEnums::ClientOrderType kind = clients ? clients->clientOrderType : DataEnums::ClientOrderType::Null;
    const bool revenge = level && level->isRevengeLevel;
    const bool challenge = level && level->isChallengeLevel;
    // Each panel is set from the level and order kind on every call, so none remains from the
    // client before. A Custom order on a plain level shows customOrder alone, and a revenge level
    // shows revengeOrder whatever the kind.
    SetShown(customOrder, plain && kind == DataEnums::ClientOrderType::Custom);
    SetShown(bonusOrder, level && level->bonusLevel && kind == DataEnums::ClientOrderType::Bonus);
    SetShown(revengeOrder, revenge);
    SetShown(challengeOrder, challenge);
    SetShown(orderParent, false);

    // The remaining orders show a single goal picture. orderParent was hidden just above and
    // returns only here, when the client service has a goal.
    if (clients && clients->clientGoal.Get() && kind != DataEnums::ClientOrderType::Custom &&
        kind != DataEnums::ClientOrderType::Bonus && !revenge && !challenge) {
        if (Engine::GameObject* goal = clientGoal.Get()) {
            if (auto* image = goal->GetComponent<Engine::UI::Image>()) image->sprite = clients->orderDisplay;
            goal->SetActive(true);
        }
        SetShown(orderParent, true);
    }
}

// Disabling the next button along with the rest matters: it lets the following
// TurnOnNextClientButton call unlock the hub again. Levels that are not plain also lose the fix-it
// button.
void Intro::DisableLevelButtons() {
    const LevelTemplate* level = CurrentLevel();
    if (level && !IsPlainLevel(*level)) SetShown(fixItButton, false);
    SetInteractable({&fixItButton, &fantasyFixItButton, &bonusButton, &revengeButton, &challengeButton,
                     &nextClientButton, &idleButton, &galleryButton, &unlocksButton, &rewardsButton, &skipVIPButton},
                    false);
}

void Intro::ToggleFantasyMode(bool isOn) {
    // Kept for TransitionToGame, which passes it to the environment switch. One of the two fix-it
    // buttons is shown and the other hidden, never both.
    fantasyMode = isOn;
    SetShown(fixItButton, !isOn);
    SetShown(fantasyFixItButton, isOn);
    SetShown(fantasyButtonSparkle, isOn);
    if (Engine::UI::Text* theme = fantasyThemeText.Get()) theme->GetGameObject()->SetActive(isOn);
}

void Intro::ChangeNotifyButton() {
    // ChangeNotify runs only while the badge is unacknowledged, so pressing again does not call it
    // a second time.
    if (GameManager* game = GameManager::instance.Get(); game && !game->notified) game->ChangeNotify();
    CheckNotify();
}

void Intro::CheckNotify() {
    const GameManager* game = GameManager::instance.Get();
    // With no manager the badge is shown, as if not yet acknowledged.
    SetShown(notificationObj, !game || !game->notified);
}

void Intro::OpenGallery() {
    // Stays disabled while the gallery is open; the gallery's CloseGallery event enables it again
    // through the handler below.
    SetInteractable({&galleryButton}, false);
    if (GalleryManager* gallery = GalleryManager::instance.Get()) gallery->OpenGalleryWithButton();
    ButtonHaptic();
}

void Intro::CloseGallery() {
    SetInteractable({&galleryButton}, true);
    ButtonHaptic();
}

void Intro::OnUserNameInput() {
    if (GalleryManager* gallery = GalleryManager::instance.Get()) gallery->TurnOnUserInput();
}

void Intro::ToggleDailyBonusNotification(bool active) { SetShown(dailyRewardsNotification, active); }

Engine::Routine Intro::ShowIdleOutfitUnlocked(bool isPrevLevelFantasy) {
    // The coroutine spans several waits, so the intro can be entered again while it runs. The flag
    // turns such a second start away, and finish clears it.
    if (isShowingImageSequence) co_return;
    isShowingImageSequence = true;
    SetShown(dollHouseNotification, false);

    // The picture of the doll finished last level; the sequence announces the outfit with or without it.
    const GameManager* game = GameManager::instance.Get();
    // The name is built before the waits, from the current level index and both fantasy states.
    const std::string fileName =
        PreviousDollPictureFileName(GameLevelIndex(), game && game->GetFantasyLevelState(), isPrevLevelFantasy);
    // One decoded picture at a time: the last announcement's goes with this one, and with the intro.
    DestroyPicture(announcedPicture.Get());
    Engine::Texture2D* picture = HasPicture(fileName) ? LoadPicture(fileName, Engine::TextureFormat::RGB24) : nullptr;
    announcedPicture = picture;
    if (picture) {
        if (Engine::UI::RawImage* image = idleOutfitUnlockedImage.Get()) image->texture = picture;
        if (Engine::UI::RawImage* image = inBubbleIdleOutfitUnlockedImage.Get()) image->texture = picture;
    }

    // Holds back while the daily bonus view is open, then waits another 1.2 seconds. The scene
    // objects are looked up only after these waits, so the pointers are fresh.
    co_await Engine::WaitWhile([] { return DailyBonusView::DailyBonusViewState(); });
    co_await Engine::WaitSeconds(1.2f);

    // Both ways out, the missing panel and the completed sequence, have to run this. Otherwise the
    // flag would stay set and block every later announcement, and the badge hidden above would not
    // return.
    auto finish = [this] {
        isShowingImageSequence = false;
        const ShopManager* shop = ShopManager::instance.Get();
        SetShown(dollHouseNotification, shop && shop->CheckToShowIdleNotification());
    };
    // The hierarchy is fixed: the picture's parent is the bubble that swings, and the bubble's
    // parent is the panel that grows and shrinks.
    Engine::UI::RawImage* inBubble = inBubbleIdleOutfitUnlockedImage.Get();
    Engine::Transform* bubble = inBubble ? inBubble->GetTransform()->Parent() : nullptr;
    Engine::Transform* panel = bubble ? bubble->Parent() : nullptr;
    if (!panel) {
        finish();
        co_return;
    }
    panel->SetLocalScale(Engine::Vectors::Zero);
    panel->GetGameObject()->SetActive(true);

    const Engine::Vector3 buttonPunch{0.1f, 0.1f, 0.1f};
    const Engine::Vector3 bubbleSwing{0.0f, 0.0f, 20.0f};
    Engine::Transform* button = idleButton.Get() ? idleButton->GetTransform() : nullptr;
    // Timeline in seconds: grow 0 to 0.3, swing to 0.6, pause to 1.6, swing to 1.9, shrink to 2.2.
    // The panel grows to -1 in x, which mirrors it.
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(Engine::Tweens::Scale(panel, Engine::Vector3(-1.0f, 1.0f, 1.0f), 0.3f));
    if (button) sequence.Insert(0.0f, Engine::Tweens::PunchScale(button, buttonPunch, 0.3f, 10, 1.0f));
    sequence.Append(Engine::Tweens::PunchRotation(bubble, bubbleSwing, 0.3f, 10, 1.0f));
    sequence.AppendInterval(1.0f);
    sequence.Append(Engine::Tweens::PunchRotation(bubble, bubbleSwing, 0.3f, 10, 1.0f));
    sequence.Append(Engine::Tweens::Scale(panel, Engine::Vectors::Zero, 0.3f));
    // 1.9 is the sum of the steps before the shrink (0.3 + 0.3 + 1.0 + 0.3), so the button punches
    // as the panel closes. Changing one of those durations means changing this number too.
    if (button) sequence.Insert(1.9f, Engine::Tweens::PunchScale(button, buttonPunch, 0.3f, 10, 1.0f));
    sequence.OnComplete([finish, bubbleRef = Engine::Ref<Engine::Transform>(bubble)] {
        if (Engine::Transform* b = bubbleRef.Get()) b->GetGameObject()->SetActive(false);
        finish();
    });
    // Ties the sequence to the intro, because finish works on a bare this.
    sequence.SetLink(this);
}

}  // namespace Glimmora
