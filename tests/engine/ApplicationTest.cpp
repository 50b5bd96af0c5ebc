/*
 * Checks the static Application calls against the runtime behind them: quitting, frame rate, data
 * folder and low-memory notices. A watcher component writes its callbacks to a journal that the
 * fixture opens and closes around each test, and the order of entries shows when quitting takes
 * place.
 */
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Preferences.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

// Points to the running test's list, or is null outside a test, which is why the watcher checks it
// before each entry.
std::vector<std::string>* journal = nullptr;

class QuitWatcher : public Component {
public:
    bool quitInUpdate = false;
    void Update() override {
        if (journal) journal->push_back("Update");
        // The flag is cleared before asking, so one setting makes one request. The "asked" entry
        // shows that Quit returns and Update goes on.
        if (quitInUpdate) {
            quitInUpdate = false;
            Application::Quit();
            if (journal) journal->push_back("asked");
        }
    }
    void LateUpdate() override {
        if (journal) journal->push_back("LateUpdate");
    }
    void OnApplicationQuit() override {
        // Stores a value at the last moment, so the test can see that preferences are written
        // after this callback.
        PlayerPrefs::SetInt("QuitSeen", 1);
        if (journal) journal->push_back("OnApplicationQuit");
    }
};

class ApplicationTest : public EngineTest {
protected:
    std::vector<std::string> calls;
    void SetUp() override { journal = &calls; }
    // The list is destroyed before the base fixture's members, so the pointer is cleared first.
    void TearDown() override { journal = nullptr; }
};

TEST_F(ApplicationTest, QuitHappensAtTheEndOfTheFrameAndStoresPreferences) {
    QuitWatcher* watcher = nullptr;
    LoadScene("Quit", [&] { watcher = GameObject::Create("Watcher")->AddComponent<QuitWatcher>(); });
    // One frame runs before the journal is emptied, so start-up entries do not mix with those of
    // the quitting frame.
    runtime->Step();
    calls.clear();
    EXPECT_TRUE(Application::IsPlaying());

    watcher->quitInUpdate = true;
    runtime->Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Update", "asked", "LateUpdate", "OnApplicationQuit"}))
        << "the frame finishes before quitting";
    EXPECT_TRUE(runtime->QuitRequested()) << "the app's loop stops on this";
    EXPECT_FALSE(Application::IsPlaying());
    EXPECT_EQ(runtime->Service<Preferences>().WriteCount(), 1) << "what OnApplicationQuit stored is written";
    EXPECT_FALSE(runtime->Service<Preferences>().HasUnsavedChanges());

    calls.clear();
    runtime->Step();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnApplicationQuit"), 0) << "quits once";
}

TEST_F(ApplicationTest, FrameRateDataFolderAndLowMemory) {
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(runtime->targetFrameRate, 60) << "the app's loop paces itself by the runtime's value";

    EXPECT_EQ(Application::PersistentDataPath(), std::filesystem::absolute(dataDir.Path()).lexically_normal().string());

    int notices = 0;
    Subscription subscription = Application::LowMemory().Add([&] { ++notices; });
    runtime->RaiseLowMemory();
    EXPECT_EQ(notices, 1);
    // The callback refers to a local variable and is removed before that goes out of scope; the
    // second notice must leave the count at 1.
    Application::LowMemory().Remove(subscription);
    runtime->RaiseLowMemory();
    EXPECT_EQ(notices, 1);
}

}  // namespace
