/*
 * Builds the engine runtime from the options, drives it frame by frame and turns the outcome into
 * an exit code. The constructor prepares the data folder, clocks, simulated SDK and scenes, after
 * which Boot has to load a scene before frames have anything to show. Run then repeats Tick until
 * a limit, a quit or the callback ends the loop, shuts the runtime down and asks UnsavedProgress
 * what failed to reach the disk.
 */
#include "app/GameApp.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/WriteBehind.h"
#include "scenes/GameScenes.h"
#include "services/native/NativeSdkSimulator.h"

#include <chrono>
#include <cstdlib>
#include <fmt/ranges.h>
#include <iostream>
#include <thread>

namespace Glimmora {

void RegisterGameScenes(Engine::Runtime& runtime) { Scenes::RegisterAll(runtime.Scenes()); }

// A variable that is set but empty counts as unset. With neither usable, the folder lands under
// the current directory, so it then depends on where the program was started.
std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "glimmora";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "glimmora";
    return std::filesystem::current_path() / "glimmora-data";
}

GameApp::GameApp(GameOptions gameOptions) : options(std::move(gameOptions)) {
    std::error_code ec;
    std::filesystem::create_directories(options.dataDirectory, ec);
    // A failure is only logged and construction carries on, so the game still runs without the
    // folder.
    if (ec) Engine::Log::Error("Cannot create the data folder " + options.dataDirectory.string() + ": " + ec.message());
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataDirectory = options.dataDirectory;
    runtimeOptions.assetsDirectory = options.assetsDirectory;
    if (options.fixedStep) runtimeOptions.clock = std::make_shared<Engine::ManualClock>();
    runtimeOptions.randomSeed = options.randomSeed;
    if (options.startDate) runtimeOptions.wallClock = std::make_shared<Engine::GameTimeWallClock>(*options.startDate);
    runtime = std::make_unique<Engine::Runtime>(runtimeOptions);
    // The desktop stands in for the phone's publisher SDK; the simulated player answers rewarded videos.
    namespace Sdk = Harvane::QeltPlugins;
    Sdk::SdkSimulatorSettings sdk;
    // A mode that ParseAdsMode does not recognise falls back to watching.
    sdk.adsMode = Sdk::ParseAdsMode(options.adsMode).value_or(Sdk::SdkAdsMode::Watch);
    Sdk::NativeSdkSimulator::Install(*runtime, sdk);
    RegisterGameScenes(*runtime);
}

GameApp::~GameApp() {
    Shutdown();
    runtime.reset();
}

void GameApp::Boot(const std::string& firstScene) { runtime->Scenes().LoadImmediately(firstScene); }

// Limits are tested before a frame runs: with maxFrames 3, three calls run a frame and the fourth
// returns false without one. A limit of 0 runs none.
bool GameApp::Tick() {
    if (runtime->QuitRequested()) return false;
    if (options.maxFrames >= 0 && frames >= options.maxFrames) return false;
    if (options.maxSeconds >= 0.0 && runtime->unscaledTime >= options.maxSeconds) return false;
    auto frameStart = std::chrono::steady_clock::now();
    if (options.fixedStep) {
        runtime->Step(1.0 / 60.0);
    } else {
        runtime->Frame();
    }
    ++frames;
    if (!options.fixedStep) {
        // Real time: hold the frame rate the game asked for (60 unless it set another).
        int rate = runtime->targetFrameRate > 0 ? runtime->targetFrameRate : 60;
        auto budget = std::chrono::duration<double>(1.0 / rate);
        auto spent = std::chrono::steady_clock::now() - frameStart;
        // At 60 frames a second the budget is about 16.7 ms, so a frame that took 5 ms sleeps
        // about 11.7 ms. A frame over budget skips the sleep, and later frames do not make up the
        // lost time.
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    return !runtime->QuitRequested();
}

int GameApp::Run(const std::function<bool()>& perFrame) {
    while (Tick()) {
        // A frame in which the game quits makes Tick false, so the callback is not called for it.
        if (perFrame && !perFrame()) break;
    }
    Shutdown();
    // Quitting wrote the preferences or found it could not: a run that lost progress does not end as a success.
    if (std::optional<std::string> unsaved = UnsavedProgress()) {
        std::cerr << "Progress is not saved: " << *unsaved << std::endl;
        return 1;
    }
    return 0;
}

// Meaningful only after Shutdown, while the runtime still exists; without a runtime it reports
// nothing lost.
std::optional<std::string> GameApp::UnsavedProgress() {
    std::vector<std::string> lost;
    Engine::Preferences* prefs = runtime ? runtime->FindService<Engine::Preferences>() : nullptr;
    if (prefs && prefs->HasUnsavedChanges())
        lost.push_back(fmt::format("'{}' could not be written ({})", prefs->FilePath().string(),
                                   prefs->SaveError().empty() ? "the reason is unknown" : prefs->SaveError()));
    // Pictures and stored looks written behind the frame: quitting waited for them.
    if (Engine::WriteBehind* writes = runtime ? runtime->FindService<Engine::WriteBehind>() : nullptr)
        for (const auto& [file, error] : writes->Failures())
            lost.push_back(fmt::format("'{}' could not be written ({})", (options.dataDirectory / file).string(), error));
    if (lost.empty()) return std::nullopt;
    return fmt::format("{}", fmt::join(lost, "; "));
}

void GameApp::Shutdown() {
    if (shutDown || !runtime) return;
    // Set before Quit so that a nested or later call, such as the destructor's after Run, does not
    // quit twice.
    shutDown = true;
    runtime->Quit();
}

}  // namespace Glimmora
