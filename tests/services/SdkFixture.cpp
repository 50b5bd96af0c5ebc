/*
 * Runs the bridge in a runtime of its own and reads back what was sent through the events file.
 * The readers build on one another: Events parses the whole file on each call, EventsNamed filters
 * that list, and AnalyticsParameter takes one parameter from the filtered events. They look in the
 * current runtime's data folder, so events from before a FreshRuntime are no longer seen.
 * InstallSimulator also acts on the current runtime, so it belongs after FreshRuntime.
 */
#include "tests/services/SdkFixture.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/native/NativeSdk.h"

#include <fstream>

namespace Glimmora::Testing {

using namespace Harvane::QeltPlugins;

// The log switch is static and outlasts the runtime, so its state is noted here and put back by
// the destructor.
SdkTest::SdkTest() : logWasEnabled(Engine::Log::IsEnabled()) {}

SdkTest::~SdkTest() { Engine::Log::SetEnabled(logWasEnabled); }

void SdkTest::FreshRuntime() {
    caseFolders.push_back(std::make_unique<TempDir>());
    // The options are copied because the runtime they come from is destroyed before the next one
    // is built from them.
    Engine::RuntimeOptions options = runtime->Options();
    options.dataDirectory = caseFolders.back()->Path();
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>(options);
}

QeltManagerSettings SdkTest::TestBridgeSettings() {
    QeltManagerSettings settings;
    settings.switchLogOff = false;
    settings.diagnosticLog = true;
    settings.browser.allowLaunch = false;
    return settings;
}

NativeSdkSimulator& SdkTest::InstallSimulator(SdkSimulatorSettings settings) {
    return NativeSdkSimulator::Install(*runtime, settings);
}

QeltManager* SdkTest::MakeBridge(QeltManagerSettings settings) {
    LoadScene("Loading", [settings] { Engine::GameObject::Create("QeltManager")->AddComponent<QeltManager>(settings); });
    Frames(1);
    return QeltManager::Instance.Get();
}

void SdkTest::Deliver(std::string_view method, std::string_view payload) {
    Engine::GameObject* receiver = runtime->Find(kMessageObjectName);
    // A failed ASSERT leaves only this method; the calling test goes on.
    ASSERT_NE(receiver, nullptr) << "the SDK was not set up";
    Engine::MessageArgs args;
    args.stringValue = std::string(payload);
    receiver->SendMessage(method, args);
}

std::vector<Engine::Json> SdkTest::Events() const {
    std::vector<Engine::Json> events;
    // If the file does not exist the loop reads nothing, and the result is an empty list.
    std::ifstream in(runtime->DataDirectory() / "sdk_events.jsonl");
    std::string line;
    while (std::getline(in, line)) events.push_back(Engine::Json::parse(line));
    return events;
}

std::vector<Engine::Json> SdkTest::EventsNamed(std::string_view service, std::string_view eventName) const {
    std::vector<Engine::Json> found;
    for (const Engine::Json& event : Events())
        if (event["service"] == service && event["event"] == eventName) found.push_back(event);
    return found;
}

std::vector<Engine::Json> SdkTest::AnalyticsParameter(std::string_view eventName, std::string_view key) const {
    std::vector<Engine::Json> values;
    // An event without the key adds a null value, so entry i still belongs to the i-th event of
    // that name.
    for (const Engine::Json& event : EventsNamed("analytics", eventName))
        values.push_back(event["parameters"].value(std::string(key), Engine::Json()));
    return values;
}

std::vector<std::string> SdkTest::MiniLevelEvents() const {
    std::vector<std::string> found;
    for (const Engine::Json& event : Events()) {
        const std::string name = event.value("event", "");
        if (name.rfind("miniLevel", 0) != 0) continue;
        const Engine::Json& parameters = event["parameters"];
        // Missing parameters read as an empty name and id 0, so an event holding neither gives its
        // name, two spaces and "0".
        found.push_back(name + " " + parameters.value("miniMissionName", "") + " " +
                        std::to_string(parameters.value("miniMissionID", 0)));
    }
    return found;
}

}  // namespace Glimmora::Testing
