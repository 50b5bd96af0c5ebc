#pragma once
// The whole game for the scene tests: the game's own scenes and data assets, the SDK simulator as the native side,
// on a hand-driven clock and a fixed calendar date, started from "Loading" as the program starts it.
#include "core/Intro.h"
#include "core/StepsManager.h"
#include "engine/Time.h"
#include "tests/services/SdkFixture.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::UI {
class Button;
}

namespace Glimmora::Testing {

class GameTest : public SdkTest {
protected:
    GameTest();

    /// Starts the game from "Loading" on stored progress at `levelIndex` (-1: an empty data folder), the tutorial
    /// done and today's daily bonus already offered, and runs until the level's first step has begun.
    void Boot(int levelIndex, Harvane::QeltPlugins::SdkSimulatorSettings sdk = {});
    /// Runs frames until `done` holds or `seconds` of game time have passed; answers whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30.0);
    /// Waits until `button` is shown and usable and neither the loading cover nor a fade covers the screen, then
    /// clicks it through the input layer.
    void Click(Engine::UI::Button* button);
    /// Passes the current level's steps (the developer's next step) until the step named `name` is current; answers
    /// it, or null when the level has none.
    Step* RunUntilStep(const std::string& name);
    /// Runs until a new main level (a new steps manager) has begun its first step.
    bool RunUntilNextLevel();

    StepsManager* Steps() const { return StepsManager::instance.Get(); }
    Intro* Hub() const;
    /// The loading screen's cover is up (a scene switch is under way).
    bool CoverShown() const;
    std::string ActiveScene() const;
    /// The path of the level data container's current template, or "none".
    std::string CurrentTemplate() const;

    std::shared_ptr<Engine::FixedWallClock> wallClock;
};

}  // namespace Glimmora::Testing
