#pragma once
// The game as a program: a runtime with the game's scenes, started from "Loading" and run frame by frame.
#include "engine/Time.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Runtime;
}

namespace Glimmora {

struct GameOptions {
    std::filesystem::path dataDirectory;
    std::filesystem::path assetsDirectory;
    bool fixedStep = false;        // every frame advances game time by exactly 1/60 s, as fast as it can
    int64_t maxFrames = -1;        // stop after this many frames (-1: no limit)
    double maxSeconds = -1.0;      // stop after this much game time (-1: no limit)
    std::string adsMode = "watch"; // how the simulated player treats rewarded videos: watch, skip, unavailable
    uint64_t randomSeed = 0;
    // The local moment the wall clock starts at, advancing with game time from there (empty: the real clock).
    std::optional<Engine::DateTime> startDate;
};

/// Registers the game's scenes with a runtime.
void RegisterGameScenes(Engine::Runtime& runtime);

/// The user's data folder: $XDG_DATA_HOME/glimmora, else ~/.local/share/glimmora.
std::filesystem::path DefaultDataDirectory();

class GameApp {
public:
    explicit GameApp(GameOptions options);
    ~GameApp();

    Engine::Runtime& Runtime() { return *runtime; }
    /// Loads the first scene.
    void Boot(const std::string& firstScene = "Loading");
    /// Runs one frame; false once the game asked to quit or a limit was reached.
    bool Tick();
    /// Runs until a limit or a quit; `perFrame` runs after each frame and may stop the loop by answering false.
    /// Answers 0, or 1 once it said on standard error that progress could not be stored.
    int Run(const std::function<bool()>& perFrame = {});
    /// Why what the game stored did not reach the data folder (a full disk, a data folder that cannot be
    /// written); none when it did.
    std::optional<std::string> UnsavedProgress();
    /// Quits the application (OnApplicationQuit, preferences written).
    void Shutdown();

private:
    GameOptions options;
    std::unique_ptr<Engine::Runtime> runtime;
    int64_t frames = 0;
    bool shutDown = false;
};

}  // namespace Glimmora
