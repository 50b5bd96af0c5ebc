/*
 * Drives one analytics component, built in a small scene, and compares the events it writes with
 * the JSON expected for each call. The fixture installs a simulator to receive events, reaches the
 * component through its static instance and reads the written events back without their time
 * stamps. Table-driven tests share one component across their rows, so state such as the stored
 * level and the started flags carries from row to row. The remaining tests cover the
 * single-instance rule across scene changes and the behaviour with no simulator installed.
 */
#include "services/Brannic_Kestrova.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "tests/services/SdkFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Brannic_Kestrova;
using Glimmora::Testing::SdkTest;

namespace {

class Brannic_KestrovaTest : public SdkTest {
protected:
    // Loads a scene whose builder adds the component, then returns what the component registered
    // as its static instance rather than the pointer from AddComponent. A null result therefore
    // means that registration did not happen.
    Brannic_Kestrova* MakeAnalytics() {
        LoadScene("Analytics", [] { GameObject::Create("Analytics")->AddComponent<Brannic_Kestrova>(); });
        return Brannic_Kestrova::instance.Get();
    }
    /// The events written, without their time stamps.
    std::vector<Json> Sent() const {
        std::vector<Json> sent;
        for (Json event : Events()) {
            // The time differs from run to run, so leaving it in would make every exact comparison
            // fail. The loop variable is a copy because erase changes it.
            event.erase("time");
            sent.push_back(event);
        }
        return sent;
    }
};

// Builds the whole event, not just the interesting part, because the comparison is for equality:
// an extra, absent or changed field fails the test. The rows below all rely on the default mask.
Json Analytics(const char* name, Json parameters, int mask = 4) {
    return Json{{"service", "analytics"}, {"event", name},   {"parameters", std::move(parameters)},
                {"targetMask", mask},     {"timed", false}, {"internal", false}};
}
// Attribution events carry no mask, timed or internal field, so the expected object must leave
// them out.
Json Attribution(const char* name, Json parameters) {
    return Json{{"service", "attribution"}, {"event", name}, {"parameters", std::move(parameters)}};
}

struct EventCase {
    const char* name;
    // Takes the component as an argument, so the table can be filled in before the component
    // exists.
    std::function<void(Brannic_Kestrova&)> call;
    // Compared as a sequence, so order counts: a completed mission must write its attribution
    // event before its analytics event.
    std::vector<Json> expected;
};

TEST_F(Brannic_KestrovaTest, EachCallSendsItsEventWithItsParameters) {
    // Row order matters. The completed mission expects level 0 because no LevelUp has run by then;
    // placed after the level-up row it would report 6. Optional levels take their name from the
    // first argument, the last mission, and not from their own number: (12, 3) gives "Fantasy
    // Client Level 12". Mini levels pass on the name they are given.
    const std::vector<EventCase> cases = {
        {"mission started", [](Brannic_Kestrova& a) { a.MissionStarted(5); },
         {Analytics("missionStarted", Json{{"missionID", 5},
                                           {"missionName", "Level 5"},
                                           {"missionType", "level"},
                                           {"missionStartedType", "start"},
                                           {"isTutorial", false}})}},
        {"the first mission is the tutorial", [](Brannic_Kestrova& a) { a.MissionStarted(1); },
         {Analytics("missionStarted", Json{{"missionID", 1},
                                           {"missionName", "Level 1"},
                                           {"missionType", "level"},
                                           {"missionStartedType", "start"},
                                           {"isTutorial", true}})}},
        {"mission completed", [](Brannic_Kestrova& a) { a.MissionCompleted(5); },
         {Attribution("levelComplete", Json{{"level", 0}, {"caller", "cloud"}}),
          Analytics("missionCompleted", Json{{"missionName", "Level 5 completed"}})}},
        {"mission failed", [](Brannic_Kestrova& a) { a.MissionFailed(12); },
         {Analytics("missionFailed", Json{{"missionName", "Level 12 failed"}})}},
        {"mission abandoned", [](Brannic_Kestrova& a) { a.MissionAbandoned(12); },
         {Analytics("missionAbandoned", Json{{"missionName", "Level 12 abandoned"}})}},
        {"level up", [](Brannic_Kestrova&) { Brannic_Kestrova::LevelUp(6); },
         {Analytics("levelUp", Json{{"userLevel", 6}})}},
        {"optional level started", [](Brannic_Kestrova& a) { a.OptionalLevelStarted(12, 3); },
         {Analytics("optionalLevelStarted",
                    Json{{"lastMissionID", 12}, {"optionalLevelID", 3}, {"optionalLevelName", "Fantasy Client Level 12"}})}},
        {"optional level completed", [](Brannic_Kestrova& a) { a.OptionalLevelCompleted(12, 3); },
         {Analytics("optionalLevelCompleted",
                    Json{{"lastMissionID", 12}, {"optionalLevelID", 3}, {"optionalLevelName", "Fantasy Client Level 12"}})}},
        {"optional level failed", [](Brannic_Kestrova& a) { a.OptionalLevelFailed(2, 1); },
         {Analytics("optionalLevelFailed",
                    Json{{"lastMissionID", 2}, {"optionalLevelID", 1}, {"optionalLevelName", "Fantasy Client Level 2"}})}},
        {"optional level abandoned", [](Brannic_Kestrova& a) { a.OptionalLevelAbandoned(2, 1); },
         {Analytics("optionalLevelAbandoned",
                    Json{{"lastMissionID", 2}, {"optionalLevelID", 1}, {"optionalLevelName", "Fantasy Client Level 2"}})}},
        {"mini level started", [](Brannic_Kestrova& a) { a.MiniLevelStarted(4, 2, "Customizations"); },
         {Analytics("miniLevelStarted", Json{{"missionID", 4}, {"miniMissionID", 2}, {"miniMissionName", "Customizations"}})}},
        {"mini level completed", [](Brannic_Kestrova& a) { a.MiniLevelCompleted(4, 2, "Washing"); },
         {Analytics("miniLevelCompleted", Json{{"missionID", 4}, {"miniMissionID", 2}, {"miniMissionName", "Washing"}})}},
        {"mini level failed", [](Brannic_Kestrova& a) { a.MiniLevelFailed(4, 3, "Combing"); },
         {Analytics("miniLevelFailed", Json{{"missionID", 4}, {"miniMissionID", 3}, {"miniMissionName", "Combing"}})}},
        {"idle entered", [](Brannic_Kestrova& a) { a.EnterIdleGame(9); },
         {Analytics("enterIdleGame", Json{{"lastMissionID", 9}})}},
        {"idle left", [](Brannic_Kestrova& a) { a.ExitIdleGame(9); },
         {Analytics("exitIdleGame", Json{{"lastMissionID", 9}})}},
    };
    // Events are written only with the simulator in place; the last test here shows the same
    // component staying silent without it.
    InstallSimulator();
    Brannic_Kestrova* analytics = MakeAnalytics();
    ASSERT_NE(analytics, nullptr);
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the log before each call leaves just this row's events to compare, and also
        // drops anything written while the scene loaded. Removing a file that does not exist is
        // not an error, so the first row needs no special case.
        std::filesystem::remove(dataDir.Path() / "sdk_events.jsonl");
        c.call(*analytics);
        EXPECT_EQ(Sent(), c.expected);
    }
}

TEST_F(Brannic_KestrovaTest, LevelUpIsRememberedForTheNextCompletedMission) {
    InstallSimulator();
    Brannic_Kestrova* analytics = MakeAnalytics();
    // LevelUp is static and takes no component; the stored preference is what links it to the
    // later MissionCompleted call on the instance.
    Brannic_Kestrova::LevelUp(8);
    EXPECT_EQ(PlayerPrefs::GetInt("qeltGameProgressionLevel", 0), 8);
    analytics->MissionCompleted(7);
    // Filtered by service and name, since MissionCompleted also writes an analytics event. The
    // size is asserted next because indexing an empty list would be undefined.
    auto attribution = EventsNamed("attribution", "levelComplete");
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["parameters"]["level"], 8);
}

TEST_F(Brannic_KestrovaTest, FlagsFollowStartsAndEnds) {
    struct Case {
        const char* name;
        std::function<void(Brannic_Kestrova&)> call;
        // The three flags are the values expected from StartLog, OptionalStartLog and
        // IdleEnteredLog after the call, not before it.
        bool mission;
        bool optional;
        bool idle;
    };
    // The steps form one running story, so each row depends on those above it. After the third
    // step all three flags are set; "mission failed" then clears the first alone, giving false,
    // true, true. Inserting or moving a row means working out the flags of the rows that follow.
    const std::vector<Case> steps = {
        {"mission started", [](Brannic_Kestrova& a) { a.MissionStarted(1); }, true, false, false},
        {"optional started", [](Brannic_Kestrova& a) { a.OptionalLevelStarted(1, 1); }, true, true, false},
        {"idle entered", [](Brannic_Kestrova& a) { a.EnterIdleGame(1); }, true, true, true},
        {"mini level leaves flags", [](Brannic_Kestrova& a) { a.MiniLevelCompleted(1, 1, "x"); }, true, true, true},
        {"mission failed", [](Brannic_Kestrova& a) { a.MissionFailed(1); }, false, true, true},
        {"optional abandoned", [](Brannic_Kestrova& a) { a.OptionalLevelAbandoned(1, 1); }, false, false, true},
        {"idle left", [](Brannic_Kestrova& a) { a.ExitIdleGame(1); }, false, false, false},
        {"completed without start", [](Brannic_Kestrova& a) { a.MissionCompleted(1); }, false, false, false},
        {"started again", [](Brannic_Kestrova& a) { a.MissionStarted(2); }, true, false, false},
        {"abandoned", [](Brannic_Kestrova& a) { a.MissionAbandoned(2); }, false, false, false},
        {"optional again", [](Brannic_Kestrova& a) { a.OptionalLevelStarted(2, 2); }, false, true, false},
        {"optional completed", [](Brannic_Kestrova& a) { a.OptionalLevelCompleted(2, 2); }, false, false, false},
    };
    InstallSimulator();
    Brannic_Kestrova* analytics = MakeAnalytics();
    for (const Case& step : steps) {
        SCOPED_TRACE(step.name);
        step.call(*analytics);
        EXPECT_EQ(analytics->StartLog(), step.mission);
        EXPECT_EQ(analytics->OptionalStartLog(), step.optional);
        EXPECT_EQ(analytics->IdleEnteredLog(), step.idle);
    }
    // One row calls MissionCompleted, and it does so when the mission flag is already false, so a
    // count of 1 shows that sending does not depend on the flag. Optional and mini completions
    // have other event names and do not count.
    EXPECT_EQ(EventsNamed("analytics", "missionCompleted").size(), 1u) << "sent even without a start";
}

TEST_F(Brannic_KestrovaTest, ASecondCopyDestroysItselfAndTheFirstSurvivesSceneChanges) {
    InstallSimulator();
    Brannic_Kestrova* first = MakeAnalytics();
    // The second scene builds its own copy, as happens when a scene containing the component is
    // loaded while the first copy is still alive.
    runtime->Scenes().Register("Main", [] { GameObject::Create("Second analytics")->AddComponent<Brannic_Kestrova>(); });
    runtime->Scenes().LoadScene("Main");
    Frames(2);
    EXPECT_EQ(Brannic_Kestrova::instance.Get(), first);
    // The duplicate takes its whole game object with it, not just the component, so the name can
    // no longer be found.
    EXPECT_EQ(runtime->Find("Second analytics"), nullptr);
}

// InstallSimulator is left out on purpose. The started flag must still be set, because it is
// tracked apart from whether the event could be sent.
TEST_F(Brannic_KestrovaTest, WithoutANativeSideNothingIsWrittenAndNothingFails) {
    Brannic_Kestrova* analytics = MakeAnalytics();
    analytics->MissionStarted(1);
    Brannic_Kestrova::LevelUp(2);
    EXPECT_TRUE(analytics->StartLog());
    EXPECT_TRUE(Events().empty());
}

}  // namespace
