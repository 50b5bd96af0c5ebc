#include "services/QeltPlugins/QeltCore.h"

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "services/QeltPlugins/QeltGameProgression.h"
#include "services/QeltPlugins/QeltMessageReceiver.h"
#include "services/QeltPlugins/QeltNativeService.h"
#include "services/QeltPlugins/QeltRateUs.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Harvane::QeltPlugins {

namespace {

constexpr const char* kFamily = "QeltCore";
constexpr const char* kIncludedServicesResource = "qeltIncludedServices";

// Every service of the SDK; the build includes them all unless the included-services resource says otherwise.
const std::vector<std::string>& AllServices() {
    static const std::vector<std::string> services = {
        "QeltCore",         "QeltBanners",   "QeltInterstitials", "QeltRewardedAds",     "QeltPromotion", "QeltRateUs",
        "QeltPrivacySettings", "QeltAnalytics", "QeltAttribution",   "QeltGameProgression", "QeltCrashTool"};
    return services;
}

struct CoreState : Engine::EngineService {
    explicit CoreState(Engine::Runtime&) {}
    bool setUp = false;
    Engine::Event<bool> pauseGameMusic;
    Engine::Event<> newSession;
};

CoreState& State() { return Engine::Runtime::Current().Service<CoreState>(); }

/// The included-services resource ("qeltIncludedServices.json": a list of service names), else every service.
std::vector<std::string> IncludedServices() {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    std::filesystem::path file = runtime.AssetsDirectory() / (std::string(kIncludedServicesResource) + ".json");
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return AllServices();
    // Read like every other asset: inside the assets folder, never blocking on what is not a regular file.
    const Engine::Json list =
        runtime.Service<Engine::AssetDatabase>().ReadJson(kIncludedServicesResource).value_or(Engine::Json());
    std::vector<std::string> names;
    if (list.is_array()) {
        for (const Engine::Json& entry : list)
            if (entry.is_string()) names.push_back(entry.get<std::string>());
        return names;
    }
    Engine::Log::Warning(fmt::format("Asset '{}' is malformed: expected a list of service names; every service is "
                                     "included",
                                     kIncludedServicesResource));
    return AllServices();
}

bool Includes(const std::vector<std::string>& services, std::string_view name) {
    return std::find(services.begin(), services.end(), name) != services.end();
}

/// The persistent object the native side addresses; made on first set-up.
Engine::GameObject& MessageObject() {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (Engine::GameObject* existing = runtime.Find(kMessageObjectName)) return *existing;
    Engine::GameObject* object = Engine::GameObject::Create(std::string(kMessageObjectName));
    Engine::DontDestroyOnLoad(object);
    return *object;
}

}  // namespace

void QeltCore::Setup() {
    CoreState& state = State();
    if (state.setUp) {
        Engine::Log::Warning("QeltCore::Setup:: was called already in this lifecycle.");
        return;
    }
    state.setUp = true;
    Engine::Log::Info("QeltCore::Setup");

    std::vector<std::string> included = IncludedServices();
    Engine::GameObject& messageObject = MessageObject();
    messageObject.AddComponent<QeltMessageReceiver>(std::string(kFamily));
    for (const std::string& service : included) {
        if (service == kFamily) continue;
        std::string receiver = QeltMessageReceiver::ReceiverName(service);
        if (QeltMessageReceiver::HasReceiver(service)) {
            messageObject.AddComponent<QeltMessageReceiver>(service);
            Engine::Log::Debug("QeltCore::Setup: Added " + receiver);
        } else if (!Includes(AllServices(), service)) {
            Engine::Log::Warning("QeltCore::Setup: Couldn't find " + receiver);
        }
    }

    if (auto manager = QeltNativeService::Get(kFamily, "")) manager->Call("setup");

    if (!Includes(included, "QeltAnalytics"))
        Engine::Log::Warning("QeltCore::InitAnalytics: QeltAnalytics not found");
    if (Includes(included, "QeltGameProgression")) {
        QeltGameProgression::Init();
    } else {
        Engine::Log::Warning("QeltCore::InitGameProgression: QeltGameProgression not found");
    }
}

bool QeltCore::IsSetUp() { return State().setUp; }

bool QeltCore::OnBackPressed() {
    bool handled = QeltRateUs::CloseOpenPopup();
    if (auto manager = QeltNativeService::Get(kFamily, "")) handled = manager->CallBool("onBackPressed") || handled;
    return handled;
}

bool QeltCore::IsConnectedToTheInternet() {
    auto connectivity = QeltNativeService::Get(kFamily, "getConnectivityManager");
    return connectivity && connectivity->CallBool("isConnectedToTheInternet");
}

Engine::Event<bool>& QeltCore::PauseGameMusicEvent() { return State().pauseGameMusic; }

Engine::Event<>& QeltCore::OnNewQeltSessionEvent() { return State().newSession; }

void QeltCore::OnNewQeltSession(std::string_view) { State().newSession.Invoke(); }

}  // namespace Harvane::QeltPlugins
