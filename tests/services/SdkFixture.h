#pragma once
// A runtime with the publisher SDK's bridge, optionally on the desktop SDK simulator, for the service tests.
#include "engine/Json.h"
#include "services/QeltManager.h"
#include "services/native/NativeSdkSimulator.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmora::Testing {

class SdkTest : public EngineTest {
protected:
    SdkTest();
    ~SdkTest() override;

    /// Replaces the runtime by a fresh one on a fresh data folder (one case of a table per run of the game).
    void FreshRuntime();
    /// The bridge settings of a test: logs kept on, diagnostic lines printed, no browser started.
    static QeltManagerSettings TestBridgeSettings();
    /// Makes the simulator the native side.
    Harvane::QeltPlugins::NativeSdkSimulator& InstallSimulator(Harvane::QeltPlugins::SdkSimulatorSettings settings = {});
    /// Builds a start-up scene holding the bridge and runs its first frame (set-up, banner).
    QeltManager* MakeBridge(QeltManagerSettings settings = TestBridgeSettings());
    /// Lets the simulated advertisements load.
    void LetAdsLoad() { runtime->StepFor(1.0); }
    /// Delivers a native message to the SDK's message object now, as the device bridge does.
    void Deliver(std::string_view method, std::string_view payload);
    /// The lines of the events file, parsed.
    std::vector<Engine::Json> Events() const;
    /// The events file's entries of `service` named `eventName`.
    std::vector<Engine::Json> EventsNamed(std::string_view service, std::string_view eventName) const;
    /// Parameter `key` of each analytics event named `eventName`, in the order sent.
    std::vector<Engine::Json> AnalyticsParameter(std::string_view eventName, std::string_view key) const;
    /// The mini-level events sent, in order, as "event name id".
    std::vector<std::string> MiniLevelEvents() const;

private:
    bool logWasEnabled = true;
    std::vector<std::unique_ptr<TempDir>> caseFolders;
};

}  // namespace Glimmora::Testing
