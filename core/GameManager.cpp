/*
 * Holds the player's place in the level sequence and steers the moves between scenes. Awake()
 * loads the progress from the preferences, repairs values out of range and derives the mission
 * numbers from the level index. StartLevel() decides whether the level is optional, and the
 * completion methods rely on that decision for their analytics. Scene changes go through
 * LoadScene(), which prefers the loading screen's cover, while the shop is an overlay created and
 * destroyed by coroutines without a scene change.
 */
#include "core/GameManager.h"

#include "core/DataContainer.h"
#include "core/LoadingScreen.h"
#include "core/TurnOff.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "services/Brannic_Kestrova.h"
#include "shop/ShopManager.h"

#include <algorithm>
#include <fmt/format.h>

#include <limits>
#include <string>

namespace Glimmora {

using Engine::PlayerPrefs;
using Engine::Routine;

namespace {

constexpr int kTargetFrameRate = 60;
// The highest theme number GoToIdle() accepts from storage; a theme placed after it in the enum
// would be sent back to the first one.
constexpr int32_t kLastIdleTheme = static_cast<int32_t>(DataEnums::IdleThemeTypes::Wedding);

}  // namespace

void GameManager::Awake() {
    // A live manager already marked for destruction does not count, so its successor can take over
    // instead of removing itself.
    if (GameManager* live = instance.Get(); live && live != this && !live->IsMarkedForDestroy()) {
        Engine::Destroy(this);
        return;
    }
    instance = this;
    bool outsideSequence = false;
    // Storage is read just when the index is 0, so a nonzero value already set on the component
    // takes precedence over the saved level.
    if (currentLevelIndex == 0) {
        currentLevelIndex = PlayerPrefs::GetInt(kLevelKey, -1);
        // -1 is the first start; anything else outside the sequence would overflow the mission number or find no
        // template, so it starts the sequence again as finishing the last level does.
        outsideSequence = currentLevelIndex < -1 || currentLevelIndex >= kLevelCount;
        if (outsideSequence) {
            Engine::Log::Warning(fmt::format("Stored \"{}\" = {} is outside the {} levels; starting again from the "
                                             "first level",
                                             kLevelKey, currentLevelIndex, kLevelCount));
            currentLevelIndex = 0;
        }
    }
    optionalLevelsStarted = PlayerPrefs::GetInt(kOptionalLevelsStartedKey, 0);
    if (optionalLevelsStarted < 0) {
        Engine::Log::Warning(fmt::format("Stored \"{}\" = {} is no count of levels; counting from 0",
                                         kOptionalLevelsStartedKey, optionalLevelsStarted));
        optionalLevelsStarted = 0;
    }
    isTutorial = PlayerPrefs::GetInt(kIsTutorialKey, 1) != 0;
    // The fantasy flag has to be cleared before UpdateIdleMissionID() below, which reads it back
    // from the preferences.
    if (outsideSequence) {
        ResetLevelIndex();
        PlayerPrefs::SetInt(kFantasyLevelKey, 0);
    }
    missionID = currentLevelIndex + 1;
    UpdateIdleMissionID();
    Engine::Application::SetTargetFrameRate(kTargetFrameRate);
    Engine::Runtime::Current().lowMemory.Add(this, &GameManager::OnLowMemory);
    firstTimeUnlockIdleTheme = true;
}

void GameManager::OnDestroy() {
    // A rejected duplicate stops here: it never registered for low memory and must not clear the
    // live manager's reference.
    if (instance.Get() != this) return;
    instance.Reset();
    Engine::Runtime::Current().lowMemory.Remove(this, &GameManager::OnLowMemory);
}

void GameManager::OnApplicationQuit() {
    Brannic_Kestrova* analytics = Brannic_Kestrova::instance.Get();
    if (!analytics || instance.Get() != this) return;
    // Only a mission that was started and has not ended can be abandoned.
    if (analytics->missionStartedLogged) analytics->MissionAbandoned(missionID);
    // Tested separately from the normal mission, so both are reported if both flags are set.
    if (analytics->optionalMissionStartedLogged) analytics->OptionalLevelAbandoned(missionID, optionalLevelsStarted);
}

// From the first start, index -1 becomes 0 and the mission number 1, which is the one case where
// this method itself reports a level-up.
void GameManager::IncreaseLevelIndex() {
    currentLevelIndex += 1;
    PlayerPrefs::SetInt(kLevelKey, currentLevelIndex);
    PlayerPrefs::SetInt(kOptionalLevelsStartedKey, optionalLevelsStarted);
    missionID = currentLevelIndex + 1;
    // Idle-world analytics read the mission before the current one; from the first start on it must not be -1.
    UpdateIdleMissionID();
    if (currentLevelIndex == 0) Brannic_Kestrova::LevelUp(1);
}

void GameManager::ResetLevelIndex() { ResetLevelIndex(0); }

// The given index also becomes the count of optional levels: 7 stores 7 under both keys and makes
// the mission number 8. The idle mission number is not recomputed here.
void GameManager::ResetLevelIndex(int32_t testLevelIndex) {
    currentLevelIndex = testLevelIndex;
    optionalLevelsStarted = testLevelIndex;
    missionID = testLevelIndex + 1;
    PlayerPrefs::SetInt(kLevelKey, currentLevelIndex);
    PlayerPrefs::SetInt(kOptionalLevelsStartedKey, optionalLevelsStarted);
}

void GameManager::UpdateMissionID() { missionID = currentLevelIndex + 1; }

// At level index 4 the mission is 5, so the idle number is 4, or 5 while the stored fantasy flag
// is set.
void GameManager::UpdateIdleMissionID() { idleMissionId = GetFantasyLevelState() ? missionID : missionID - 1; }

// A reset wins over an increment when both are requested, and with neither the number stays as it
// is.
void GameManager::UpdateMiniMissionID(bool increment, bool resetID) {
    if (resetID) {
        miniMissionID = 1;
    } else if (increment) {
        miniMissionID += 1;
    }
}

bool GameManager::GetFantasyLevelState() const { return PlayerPrefs::GetInt(kFantasyLevelKey, 0) != 0; }

void GameManager::SaveFantasyLevelState(bool fantasyState) {
    // Stored first, because the recalculation reads the flag from the preferences and would
    // otherwise use the old state.
    PlayerPrefs::SetInt(kFantasyLevelKey, fantasyState ? 1 : 0);
    UpdateIdleMissionID();
}

bool GameManager::DecideOptionalLevel() const {
    DataContainer* data = DataContainer::instance.Get();
    LevelTemplate* level = data ? data->_levelData.Get() : nullptr;
    // Only a level with clients saves one as it starts; on any other the saved client is an earlier level's.
    if (!level || !level->showClients) return false;
    // Bonus, challenge and revenge levels count as normal missions whatever the saved client was.
    if (level->bonusLevel || level->isChallengeLevel || level->isRevengeLevel) return false;
    return PrevClientIsFantasy();
}

void GameManager::StartLevel() {
    // Decided once and kept, so the completion calls treat the level as it was started even if the
    // saved client changes during play.
    optionalLevel = DecideOptionalLevel();
    Brannic_Kestrova* analytics = Brannic_Kestrova::instance.Get();
    if (optionalLevel) {
        // A count at its largest stays there: stored data must not make it overflow.
        if (optionalLevelsStarted < std::numeric_limits<int32_t>::max()) optionalLevelsStarted += 1;
        if (analytics) analytics->OptionalLevelStarted(missionID, optionalLevelsStarted);
    } else if (analytics) {
        analytics->MissionStarted(missionID);
    }
}

void GameManager::MissionComplete() {
    Brannic_Kestrova* analytics = Brannic_Kestrova::instance.Get();
    if (!analytics) return;
    if (optionalLevel) {
        analytics->OptionalLevelCompleted(missionID, optionalLevelsStarted);
    } else {
        analytics->MissionCompleted(missionID);
    }
}

void GameManager::LevelComplete() {
    if (isTutorial) {
        isTutorial = false;
        PlayerPrefs::SetInt(kIsTutorialKey, 0);
    }
    // Finishing mission 5 reports level 6. The number is read as it stands, so a call after
    // IncreaseLevelIndex() would report one level more. Optional levels do not raise the level.
    if (!optionalLevel) Brannic_Kestrova::LevelUp(missionID + 1);
}

void GameManager::LoadScene(std::string_view sceneName) {
    if (LoadingScreen* screen = LoadingScreen::instance.Get()) {
        // The coroutine belongs to the loading screen, so its run is not tied to this manager's
        // component.
        screen->StartCoroutine(screen->StartLoadNewScene(std::string(sceneName), "", false, false));
        return;
    }
    // Without a cover (a scene opened on its own) the switch still happens, just uncovered.
    Engine::Log::Warning(fmt::format("No loading screen; loading \"{}\" directly", sceneName));
    Engine::Runtime::Current().Scenes().LoadScene(sceneName);
}

void GameManager::GoToIdle() {
    currentIdleThemeSelected = PlayerPrefs::GetInt(kIdleThemeSelectedKey, 0);
    if (currentIdleThemeSelected < 0 || currentIdleThemeSelected > kLastIdleTheme) {
        // No scene has that name: the switch would leave the cover up for good.
        Engine::Log::Warning(fmt::format("Stored \"{}\" = {} is not an idle theme; going to the first one",
                                         kIdleThemeSelectedKey, currentIdleThemeSelected));
        currentIdleThemeSelected = 0;
    }
    GoToIdle(currentIdleThemeSelected);
}

// Takes the index as given: the range check is in the overload without arguments, so direct
// callers must pass an existing theme.
void GameManager::GoToIdle(int32_t themeIndex) {
    Brannic_Kestrova* analytics = Brannic_Kestrova::instance.Get();
    // The flag keeps a move from one idle theme to another from being logged as a second entry.
    if (analytics && !analytics->idleEnteredLogged) analytics->EnterIdleGame(idleMissionId);
    SetClientManagerActive(false);
    currentIdleThemeSelected = themeIndex;
    PlayerPrefs::SetInt(kIdleThemeSelectedKey, themeIndex);
    if (ShopManager* shop = ShopManager::instance.Get()) {
        // The visit is recorded before the lists are saved, so the save that follows comes after
        // the change.
        shop->idleUnlock.VisitLocation(themeIndex);
        shop->SaveAllLists();
    }
    // The scene is found by the theme's text form after the prefix, so scene names and ToString()
    // must stay in step.
    LoadScene("Idle_" + ToString(static_cast<DataEnums::IdleThemeTypes>(themeIndex)));
}

// Undoes GoToIdle(): the client manager is switched on again, and the exit is logged just when an
// entry was.
void GameManager::ExitIdle() {
    SetClientManagerActive(true);
    Brannic_Kestrova* analytics = Brannic_Kestrova::instance.Get();
    if (analytics && analytics->idleEnteredLogged) analytics->ExitIdleGame(idleMissionId);
    LoadScene("Main");
}

void GameManager::GoRoom() { LoadScene("DollRooms"); }
void GameManager::ExitRoom() { LoadScene("Main"); }
void GameManager::GoBonus() { LoadScene("BonusLevel"); }
void GameManager::ExitBonus() { LoadScene("Main"); }
void GameManager::GoRevenge() { LoadScene("RevengeLevel"); }
void GameManager::GoChallenge() { LoadScene("ChallengeLevel"); }

// The cover goes up at once, and the coroutine lowers it when the overlay is in place.
void GameManager::GoShop() {
    ShowFader();
    StartCoroutine(ShopPrefabSpawn());
}

void GameManager::OutShop() { StartCoroutine(ShopPrefabDeletes()); }

void GameManager::PrefabDelete(bool isFromOtherScene) { StartCoroutine(PrefabDeletes(isFromOtherScene)); }

Routine GameManager::PrefabDeletes(bool isFromOtherScene) {
    co_await Engine::WaitEndOfFrame();
    // A pending theme unlock diverts the player to the idle world instead of the next level. The
    // unlock runs first, so GoToIdle() saves the shop lists after it, and it clears the flag, so
    // the next call takes the normal way.
    if (firstTimeUnlockIdleTheme && unlockIdleTheme) {
        CheckIdleThemeUnlock();
        GoToIdle();
        co_return;
    }
    co_await PrefabSpawn(isFromOtherScene);
}

Routine GameManager::PrefabSpawn(bool isFromOtherScene) {
    co_await Engine::WaitEndOfFrame();
    LoadingScreen* screen = LoadingScreen::instance.Get();
    // Level index 1 gets a full load of the main scene instead of a reload of the current one.
    // Without a loading screen there is nothing to run the reload, and LoadScene() has its own
    // fallback.
    if (isFromOtherScene || currentLevelIndex == 1 || !screen) {
        LoadScene("Main");
    } else {
        screen->StartCoroutine(screen->ReloadingCurrentScene());
    }
}

Routine GameManager::ShopPrefabSpawn() {
    co_await Engine::WaitSeconds(0.2f);
    Engine::Resources::UnloadUnusedAssets();
    // An overlay that still exists is reused, so entering the shop twice does not stack two of
    // them.
    if (!shopPrefCache.Get()) {
        if (Engine::GameObject* prefab = shopPrefab.Get()) shopPrefCache = Engine::Instantiate(prefab);
    }
    // Both references name one object, so ShopPrefabDeletes() destroys the cached overlay through
    // this one.
    shopPrefabHierarchy = shopPrefCache;
    HideFader();
    co_await Engine::WaitSeconds(0.15f);
}

Routine GameManager::ShopPrefabDeletes() {
    co_await Engine::WaitEndOfFrame();
    co_await Engine::WaitSeconds(0.15f);
    if (Engine::GameObject* overlay = shopPrefabHierarchy.Get()) Engine::Destroy(overlay);
    Engine::Resources::UnloadUnusedAssets();
}

void GameManager::InvokeFantasyToggle(bool isOn) {
    // Stored before the event fires, so listeners that read the field already see the new mode.
    isFantasy = isOn;
    ToggleFantasyMode.Invoke(isOn);
}

void GameManager::InvokeSkinPainter() { enableSkinPainter.Invoke(); }
void GameManager::InvokeMakeUpPainter() { enableMakeUpPainter.Invoke(); }
void GameManager::InvokeComponentDeleter() { ComponentDeleter.Invoke(); }

void GameManager::UnlockCustomizeItem(DataEnums::CustomizeTypes cusType) {
    // A doll house unlock is kept apart from the item state: it just raises the flag that
    // PrefabDeletes() acts on.
    if (cusType == DataEnums::CustomizeTypes::DollHouse) {
        unlockIdleTheme = true;
        return;
    }
    unlockedAnItem = true;
    // One type is remembered: of two unlocks in a row, the second replaces the first.
    customizeTypeUnlocked = cusType;
}

// Clears the flag alone; the remembered type keeps its last value, so it means something just
// while the flag is set.
void GameManager::ClearUnlockedState() { unlockedAnItem = false; }

bool GameManager::CheckSetUnlocks() const {
    return std::ranges::any_of(setUnlockNotifications,
                               [this](const UnlockNotification& n) { return n.levelIndex == currentLevelIndex; });
}

// Unlike CheckSetUnlocks(), this ignores the current level: a match in any notification's list is
// enough, even one for a different level.
bool GameManager::CheckCustomizeSetUnlock(DataEnums::CustomizeTypes cusType) const {
    return std::ranges::any_of(setUnlockNotifications, [cusType](const UnlockNotification& n) {
        return std::ranges::find(n.cusTypeList, cusType) != n.cusTypeList.end();
    });
}

void GameManager::CheckIdleThemeUnlock() {
    if (!unlockIdleTheme) return;
    // Lowered before the shop is asked, so each request is handled at most once.
    unlockIdleTheme = false;
    if (ShopManager* shop = ShopManager::instance.Get()) shop->UnlockLatestIdleTheme();
}

void GameManager::SetStateOfEndLevelCamera(bool state) {
    if (Engine::GameObject* rig = endLevelCamera.Get()) rig->SetActive(state);
}

void GameManager::ChangeNotify() { notified = true; }

// Removes stored values but not the fields in memory: the running session keeps its level, and the
// next IncreaseLevelIndex() writes the key again.
void GameManager::ClearLevelPreferences() {
    PlayerPrefs::DeleteKey(kLevelKey);
    PlayerPrefs::DeleteKey(kFirstTimeUnlockDollHouseKey);
    PlayerPrefs::DeleteKey(kOptionalLevelsStartedKey);
    PlayerPrefs::DeleteKey(kIsTutorialKey);
    Engine::Log::Warning("Level key deleted");
}

void GameManager::ClearAllPreferences() {
    PlayerPrefs::DeleteAll();
    Engine::Log::Info(PlayerPrefs::GetString("DollVisualData", ""));
}

void GameManager::AddFullKeys() { PlayerPrefs::SetInt(kKeysKey, 3); }

bool GameManager::PrevClientIsFantasy() {
    ClientManager* clients = ClientManager::instance.Get();
    // A missing manager, saved client or client component all end as false, so the level then
    // counts as a normal one.
    Engine::GameObject* saved = clients ? clients->prevClient.Get() : nullptr;
    const Client* client = saved ? saved->GetComponent<Client>() : nullptr;
    return client && client->isFantasy;
}

void GameManager::SetClientManagerActive(bool active) {
    // The manager is reached through its static reference because ExitIdle() has to find it while
    // its object is inactive.
    if (ClientManager* clients = ClientManager::instance.Get()) clients->GetGameObject()->SetActive(active);
}

void GameManager::ShowFader() {
    TurnOff* fader = TurnOff::instance.Get();
    if (!fader) return;
    fader->GetGameObject()->SetActive(true);
    if (Engine::Animator* animation = fader->anim.Get()) animation->SetTrigger("FadeIn");
}

void GameManager::HideFader() {
    if (TurnOff* fader = TurnOff::instance.Get()) fader->GetGameObject()->SetActive(false);
}

void GameManager::OnLowMemory() {
    Engine::Log::Warning("Device Running on LOW MEMORY !!");
    Engine::Log::Warning("Clearing Resources Unloading Unused Assets");
    Engine::Resources::UnloadUnusedAssets();
}

}  // namespace Glimmora
