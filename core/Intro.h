#pragma once
// The first step of every main level and the hub screen: the day counter, the client who walks in with her order,
// the start buttons (normal, fantasy, bonus, revenge, challenge), the ways to the idle world, the gallery, the
// shop, unlocks and daily rewards, and their badges. Its start button runs the level's own steps or hands over to
// the scene of a bonus, revenge or challenge level. After a finished doll it plays a short picture sequence that
// announces the new outfit for the idle world.
#include "core/Step.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class GameObject;
class Texture2D;
class VirtualCamera;
namespace UI {
class Button;
class RawImage;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

class Intro : public Step {
public:
    Engine::Ref<Engine::UI::Text> levelCountText;        // "Day " and the level number
    Engine::Ref<Engine::GameObject> notificationObj;     // shown until the notification prompt is answered
    Engine::Ref<Engine::GameObject> crown;               // hidden when a level starts
    Engine::Ref<Engine::GameObject> fantasySparkle;
    Engine::Ref<Engine::GameObject> fantasyButtonSparkle;  // on the fantasy start button
    Engine::Ref<Engine::GameObject> characterObj;        // its first child is the doll copied for the clients
    Engine::Ref<Engine::VirtualCamera> clientCam;        // frames the client
    Engine::Ref<Engine::UI::RawImage> idleOutfitUnlockedImage;          // the doll finished last level
    Engine::Ref<Engine::UI::RawImage> inBubbleIdleOutfitUnlockedImage;  // the same inside the bubble
    Engine::Ref<Engine::GameObject> dollHouseNotification;    // badge on the idle-world button
    Engine::Ref<Engine::GameObject> dailyRewardsNotification;  // badge on the daily rewards button; may be absent
    Engine::Ref<Engine::GameObject> bonusDButton;
    Engine::Ref<Engine::GameObject> shopButton;
    Engine::Ref<Engine::UI::Text> fantasyThemeText;  // its parent is the caption panel
    Engine::Ref<Engine::GameObject> clientGoal;      // carries the image of the order picture
    Engine::Ref<Engine::GameObject> orderParent;     // frame around clientGoal
    Engine::Ref<Engine::GameObject> customOrder;
    Engine::Ref<Engine::GameObject> bonusOrder;
    Engine::Ref<Engine::GameObject> revengeOrder;  // children 0 to 4: the panels of the five revenge stories
    Engine::Ref<Engine::GameObject> challengeOrder;
    Engine::Ref<Engine::GameObject> fantasyHaloForClient;
    Engine::Ref<Engine::UI::Button> fixItButton;         // starts the level normally
    Engine::Ref<Engine::UI::Button> fantasyFixItButton;  // starts it for the VIP client, after a rewarded video
    Engine::Ref<Engine::UI::Button> bonusButton;
    Engine::Ref<Engine::UI::Button> revengeButton;
    Engine::Ref<Engine::UI::Button> challengeButton;
    Engine::Ref<Engine::UI::Button> idleButton;
    Engine::Ref<Engine::UI::Button> galleryButton;
    Engine::Ref<Engine::UI::Button> unlocksButton;
    Engine::Ref<Engine::UI::Button> rewardsButton;
    Engine::Ref<Engine::UI::Button> nextClientButton;
    Engine::Ref<Engine::UI::Button> skipVIPButton;
    bool fantasyMode = false;             // the fantasy start button is the visible one
    bool stopChecks = false;              // the first idle theme was found unlocked; first-level checks are over
    bool isShowingImageSequence = false;  // the outfit-unlocked picture sequence runs
    Engine::Ref<Engine::Texture2D> announcedPicture;  // decoded for the picture sequence; the intro frees it

    /// The objects of the two fix-it buttons (hidden by the step loader on special levels).
    Engine::GameObject* fantasyFixIt() const;
    Engine::GameObject* normalFixIt() const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnStepStart() override;
    void OnStepEnd() override;

    // Bound to the hub's buttons.
    /// Starts the level; `fantasy` (the VIP button) first asks for a rewarded video when advertisements are on.
    void StartLevelButton(bool fantasy);
    void GoToIdleButton();
    void NextClientButton();
    void OpenGallery();
    void OnUserNameInput();
    void ChangeNotifyButton();
    void ToggleFantasyMode(bool isOn);

    /// Makes every level button non-interactable while clients move in; special levels also hide fix-it.
    void DisableLevelButtons();
    /// The daily rewards badge, when there is one.
    void ToggleDailyBonusNotification(bool active);
    /// The next client has arrived: the buttons come back and her order shows.
    void TurnOnNextClientButton();
    /// The gallery was closed.
    void CloseGallery();
    /// The fade-in covers the screen: the level's own steps begin.
    void TransitionToGame();
    /// The notification badge shows while the prompt is unanswered.
    void CheckNotify();

    /// Announces the outfit finished last level (ignored while a run is under way).
    Engine::Routine ShowIdleOutfitUnlocked(bool isPrevLevelFantasy);
};

}  // namespace Glimmora
