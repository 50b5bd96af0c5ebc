// The set-up's list of included services is an asset: read as every asset is, whatever stands at its name.
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "services/QeltPlugins/QeltCore.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Glimmora::Testing::TempDir;

TEST(QeltCoreTest, AServicesListThatIsNoFileNeitherBlocksNorStopsTheSetUp) {
    TempDir data;
    TempDir assets;
    const std::filesystem::path list = assets.Path() / "qeltIncludedServices.json";
    ASSERT_EQ(::mkfifo(list.c_str(), 0644), 0);
    Engine::RuntimeOptions options;
    options.dataDirectory = data.Path();
    options.assetsDirectory = assets.Path();
    options.clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime runtime(options);
    runtime.Scenes().Register("Empty", [] {});
    runtime.Scenes().LoadImmediately("Empty");

    Engine::LogCapture log;
    std::future<void> setUp = std::async(std::launch::async, [&runtime] {
        (void)runtime;
        Harvane::QeltPlugins::QeltCore::Setup();
    });
    const bool finished = setUp.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!finished) {
        // Let a reader stuck on the FIFO go, so the test fails instead of hanging.
        const int writer = ::open(list.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        setUp.wait();
    }
    EXPECT_TRUE(finished) << "the set-up waited for a writer on the FIFO";
    EXPECT_TRUE(log.ContainsFragment("qeltIncludedServices")) << "the unreadable list is reported";
}

}  // namespace
