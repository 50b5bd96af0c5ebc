#pragma once
// A small game for the level-flow tests: a boot scene with the SDK bridge, analytics and the loading screen, and
// a "Main" scene with the game manager, the level data container and the advertisement manager. Templates are
// written by each test into its own assets folder, so the cases do not depend on the game's authored levels.
#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/LoadingScreen.h"
#include "tests/services/SdkFixture.h"

#include <functional>
#include <string>
#include <string_view>

namespace Glimmora::Testing {

struct FlowSetup {
    int32_t maxNumberOfLevels = 60;
    bool disableAds = true;
    /// Extra objects of "Main", built after the managers.
    std::function<void()> extraMain;
};

class LevelFlowTest : public SdkTest {
protected:
    LevelFlowTest();

    /// Writes "Level Data/Level <number>[ Fantasy]" into the test's assets folder.
    void WriteTemplate(int number, bool fantasy = false);
    void WriteTemplates(int first, int last);
    /// Boot scene, then "Main"; the managers have woken.
    void Launch(int32_t maxNumberOfLevels = 60, bool disableAds = true, std::function<void()> extraMain = {});
    /// Runs frames until a requested switch has finished (the cover has faded out again).
    void FinishSwitch();

    GameManager& Manager() const;
    DataContainer& Data() const;
    /// The path of the data container's current template, or "none".
    std::string CurrentTemplate() const;
    std::string ActiveScene() const;
    /// Analytics events of that name sent so far.
    size_t CountEvents(std::string_view eventName) const { return EventsNamed("analytics", eventName).size(); }

    TempDir assetsDir;
    FlowSetup setup;
    int viewsClosed = 0;  // ViewClosedEvent of the loading screen
};

}  // namespace Glimmora::Testing
