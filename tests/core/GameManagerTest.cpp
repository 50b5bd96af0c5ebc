/*
 * Runs the game manager in a simulated runtime, from stored preferences and level templates on
 * disk to the analytics events, scene switches and preferences that come out. Templates, and any
 * preferences the manager should start from, are written before Launch, because the manager reads
 * them as it is created. Table tests that need a clean start call FreshRuntime for each row. Scene
 * switches finish only in FinishSwitch and they replace the manager, so code after one asks
 * Manager() again or adds a new one to a scene that has none.
 */
#include "core/GameManager.h"

#include "core/DataContainer.h"
#include "core/TurnOff.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Assets.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "services/Brannic_Kestrova.h"
#include "tests/core/LevelFlowFixture.h"

#include <gtest/gtest.h>

#include <limits>

#include <fstream>
#include <functional>

namespace Glimmora {
namespace {

using Engine::PlayerPrefs;
using CustomizeTypes = DataEnums::CustomizeTypes;

class GameManagerTest : public Testing::LevelFlowTest {
protected:
    Brannic_Kestrova& Analytics() { return *Brannic_Kestrova::instance.Get(); }

    /// The client service with a saved client, as the intro leaves it when a level starts.
    static void SaveClient(bool fantasyClient) {
        auto* clients = Engine::GameObject::Create("ClientManager")->AddComponent<ClientManager>();
        Engine::GameObject* saved = Engine::GameObject::Create("Saved client");
        saved->SetActive(false);
        saved->AddComponent<Client>()->isFantasy = fantasyClient;
        clients->prevClient = saved;
    }
};

TEST_F(GameManagerTest, ReadsTheStoredProgressAtCreation) {
    struct Case {
        const char* name;
        std::function<void()> store;
        int32_t level;
        int32_t mission;
        int32_t idleMission;
        bool tutorial;
    };
    // The index counts from 0 and the mission number from 1, so a stored 6 is mission 7. The idle
    // mission equals the index, plus one when the fantasy variant is on: 6 or 7. With nothing
    // stored about the tutorial, it counts as still running.
    const Case cases[] = {
        {"stored level", [] { PlayerPrefs::SetInt("Level", 6); }, 6, 7, 6, true},
        {"fantasy variant", [] { PlayerPrefs::SetInt("Level", 6); PlayerPrefs::SetInt("FantasyLevel", 1); }, 6, 7, 7, true},
        {"tutorial done", [] { PlayerPrefs::SetInt("Level", 2); PlayerPrefs::SetInt("IsTutorial", 0); }, 2, 3, 2, false},
        {"a stored level below -1 starts the sequence again", [] { PlayerPrefs::SetInt("Level", -7); }, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime for each row keeps one row's preferences from reaching the next. The store
        // must run before Launch, which creates the manager that reads them.
        FreshRuntime();
        WriteTemplates(1, 10);
        WriteTemplate(7, true);
        c.store();
        Launch();
        EXPECT_EQ(Manager().currentLevelIndex, c.level);
        EXPECT_EQ(Manager().MissionID(), c.mission);
        EXPECT_EQ(Manager().idleMissionId, c.idleMission);
        EXPECT_EQ(Manager().IsTutorial(), c.tutorial);
        EXPECT_EQ(Manager().MiniMissionID(), 1);
        EXPECT_TRUE(Manager().firstTimeUnlockIdleTheme);
        EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    }
}

TEST_F(GameManagerTest, AStoredLevelOutsideTheSequenceStartsItAgainLikeFinishingTheLastLevel) {
    struct Case {
        int32_t stored;
        int32_t level;
        const char* levelTemplate;
        int32_t optionalStored;
        int32_t fantasyStored;
        size_t levelUps;
    };
    // Valid indexes are 0 to 59. A value outside them goes back to level 1 and also clears the
    // optional count and the fantasy flag, with no levelUp event. The exception is -1, a first
    // start: it moves to index 0 too, but keeps both values and reports one levelUp. The last row,
    // 59, stays untouched.
    const Case cases[] = {
        {2147483647, 0, "Level Data/Level 1", 0, 0, 0},
        {-5, 0, "Level Data/Level 1", 0, 0, 0},
        {GameManager::kLevelCount, 0, "Level Data/Level 1", 0, 0, 0},
        {-1, 0, "Level Data/Level 1 Fantasy", 4, 1, 1},  // the very first start
        {GameManager::kLevelCount - 1, GameManager::kLevelCount - 1, "Level Data/Level 60 Fantasy", 4, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        FreshRuntime();
        WriteTemplates(1, GameManager::kLevelCount);
        WriteTemplate(1, true);
        WriteTemplate(GameManager::kLevelCount, true);
        PlayerPrefs::SetInt("Level", c.stored);
        PlayerPrefs::SetInt("OptionalLevelsStarted", 4);
        PlayerPrefs::SetInt("FantasyLevel", 1);
        Engine::LogCapture log;
        Launch();
        EXPECT_EQ(Manager().currentLevelIndex, c.level);
        EXPECT_EQ(Manager().MissionID(), c.level + 1);
        EXPECT_EQ(CurrentTemplate(), c.levelTemplate);
        // The default of -9 is a value no row expects, so a missing key fails the check instead of
        // passing as 0.
        EXPECT_EQ(PlayerPrefs::GetInt("Level", -9), c.level);
        EXPECT_EQ(PlayerPrefs::GetInt("OptionalLevelsStarted", -9), c.optionalStored);
        EXPECT_EQ(PlayerPrefs::GetInt("FantasyLevel", -9), c.fantasyStored);
        EXPECT_EQ(CountEvents("levelUp"), c.levelUps);
        // The warning belongs to a corrected index only: level differs from stored, and stored is
        // not the -1 of a first start.
        EXPECT_EQ(log.ContainsFragment("is outside the 60 levels"), c.level != c.stored && c.stored != -1);
    }
}

TEST_F(GameManagerTest, AnIndexSetInTheSceneWinsOverTheStoredOne) {
    WriteTemplates(1, 12);
    PlayerPrefs::SetInt("Level", 3);
    Launch();
    // Main is registered again and reloaded with a manager whose index is set by the scene builder
    // right after AddComponent. The stored 3 must not overwrite that 9, and the mission number
    // follows it to 10.
    runtime->Scenes().Register("Main", [] {
        Engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->currentLevelIndex = 9;
    });
    runtime->Scenes().LoadScene("Main");
    Frames(1);
    EXPECT_EQ(Manager().currentLevelIndex, 9);
    EXPECT_EQ(Manager().MissionID(), 10);
}

TEST_F(GameManagerTest, MiniMissionNumberResetWins) {
    WriteTemplates(1, 1);
    Launch();
    struct Case {
        bool increment;
        bool resetID;
        int32_t expected;
    };
    // Every row starts from 5: increment alone gives 6, neither flag leaves 5, and resetID gives 1
    // even together with increment, so the reset is never followed by an extra step to 2.
    for (const Case c : {Case{true, false, 6}, Case{false, false, 5}, Case{false, true, 1}, Case{true, true, 1}}) {
        Manager().miniMissionID = 5;
        Manager().UpdateMiniMissionID(c.increment, c.resetID);
        EXPECT_EQ(Manager().MiniMissionID(), c.expected) << c.increment << c.resetID;
    }
}

TEST_F(GameManagerTest, PlainLevelAnalytics) {
    WriteTemplates(1, 5);
    // Storing 0 keeps Launch from acting as a first start, which would send a levelUp event of its
    // own and break the count of one below.
    PlayerPrefs::SetInt("Level", 0);
    Launch();
    ASSERT_TRUE(Manager().IsTutorial());
    Manager().StartLevel();
    Manager().MissionComplete();
    Manager().LevelComplete();
    const auto started = EventsNamed("analytics", "missionStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["parameters"]["missionName"], "Level 1");
    const auto completed = EventsNamed("analytics", "missionCompleted");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["parameters"]["missionName"], "Level 1 completed");
    const auto levelUps = EventsNamed("analytics", "levelUp");
    ASSERT_EQ(levelUps.size(), 1u);
    // The event carries the number of the level now reached: index 0 was mission 1, so completing
    // it reports 2.
    EXPECT_EQ(levelUps[0]["parameters"]["userLevel"], 2);
    EXPECT_FALSE(Manager().IsTutorial());
    EXPECT_EQ(PlayerPrefs::GetInt("IsTutorial", -9), 0);
    EXPECT_EQ(CountEvents("optionalLevelStarted") + CountEvents("optionalLevelCompleted"), 0u);
}

TEST_F(GameManagerTest, AFantasyClientsPlainLevelIsReportedAsAnOptionalLevel) {
    struct Case {
        const char* name;
        bool client;
        bool fantasyClient;
        const char* level;  // the level's template
        bool optional;
    };
    // Three conditions must hold together for an optional level: a saved client with isFantasy, a
    // template with showClients, and none of the bonus, revenge or challenge flags. Each later row
    // drops one condition from the first, and the level is then reported as an ordinary mission.
    const Case cases[] = {
        {"fantasy client", true, true, R"({"showClients": true})", true},
        {"ordinary client", true, false, R"({"showClients": true})", false},
        {"no saved client", false, false, R"({"showClients": true})", false},
        {"fantasy client saved on an earlier level", true, true, R"({"showClients": false})", false},
        {"fantasy client on a bonus level", true, true, R"({"showClients": true, "bonusLevel": true})", false},
        {"fantasy client on a revenge level", true, true, R"({"showClients": true, "isRevengeLevel": true})", false},
        {"fantasy client on a challenge level", true, true, R"({"showClients": true, "isChallengeLevel": true})",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRuntime();
        WriteTemplates(1, 5);
        // Replaces the plain template of index 2. The temporary stream closes at the end of this
        // statement, so the text is on disk before Launch reads it.
        std::ofstream(assetsDir.Path() / "Level Data" / "Level 3.json") << c.level;
        PlayerPrefs::SetInt("Level", 2);
        PlayerPrefs::SetInt("OptionalLevelsStarted", 4);
        Launch(60, true, [&c] {
            if (c.client) SaveClient(c.fantasyClient);
        });
        Manager().StartLevel();
        Manager().MissionComplete();
        Manager().LevelComplete();
        EXPECT_FALSE(Manager().IsTutorial()) << "the tutorial ends with the first completion of any kind";
        // With index 2 and 4 optional levels stored, an optional level reports mission 3 and
        // optional id 5, and sends neither mission events nor a levelUp. Otherwise the mission
        // events come and levelUp carries 4, the number of the next level.
        if (c.optional) {
            const auto started = EventsNamed("analytics", "optionalLevelStarted");
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started[0]["parameters"]["lastMissionID"], 3);
            EXPECT_EQ(started[0]["parameters"]["optionalLevelID"], 5);
            EXPECT_EQ(CountEvents("optionalLevelCompleted"), 1u);
            EXPECT_EQ(CountEvents("missionStarted") + CountEvents("missionCompleted"), 0u);
            EXPECT_EQ(CountEvents("levelUp"), 0u);
            EXPECT_EQ(Manager().optionalLevelsStarted, 5);
        } else {
            EXPECT_EQ(CountEvents("missionStarted"), 1u);
            EXPECT_EQ(CountEvents("missionCompleted"), 1u);
            EXPECT_EQ(CountEvents("optionalLevelStarted") + CountEvents("optionalLevelCompleted"), 0u);
            const auto levelUps = EventsNamed("analytics", "levelUp");
            ASSERT_EQ(levelUps.size(), 1u);
            EXPECT_EQ(levelUps[0]["parameters"]["userLevel"], 4);
        }
    }
}

TEST_F(GameManagerTest, TheStoredCountOfOptionalLevelsStaysACount) {
    struct Case {
        const char* name;
        int stored;
        int afterStart;  // an optional level started
        bool warned;
    };
    // The ordinary count goes from 4 to 5. At the 32-bit maximum it stays there instead of
    // overflowing, and a stored -7 is taken as 0 with a warning, so the first start gives 1.
    const Case cases[] = {
        {"at its largest", std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), false},
        {"negative", -7, 1, true},
        {"ordinary", 4, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRuntime();
        WriteTemplates(1, 5);
        std::ofstream(assetsDir.Path() / "Level Data" / "Level 3.json") << R"({"showClients": true})";
        PlayerPrefs::SetInt("Level", 2);
        PlayerPrefs::SetInt("OptionalLevelsStarted", c.stored);
        Engine::LogCapture log;
        Launch(60, true, [] { SaveClient(true); });
        EXPECT_EQ(log.ContainsFragment("\"OptionalLevelsStarted\""), c.warned);
        Manager().StartLevel();
        EXPECT_EQ(Manager().optionalLevelsStarted, c.afterStart);
    }
}

TEST_F(GameManagerTest, TheOptionalLevelDecisionOfTheStartHoldsAtTheCompletionAcrossTheWrap) {
    WriteTemplates(1, GameManager::kLevelCount);
    std::ofstream(assetsDir.Path() / "Level Data" / "Level 60 Fantasy.json") << R"({"showClients": true})";
    PlayerPrefs::SetInt("Level", GameManager::kLevelCount - 1);
    PlayerPrefs::SetInt("FantasyLevel", 1);
    PlayerPrefs::SetInt("OptionalLevelsStarted", 2);
    Engine::Ref<Engine::GameObject> saved;
    // This setup runs again each time Main loads, including after the wrap. Without the early
    // return a second service and client would be made, and saved would point to the wrong one.
    Launch(60, true, [&saved] {
        // The client service survives the scenes, and so does the client it saved (under its holder).
        if (ClientManager::instance.Get()) return;
        Engine::GameObject* service = Engine::GameObject::Create("ClientManager");
        auto* clients = service->AddComponent<ClientManager>();
        Engine::DontDestroyOnLoad(service);
        Engine::GameObject* client = Engine::GameObject::Create("Saved VIP client", service);
        client->SetActive(false);
        client->AddComponent<Client>()->isFantasy = true;
        clients->prevClient = client;
        saved = client;
    });
    ASSERT_EQ(CurrentTemplate(), "Level Data/Level 60 Fantasy");
    Manager().StartLevel();
    // Completes level 60 and moves the index from 59 to 0. The completion event must still report
    // mission 60 as optional.
    Data().NextLevel();  // the last level: the sequence starts again at level 1, which has no clients
    FinishSwitch();
    ASSERT_EQ(CurrentTemplate(), "Level Data/Level 1");
    ASSERT_NE(saved.Get(), nullptr) << "the VIP client has not walked out yet";
    Manager().StartLevel();
    // Level 1 started as a plain mission although the fantasy client was still saved, because its
    // template shows none. Her leaving before the completion must not change that.
    Engine::Destroy(saved.Get());  // she walks out during level 1
    Frames(1);
    Data().NextLevel();

    using Values = std::vector<Engine::Json>;
    // Each comparison is with a list of one value, so it also requires exactly one such event. The
    // stored count of 2 makes the optional id 3.
    EXPECT_EQ(AnalyticsParameter("optionalLevelStarted", "optionalLevelID"), Values{3});
    EXPECT_EQ(AnalyticsParameter("optionalLevelCompleted", "lastMissionID"), Values{60});
    EXPECT_EQ(AnalyticsParameter("missionStarted", "missionName"), Values{"Level 1"});
    EXPECT_EQ(AnalyticsParameter("missionCompleted", "missionName"), Values{"Level 1 completed"});
}

TEST_F(GameManagerTest, AnOptionalLevelCompletesAsOptionalWhenItsSavedClientIsReplaced) {
    WriteTemplates(1, 5);
    std::ofstream(assetsDir.Path() / "Level Data" / "Level 3.json") << R"({"showClients": true})";
    PlayerPrefs::SetInt("Level", 2);
    Launch(60, true, [] { SaveClient(true); });
    Manager().StartLevel();
    // An accepted bid saves the bidder, an ordinary client, in her place.
    Engine::GameObject* bidder = Engine::GameObject::Create("Bidder");
    bidder->SetActive(false);
    bidder->AddComponent<Client>();
    // The saved client is now an ordinary one, so a fresh check at completion would call the level
    // plain and send missionCompleted and levelUp. The choice made in StartLevel has to be
    // remembered instead.
    ClientManager::instance->prevClient = bidder;
    Manager().MissionComplete();
    Manager().LevelComplete();
    EXPECT_EQ(CountEvents("optionalLevelStarted"), 1u);
    EXPECT_EQ(CountEvents("optionalLevelCompleted"), 1u);
    EXPECT_EQ(CountEvents("missionCompleted") + CountEvents("levelUp"), 0u);
}

TEST_F(GameManagerTest, TheClientServiceIsHiddenInTheIdleWorld) {
    WriteTemplates(1, 3);
    Launch(60, true, [] { SaveClient(false); });
    Engine::GameObject* clients = ClientManager::instance->GetGameObject();
    Manager().GoToIdle(1);
    // The service is hidden as soon as GoToIdle is called, before the scene has changed, and
    // ExitIdle shows it again equally early.
    EXPECT_FALSE(clients->ActiveSelf());
    FinishSwitch();
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    Manager().ExitIdle();
    EXPECT_TRUE(clients->ActiveSelf());
    FinishSwitch();
    EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(GameManagerTest, QuitReportsOnlyAMissionThatIsStillRunning) {
    struct Case {
        const char* name;
        std::function<void(GameManager&, Brannic_Kestrova&)> before;
        size_t missionsAbandoned;
        size_t optionalAbandoned;
    };
    // A mission counts as running from its start event until MissionComplete. The optional row
    // sends the start event straight to the analytics service, since no fantasy client exists here
    // to make StartLevel choose it.
    const Case cases[] = {
        {"nothing started", [](GameManager&, Brannic_Kestrova&) {}, 0, 0},
        {"mission running", [](GameManager& m, Brannic_Kestrova&) { m.StartLevel(); }, 1, 0},
        {"mission ended", [](GameManager& m, Brannic_Kestrova&) { m.StartLevel(); m.MissionComplete(); }, 0, 0},
        {"optional running", [](GameManager& m, Brannic_Kestrova& a) { a.OptionalLevelStarted(m.missionID, 1); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRuntime();
        WriteTemplates(1, 5);
        PlayerPrefs::SetInt("Level", 3);
        Launch();
        c.before(Manager(), Analytics());
        runtime->Quit();
        const auto abandoned = EventsNamed("analytics", "missionAbandoned");
        ASSERT_EQ(abandoned.size(), c.missionsAbandoned);
        if (!abandoned.empty()) {
            // Stored index 3 is level 4. Rows that expect no event skip this check, as there is no
            // first element to read.
            EXPECT_EQ(abandoned[0]["parameters"]["missionName"], "Level 4 abandoned");
        }
        EXPECT_EQ(CountEvents("optionalLevelAbandoned"), c.optionalAbandoned);
    }
}

TEST_F(GameManagerTest, SceneSwitchesLoadTheirScenesUnderTheCover) {
    struct Case {
        void (GameManager::*go)();
        const char* scene;
    };
    // The table holds only switches without arguments. The rows run on in one session, so each
    // starts in the scene where the previous one ended.
    const Case cases[] = {
        {&GameManager::GoRoom, "DollRooms"},         {&GameManager::GoBonus, "BonusLevel"},
        {&GameManager::GoRevenge, "RevengeLevel"},   {&GameManager::GoChallenge, "ChallengeLevel"},
        {&GameManager::ExitRoom, "Main"},            {&GameManager::ExitBonus, "Main"},
        {&GameManager::ExitIdle, "Main"},
    };
    WriteTemplates(1, 3);
    Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        runtime->Scenes().Register("Main", [] { Engine::GameObject::Create("GameManager")->AddComponent<GameManager>(); });
        (Manager().*c.go)();
        EXPECT_TRUE(LoadingScreen::instance->loadingScreen->ActiveSelf()) << "the cover fades in first";
        FinishSwitch();
        EXPECT_EQ(ActiveScene(), c.scene);
        // Each mode scene brings its own manager for the next switch.
        if (!GameManager::instance.Get())
            Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
}

TEST_F(GameManagerTest, GoToIdleStoresTheThemeAndGoesBackToItLater) {
    struct Case {
        int32_t theme;
        const char* scene;
    };
    const Case cases[] = {{0, "Idle_DollHouse"}, {1, "Idle_Beach"}, {2, "Idle_Camp"}, {3, "Idle_Wedding"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        FreshRuntime();
        WriteTemplates(1, 3);
        PlayerPrefs::SetInt("Level", 1);
        Launch();
        Manager().GoToIdle(c.theme);
        EXPECT_EQ(PlayerPrefs::GetInt("IdleThemeSelected", -9), c.theme);
        FinishSwitch();
        EXPECT_EQ(ActiveScene(), c.scene);
        const auto entered = EventsNamed("analytics", "enterIdleGame");
        ASSERT_EQ(entered.size(), 1u);
        EXPECT_EQ(entered[0]["parameters"]["lastMissionID"], 1) << "the mission before the current one";

        Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Manager().ExitIdle();
        FinishSwitch();
        ASSERT_EQ(ActiveScene(), "Main");
        EXPECT_EQ(CountEvents("exitIdleGame"), 1u);
        // The reference is used only until FinishSwitch, because the scene change destroys this
        // manager. A second enterIdleGame event is due, as leaving in between ended the first
        // visit.
        GameManager& inMain = Manager();
        inMain.GoToIdle();
        EXPECT_EQ(inMain.currentIdleThemeSelected, c.theme);
        FinishSwitch();
        EXPECT_EQ(ActiveScene(), c.scene);
        EXPECT_EQ(CountEvents("enterIdleGame"), 2u);
    }
}

TEST_F(GameManagerTest, AStoredIdleThemeThatDoesNotExistGoesToTheFirstTheme) {
    WriteTemplates(1, 3);
    PlayerPrefs::SetInt("IdleThemeSelected", 9);
    Launch();
    Engine::LogCapture log;
    // Valid themes are 0 to 3. The stored 9 is replaced by 0, both for the choice of scene and in
    // the preferences, so later visits read a valid value.
    Manager().GoToIdle();
    FinishSwitch();
    EXPECT_EQ(ActiveScene(), "Idle_DollHouse");
    EXPECT_EQ(PlayerPrefs::GetInt("IdleThemeSelected", -9), 0);
    EXPECT_TRUE(log.ContainsFragment("\"IdleThemeSelected\" = 9"));
}

TEST_F(GameManagerTest, AnIdleEntryAlreadyLoggedIsNotReportedAgain) {
    WriteTemplates(1, 3);
    Launch();
    // This sends the event before the manager does. GoToIdle then finds the visit already logged,
    // and the count stays at 1.
    Analytics().EnterIdleGame(0);
    Manager().GoToIdle(1);
    EXPECT_EQ(CountEvents("enterIdleGame"), 1u);
}

TEST_F(GameManagerTest, APendingFirstIdleUnlockSendsThePlayerToTheIdleWorldAfterTheLevel) {
    WriteTemplates(1, 5);
    PlayerPrefs::SetInt("Level", 2);
    PlayerPrefs::SetInt("IdleThemeSelected", 3);
    Launch();
    // Unlocking DollHouse here raises the idle flag rather than the ordinary item flag. NextLevel
    // then goes to the stored theme 3 while the index moves from 2 to 3, which is level 4.
    Manager().UnlockCustomizeItem(CustomizeTypes::DollHouse);
    EXPECT_TRUE(Manager().unlockIdleTheme);
    EXPECT_FALSE(Manager().unlockedAnItem);
    Data().NextLevel();
    FinishSwitch();
    EXPECT_EQ(ActiveScene(), "Idle_Wedding");
    EXPECT_EQ(CurrentTemplate(), "Level Data/Level 4") << "the next level waits for the return";
}

TEST_F(GameManagerTest, UnlockFlagsAndNotifications) {
    WriteTemplates(1, 5);
    PlayerPrefs::SetInt("Level", 2);
    Launch();
    GameManager& manager = Manager();
    // The keys are level indexes. CheckSetUnlocks looks only at the entry of the current index, so
    // 2 finds nothing and 4 does. CheckCustomizeSetUnlock searches the entries of all levels,
    // which is why Top is found under 9.
    manager.setUnlockNotifications = {{4, {CustomizeTypes::Hair, CustomizeTypes::Shoe}}, {9, {CustomizeTypes::Top}}};
    EXPECT_FALSE(manager.CheckSetUnlocks());
    manager.currentLevelIndex = 4;
    EXPECT_TRUE(manager.CheckSetUnlocks());
    EXPECT_TRUE(manager.CheckCustomizeSetUnlock(CustomizeTypes::Top)) << "listed under another level";
    EXPECT_FALSE(manager.CheckCustomizeSetUnlock(CustomizeTypes::Jewelry));
    manager.UnlockCustomizeItem(CustomizeTypes::Shoe);
    EXPECT_TRUE(manager.unlockedAnItem);
    EXPECT_EQ(manager.customizeTypeUnlocked, CustomizeTypes::Shoe);
    EXPECT_FALSE(manager.unlockIdleTheme);
    manager.ClearUnlockedState();
    EXPECT_FALSE(manager.unlockedAnItem);

    std::vector<bool> toggles;
    manager.ToggleFantasyMode.Add([&](bool on) { toggles.push_back(on); });
    manager.InvokeFantasyToggle(true);
    EXPECT_TRUE(manager.IsFantasy());
    manager.InvokeFantasyToggle(false);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
}

TEST_F(GameManagerTest, TheShopOverlayIsReusedUntilItIsClosed) {
    WriteTemplates(1, 2);
    // The controller has one trigger and no transitions. Nothing consumes the trigger, so it can
    // still be read with GetBool after it has been set.
    auto controller = std::make_unique<Engine::AnimatorController>();
    controller->parameters.push_back(
        {"FadeIn", Engine::Animator::StringToHash("FadeIn"), Engine::AnimatorParameterType::Trigger});
    Engine::AnimatorController* fade =
        runtime->Service<Engine::AssetDatabase>().Add("Animations/Fade", std::move(controller));
    Launch(60, true, [fade] {
        Engine::GameObject* fader = Engine::GameObject::Create("Fader", Engine::GameObject::Create("Fader holder"));
        fader->AddComponent<Engine::Animator>(fade);
        fader->AddComponent<TurnOff>();
    });
    // Lets the fader finish its first run and switch off, so that finding it active later is due
    // to GoShop alone.
    runtime->StepFor(1.5);
    Engine::GameObject* fader = TurnOff::instance->GetGameObject();
    ASSERT_FALSE(fader->ActiveSelf()) << "the fader switched itself off";
    Engine::GameObject* prefab = Engine::GameObject::CreatePrefab("Shop");
    Manager().shopPrefab = prefab;
    Manager().GoShop();
    EXPECT_TRUE(fader->ActiveSelf()) << "the shop opens behind the fade";
    EXPECT_TRUE(TurnOff::instance->anim->GetBool("FadeIn"));
    runtime->StepFor(0.5);
    EXPECT_FALSE(fader->ActiveSelf()) << "and the fade goes once the overlay is there";
    Engine::GameObject* first = Manager().shopPrefabHierarchy.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsPrefab());
    // The id is kept by value because OutShop destroys the overlay. A new object might reuse the
    // old address, so comparing pointers would prove nothing.
    const Engine::ObjectId firstId = first->Id();
    Manager().GoShop();
    runtime->StepFor(0.5);
    EXPECT_EQ(Manager().shopPrefabHierarchy.Get(), first) << "no second overlay while the first lives";
    Manager().OutShop();
    runtime->StepFor(0.5);
    EXPECT_EQ(Manager().shopPrefabHierarchy.Get(), nullptr);
    Manager().GoShop();
    runtime->StepFor(0.5);
    Engine::GameObject* second = Manager().shopPrefabHierarchy.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->Id(), firstId);
}

TEST_F(GameManagerTest, ASecondManagerRemovesItselfAndTheFirstStaysInCharge) {
    WriteTemplates(1, 2);
    Launch();
    GameManager* first = &Manager();
    Engine::GameObject* other = Engine::GameObject::Create("Other manager");
    other->AddComponent<GameManager>();
    // The removal takes effect during the frame, so the component is looked for only afterwards.
    Frames(1);
    EXPECT_EQ(GameManager::instance.Get(), first);
    EXPECT_EQ(other->GetComponent<GameManager>(), nullptr);
    EXPECT_NE(runtime->Find("Other manager"), nullptr) << "only the component goes";
}

TEST_F(GameManagerTest, LowMemoryOnlyLogsAndReleases) {
    WriteTemplates(1, 2);
    PlayerPrefs::SetInt("Level", 1);
    Launch();
    Engine::LogCapture log;
    runtime->RaiseLowMemory();
    EXPECT_EQ(log.Count("Device Running on LOW MEMORY !!"), 1);
    EXPECT_EQ(log.Count("Clearing Resources Unloading Unused Assets"), 1);
    EXPECT_EQ(Manager().currentLevelIndex, 1);
    // Loading another scene destroys the manager of Main, which has to end its subscription to the
    // low-memory signal. The log is cleared before the second signal so that the messages of the
    // first do not count.
    runtime->Scenes().LoadScene("DollRooms");
    Frames(1);
    log.Clear();
    runtime->RaiseLowMemory();
    EXPECT_FALSE(log.Contains("Device Running on LOW MEMORY !!")) << "a destroyed manager no longer listens";
}

TEST_F(GameManagerTest, MaintenanceOperations) {
    WriteTemplates(1, 2);
    Launch();
    PlayerPrefs::SetInt("Level", 4);
    PlayerPrefs::SetInt("FirstTimeUnlockDollHouse", 1);
    PlayerPrefs::SetInt("OptionalLevelsStarted", 2);
    PlayerPrefs::SetInt("IsTutorial", 0);
    PlayerPrefs::SetInt("Balance", 500);
    // Removes the progress keys and leaves the rest: Balance stays at 500 until
    // ClearAllPreferences, which also takes the KEYS value of 3 added in between.
    Manager().ClearLevelPreferences();
    for (const char* key : {"Level", "FirstTimeUnlockDollHouse", "OptionalLevelsStarted", "IsTutorial"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt("Balance", 0), 500);
    Manager().AddFullKeys();
    EXPECT_EQ(PlayerPrefs::GetInt("KEYS", 0), 3);
    Manager().ClearAllPreferences();
    EXPECT_FALSE(PlayerPrefs::HasKey("Balance"));
    EXPECT_FALSE(PlayerPrefs::HasKey("KEYS"));
}

}  // namespace
}  // namespace Glimmora
