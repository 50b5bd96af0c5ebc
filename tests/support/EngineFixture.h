#pragma once
// A runtime on a hand-driven clock with a temporary data folder, for tests.
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace Glimmora::Testing {

/// A fresh temporary folder, removed at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Replaces the runtime by a new one on `dataFolder` (the app started again), with the "Empty" scene loaded.
    void StartRuntime(const std::filesystem::path& dataFolder);
    /// Builds a scene from `build` and makes it active now.
    void LoadScene(const std::string& sceneName, std::function<void()> build);
    void Frames(int count, double seconds = 1.0 / 60.0);

    TempDir dataDir;
    std::shared_ptr<Engine::ManualClock> clock;
    std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace Glimmora::Testing
