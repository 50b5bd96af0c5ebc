/*
 * Checks the haptic manager against a device service that records the patterns played and the
 * stops requested. Each test loads a scene with one configured manager, calls it and reads the
 * device's record, the log and the stored preferences. The preferences decide whether feedback is
 * blocked, so several tests write them before or between calls. Continuous vibration runs as a
 * timed routine, which is why those tests step the clock before counting. The last tests cover the
 * lifetime of the static instance.
 */
#include "services/HapticManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "services/native/HapticDevice.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::HapticDevice;
using Glimmora::HapticManager;
using Glimmora::HapticTypes;
using Glimmora::Testing::EngineTest;

namespace {

class HapticManagerTest : public EngineTest {
protected:
    // Sets the configurable patterns after adding the component. The scene name can be varied so
    // that one test can load a fresh manager several times.
    HapticManager* MakeManager(const std::string& sceneName = "Haptics") {
        LoadScene(sceneName, [] {
            auto* manager = GameObject::Create("Haptics")->AddComponent<HapticManager>();
            manager->buttonHaptic = HapticTypes::RigidImpact;
            manager->successHaptic = HapticTypes::Success;
            // Deliberately not the pattern that the name suggests, so the warning case passes only
            // if the manager reads this field.
            manager->warningHaptic = HapticTypes::Failure;
            manager->continousHapticType = HapticTypes::SoftImpact;
            manager->continousHapticInterval = 0.25f;
        });
        return HapticManager::instance.Get();
    }
    HapticDevice& Device() { return runtime->Service<HapticDevice>(); }
    int PlayedCount(HapticTypes type) {
        int count = 0;
        for (HapticTypes played : Device().Played()) count += played == type ? 1 : 0;
        return count;
    }
};

struct FeedbackCase {
    const char* name;
    std::function<void(HapticManager&)> call;
    const char* logText;
    HapticTypes pattern;
};

// Shared by the test with vibration on and the one with it off. The button, success and warning
// patterns repeat the values set in MakeManager and must change with them; light, medium and heavy
// have no setting there. The table is static, so it is built once and the returned reference stays
// valid.
const std::vector<FeedbackCase>& FeedbackCases() {
    static const std::vector<FeedbackCase> cases = {
        {"Button", [](HapticManager& m) { m.ButtonHaptic(); }, "Button haptic", HapticTypes::RigidImpact},
        {"Success", [](HapticManager& m) { m.SuccessHaptic(); }, "Success haptic", HapticTypes::Success},
        {"Warning", [](HapticManager& m) { m.WarningHaptic(); }, "Warning haptic", HapticTypes::Failure},
        {"Light", [](HapticManager& m) { m.LightHaptic(); }, "Light Haptic", HapticTypes::LightImpact},
        {"Medium", [](HapticManager& m) { m.MediumHaptic(); }, "Medium Haptic", HapticTypes::MediumImpact},
        {"Heavy", [](HapticManager& m) { m.HeavyHaptic(); }, "Heavy haptic", HapticTypes::HeavyImpact},
    };
    return cases;
}

TEST_F(HapticManagerTest, EachFeedbackLogsItsTextAndPlaysItsPatternOnce) {
    HapticManager* manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    for (const FeedbackCase& c : FeedbackCases()) {
        SCOPED_TRACE(c.name);
        // Clears the previous row's pattern, so that the exact comparison below proves one play
        // and not merely at least one.
        Device().Clear();
        LogCapture log;
        c.call(*manager);
        EXPECT_TRUE(log.Contains(c.logText));
        EXPECT_EQ(Device().Played(), (std::vector<HapticTypes>{c.pattern}));
    }
}

TEST_F(HapticManagerTest, EverythingIsSilentWhileVibrationIsOff) {
    HapticManager* manager = MakeManager();
    manager->ToggleHaptic();
    // Reading with a default of -1 tells a missing key from a stored 0. Starting unblocked, one
    // toggle must store 1.
    ASSERT_EQ(PlayerPrefs::GetInt("hapticBlocked", -1), 1);
    Device().Clear();
    LogCapture log;
    for (const FeedbackCase& c : FeedbackCases()) c.call(*manager);
    manager->StartContinousHaptic();
    // Gives a wrongly started repetition time to play something before the record is checked.
    Frames(30);
    EXPECT_TRUE(Device().Played().empty());
    EXPECT_FALSE(log.Contains("Start continous Haptic"));
    for (const FeedbackCase& c : FeedbackCases()) EXPECT_FALSE(log.Contains(c.logText)) << c.name;
}

TEST_F(HapticManagerTest, SwitchWrittenElsewhereCountsFromTheNextFeedback) {
    HapticManager* manager = MakeManager();
    // Writes the preference behind the manager's back. Its isBlocked field is brought up to date
    // by the next feedback call, so the first press is silent and the second plays, leaving
    // exactly one pattern.
    PlayerPrefs::SetInt("hapticBlocked", 1);
    manager->ButtonHaptic();
    EXPECT_TRUE(manager->isBlocked);
    PlayerPrefs::SetInt("hapticBlocked", 0);
    manager->ButtonHaptic();
    EXPECT_FALSE(manager->isBlocked);
    EXPECT_EQ(Device().Played(), (std::vector<HapticTypes>{HapticTypes::RigidImpact}));
}

TEST_F(HapticManagerTest, ToggleStoresTheSwitch) {
    HapticManager* manager = MakeManager();
    manager->ToggleHaptic();
    EXPECT_TRUE(manager->isBlocked);
    EXPECT_EQ(PlayerPrefs::GetInt("hapticBlocked", -1), 1);
    manager->ToggleHaptic();
    EXPECT_FALSE(manager->isBlocked);
    EXPECT_EQ(PlayerPrefs::GetInt("hapticBlocked", -1), 0);
}

TEST_F(HapticManagerTest, FirstRunWritesTheDefaultSwitchLaterRunsOnlyReadIt) {
    struct Case {
        const char* name;
        bool firstInitStored;
        // A value of -1 means that the key is not written at all, which is the state of a first
        // run.
        int storedBlocked;
        bool expectBlocked;
    };
    const Case cases[] = {
        {"very first run", false, -1, false},
        {"later run, vibration off", true, 1, true},
        {"later run, vibration on", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the scene load, because the manager reads or writes these keys as it
        // starts, and leftovers from the previous case would hide a first run.
        PlayerPrefs::DeleteAll();
        if (c.firstInitStored) PlayerPrefs::SetInt("FirstHapticInit", 1);
        if (c.storedBlocked >= 0) PlayerPrefs::SetInt("hapticBlocked", c.storedBlocked);
        HapticManager* manager = MakeManager(std::string("Haptics ") + c.name);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->isBlocked, c.expectBlocked);
        EXPECT_EQ(PlayerPrefs::GetInt("FirstHapticInit", 0), 1);
        // For the first run this expects a stored 0, not the fallback -1, so the default must
        // really have been written.
        EXPECT_EQ(PlayerPrefs::GetInt("hapticBlocked", -1), c.expectBlocked ? 1 : 0);
    }
}

TEST_F(HapticManagerTest, ContinuousVibrationRepeatsOnceHoweverOftenStarted) {
    HapticManager* manager = MakeManager();
    LogCapture log;
    manager->StartContinousHaptic();
    manager->StartContinousHaptic();
    // Both starts are logged, although the second must not add another repetition.
    EXPECT_EQ(log.Count("Start continous Haptic"), 2);
    EXPECT_TRUE(manager->continuous);
    // Two routines running side by side would give 10 plays instead of 5. The first play comes at
    // time 0, which is why one second holds five and not four.
    runtime->StepFor(1.0, 0.05);  // 0.25 s apart: 0, 0.25, 0.5, 0.75, 1.0
    EXPECT_EQ(PlayedCount(HapticTypes::SoftImpact), 5);

    manager->StopContinousHaptic();
    // The guard against double starts has to be released here, or the restart below would play
    // nothing.
    EXPECT_FALSE(manager->isCallOnce);
    Device().Clear();
    runtime->StepFor(1.0, 0.05);
    EXPECT_TRUE(Device().Played().empty());

    manager->StartContinousHaptic();
    // Counted without advancing a frame: the first pulse is played inside the start call itself.
    EXPECT_EQ(PlayedCount(HapticTypes::SoftImpact), 1);
}

TEST_F(HapticManagerTest, SwitchingOffEndsTheRepetitionAndANewHoldWorksAfterSwitchingOn) {
    HapticManager* manager = MakeManager();
    manager->StartContinousHaptic();
    manager->ToggleHaptic();
    Device().Clear();
    runtime->StepFor(1.0, 0.05);
    EXPECT_TRUE(Device().Played().empty());
    // Silence alone could also come from a routine that keeps running while blocked, so its end is
    // checked separately.
    EXPECT_FALSE(manager->continousHapticRoutine.IsRunning());

    manager->ToggleHaptic();
    // The earlier hold was ended by the switch, not by StopContinousHaptic, and must not prevent
    // this new one from playing at once.
    manager->StartContinousHaptic();  // no stop came in between
    EXPECT_EQ(PlayedCount(HapticTypes::SoftImpact), 1);
}

TEST_F(HapticManagerTest, StopAllStopsTheDeviceAndTheRepetition) {
    HapticManager* manager = MakeManager();
    manager->StartContinousHaptic();
    manager->StopAllHaptics();
    EXPECT_EQ(Device().StopCount(), 1);
    // Removes the pulse played at the start, so anything recorded during the next second would
    // come from a surviving repetition.
    Device().Clear();
    runtime->StepFor(1.0, 0.05);
    EXPECT_TRUE(Device().Played().empty());
}

TEST_F(HapticManagerTest, ASecondManagerRemovesOnlyItsOwnComponent) {
    HapticManager* first = MakeManager();
    GameObject* other = GameObject::Create("Other haptics");
    auto* second = other->AddComponent<HapticManager>();
    // The reference turns false once the component is destroyed, whereas the plain pointer could
    // not be tested after that.
    Ref<HapticManager> secondRef(second);
    Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(HapticManager::instance.Get(), first);
    // Only the duplicate component goes; its game object stays, since it may carry other things.
    EXPECT_EQ(runtime->Find("Other haptics"), other);

    Destroy(first->GetGameObject());
    Frames(1);
    EXPECT_FALSE(HapticManager::instance);
}

TEST_F(HapticManagerTest, TheManagerDoesNotOutliveItsScene) {
    MakeManager();
    ASSERT_TRUE(HapticManager::instance);
    // An empty scene has no manager of its own, so the instance can be unset only if the old
    // manager went away with its scene.
    runtime->Scenes().Register("Next", [] {});
    runtime->Scenes().LoadScene("Next");
    Frames(1);
    EXPECT_FALSE(HapticManager::instance);
}

}  // namespace
