/*
 * Gives each test its own data folder and a runtime on a manual clock with a fixed random seed, so
 * runs can be repeated. StartRuntime may be called again to act as an app restart.
 */
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <random>
#include <unistd.h>

namespace Glimmora::Testing {

TempDir::TempDir() {
    // The process id separates test processes running at once; the counter separates folders
    // within one process.
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("glimmora-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
    // The overload taking an error code does not throw on a failed removal, which would end the
    // program inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

EngineTest::EngineTest() : clock(std::make_shared<Engine::ManualClock>()) { StartRuntime(dataDir.Path()); }

void EngineTest::StartRuntime(const std::filesystem::path& dataFolder) {
    // The old runtime is destroyed before its successor is created, so two never share a folder.
    runtime.reset();
    Engine::RuntimeOptions options;
    options.dataDirectory = dataFolder;
    options.assetsDirectory = GLIMMORA_SOURCE_DIR "/assets";
    options.clock = clock;
    options.randomSeed = 12345;
    runtime = std::make_unique<Engine::Runtime>(options);
    runtime->Scenes().Register("Empty", [] {});
    runtime->Scenes().LoadImmediately("Empty");
}

EngineTest::~EngineTest() { runtime.reset(); }

void EngineTest::LoadScene(const std::string& sceneName, std::function<void()> build) {
    runtime->Scenes().Register(sceneName, std::move(build));
    runtime->Scenes().LoadImmediately(sceneName);
}

void EngineTest::Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) runtime->Step(seconds);
}

}  // namespace Glimmora::Testing
