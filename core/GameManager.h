#pragma once
// The game's central manager: the stored progress of the main level sequence (level index, optional-level count,
// tutorial flag, fantasy-level state), the mission numbers of level analytics, the switches between scenes, the
// shop overlay over the current scene, game-wide events, the frame rate and the reaction to low memory.
// It lives with its scene and is created again with each one; the first live one is `instance`, a later copy
// removes itself. Scene switches run on the loading screen so they outlive the scene that asked for them.
#include "core/DataEnums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Glimmora {

/// For one level index, the customization kinds whose item sets unlock there.
struct UnlockNotification {
    int32_t levelIndex = 0;  // 0-based
    std::vector<DataEnums::CustomizeTypes> cusTypeList;
};
GLIMMORA_RECORD(UnlockNotification, levelIndex, cusTypeList)

class GameManager : public Engine::Component {
public:
    /// Its creation-time work runs before the level data container's, which reads `currentLevelIndex`.
    static constexpr int kExecutionOrder = -100;

    // Stored keys.
    static constexpr std::string_view kLevelKey = "Level";
    static constexpr std::string_view kOptionalLevelsStartedKey = "OptionalLevelsStarted";
    static constexpr std::string_view kIsTutorialKey = "IsTutorial";
    static constexpr std::string_view kFantasyLevelKey = "FantasyLevel";
    static constexpr std::string_view kIdleThemeSelectedKey = "IdleThemeSelected";
    static constexpr std::string_view kKeysKey = "KEYS";
    static constexpr std::string_view kFirstTimeUnlockDollHouseKey = "FirstTimeUnlockDollHouse";

    /// The authored level templates: every scene's manager wraps the level number with it, and a stored index at
    /// or past it (or below -1) starts the sequence again from the first level.
    static constexpr int32_t kLevelCount = 60;

    /// The live manager; null when the scene has none.
    static inline Engine::Ref<GameManager> instance;

    /// Raised by InvokeFantasyToggle: content switches between its normal and fantasy lists.
    Engine::Event<bool> ToggleFantasyMode;
    /// Raised by InvokeComponentDeleter: copies of the doll strip their extra components.
    Engine::Event<> ComponentDeleter;
    /// Raised by InvokeSkinPainter: the painting steps' overlay turns skin painting on.
    static inline Engine::Event<> enableSkinPainter;
    /// Raised by InvokeMakeUpPainter: the same overlay turns make-up painting on.
    static inline Engine::Event<> enableMakeUpPainter;
    /// Invoked whenever the number of collected keys changes or is shown; key displays add their refresh here.
    Engine::Event<> keyUpdateAction;

    int32_t maxNumberOfLevels = 0;        // distinct level templates; the level number wraps with it (0: no wrap)
    bool skipIntroForFirstLevel = false;  // the very first level begins without its intro; cleared once used
    bool flashGalleryAtRecap = false;     // the intro shows the gallery button and the recap flashes the gallery
    float recapFlashDuration = 2.0f;      // seconds
    Engine::Ref<Engine::GameObject> lowMemoryText;  // a warning label; nothing here shows it
    Engine::Ref<Engine::GameObject> endLevelCamera;  // the camera rig of the level's end
    std::vector<UnlockNotification> setUnlockNotifications;
    std::vector<int32_t> dollRoomLevelUnlocks;  // level indices at which doll-house rooms unlock
    int32_t currentLevelIndex = 0;  // 0-based; -1 before the very first level; non-zero from the scene starts there
    bool notified = false;          // the intro's notification badge was acknowledged
    bool firstTimeUnlockShowTutorial = false;
    int32_t optionalLevelsStarted = 0;
    int32_t missionID = 0;      // currentLevelIndex + 1
    int32_t miniMissionID = 1;  // the step's running number inside the mission
    bool isTutorial = false;    // until the first level has been completed
    bool unlockedAnItem = false;
    DataEnums::CustomizeTypes customizeTypeUnlocked = DataEnums::CustomizeTypes::Skin;
    Engine::Ref<Engine::GameObject> shopPrefab;           // the shop overlay's template
    Engine::Ref<Engine::GameObject> shopPrefabHierarchy;  // the live overlay while the shop is open
    bool isFantasy = false;
    int32_t currentIdleThemeSelected = -1;
    int32_t idleMissionId = 0;  // missionID - 1 while the fantasy-level state is off, missionID while on
    bool unlockIdleTheme = false;
    bool firstTimeUnlockIdleTheme = false;
    Engine::Ref<Engine::GameObject> shopPrefCache;  // the overlay kept after its first creation

    bool IsTutorial() const { return isTutorial; }
    int32_t MissionID() const { return missionID; }
    int32_t MiniMissionID() const { return miniMissionID; }
    int32_t CurrentLevelIndex() const { return currentLevelIndex; }
    int32_t MaxNumberOfLevels() const { return maxNumberOfLevels; }
    bool IsFantasy() const { return isFantasy; }

    /// Becomes the live instance (or removes a later copy), reads the stored progress, fixes 60 frames per second
    /// and listens for low memory.
    void Awake() override;
    void OnDestroy() override;
    /// Reports the running mission (and optional level) as abandoned.
    void OnApplicationQuit() override;

    // Level counters and state.
    /// Advances the index, stores it and the optional-level count; the very first level reports a level-up.
    void IncreaseLevelIndex();
    /// Back to index 0, no optional levels, mission 1; stored.
    void ResetLevelIndex();
    /// Index and optional-level count both `testLevelIndex`; stored.
    void ResetLevelIndex(int32_t testLevelIndex);
    void UpdateMissionID();
    void UpdateIdleMissionID();
    /// `resetID` sets 1; otherwise `increment` adds 1.
    void UpdateMiniMissionID(bool increment, bool resetID);
    /// The fantasy variant of the current level number is being played.
    bool GetFantasyLevelState() const;
    void SaveFantasyLevelState(bool fantasyState);

    // Level analytics; an optional level is a fantasy client's plain level.
    /// Decides whether the level is optional and reports its start.
    void StartLevel();
    /// Reports the completion of the level as StartLevel decided it.
    void MissionComplete();
    /// Clears the tutorial flag on the first completion; reports a level-up unless the level was started optional.
    void LevelComplete();
    /// Whether the running level was started as an optional level.
    bool IsOptionalLevel() const { return optionalLevel; }

    // Scene switches, each run on the loading screen.
    /// The idle theme entered last.
    void GoToIdle();
    /// "Idle_" followed by the theme's name.
    void GoToIdle(int32_t themeIndex);
    void ExitIdle();
    void GoRoom();
    void ExitRoom();
    void GoBonus();
    void ExitBonus();
    void GoRevenge();
    void GoChallenge();

    // The shop overlay.
    /// Fades in and creates (or reuses) the overlay over the current scene.
    void GoShop();
    /// Removes the overlay.
    void OutShop();

    // Level transition.
    /// Starts PrefabDeletes.
    void PrefabDelete(bool isFromOtherScene);
    /// After the frame: to the idle world when a first idle unlock waits, else PrefabSpawn.
    Engine::Routine PrefabDeletes(bool isFromOtherScene);
    /// After the frame: a fresh "Main" (full load from another scene or at level index 1, else a reload).
    Engine::Routine PrefabSpawn(bool isFromOtherScene);
    Engine::Routine ShopPrefabSpawn();
    Engine::Routine ShopPrefabDeletes();

    // Events and flags for other subsystems.
    void InvokeFantasyToggle(bool isOn);
    void InvokeSkinPainter();
    void InvokeMakeUpPainter();
    void InvokeComponentDeleter();
    /// `DollHouse` marks an idle theme unlock; any other kind an unlocked customization item.
    void UnlockCustomizeItem(DataEnums::CustomizeTypes cusType);
    void ClearUnlockedState();
    /// Some unlock notification is for the current level index.
    bool CheckSetUnlocks() const;
    /// Some unlock notification (of any level) lists `cusType`.
    bool CheckCustomizeSetUnlock(DataEnums::CustomizeTypes cusType) const;
    /// When an idle theme unlock is pending, clears it and unlocks the first locked idle theme.
    void CheckIdleThemeUnlock();
    void SetStateOfEndLevelCamera(bool state);
    void ChangeNotify();

    // Maintenance (developer buttons).
    void ClearLevelPreferences();
    void ClearAllPreferences();
    void AddFullKeys();

    /// The platform's low-memory notice: logs and releases unreferenced resources.
    void OnLowMemory();

private:
    /// Whether the level starting now counts as optional in analytics.
    bool DecideOptionalLevel() const;
    /// Runs StartLoadNewScene for `sceneName` on the loading screen.
    static void LoadScene(std::string_view sceneName);
    /// The client saved when the level began is a fantasy (VIP) client.
    static bool PrevClientIsFantasy();
    /// Shows or hides the client service's object, when there is one.
    static void SetClientManagerActive(bool active);
    /// The shared fader's object on, with its "FadeIn" trigger; off again.
    static void ShowFader();
    static void HideFader();

    // Decided once when the level starts: the saved client changes during a level (an accepted bid) and a client
    // saved on an earlier level stays until she has walked out.
    bool optionalLevel = false;
};

}  // namespace Glimmora
