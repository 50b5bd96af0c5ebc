/*
 * Drives two routes to a rating, each logging an analytics event just before it acts. The
 * automatic route goes on only when online and when the native pop-up manager agrees; the button
 * route skips that question and chooses between the store page and the offline panel. The panel is
 * nothing but a flag, which the button sets and closing clears.
 */
#include "services/QeltPlugins/QeltRateUs.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "services/QeltPlugins/QeltAnalytics.h"
#include "services/QeltPlugins/QeltCore.h"
#include "services/QeltPlugins/QeltNativeService.h"

namespace Harvane::QeltPlugins {

namespace {

constexpr const char* kFamily = "QeltRateUs";
constexpr int64_t kPopUpTargetMask = 7;

// Held as an engine service, so the flag belongs to the current runtime and not to the process.
struct RateUsState : Engine::EngineService {
    explicit RateUsState(Engine::Runtime&) {}
    bool noConnectionPanelOpen = false;
};

RateUsState& State() { return Engine::Runtime::Current().Service<RateUsState>(); }

void SendPopUpEvent(const char* eventName, bool showRateUs, bool noInternet, const char* response) {
    QeltEventParameters parameters = QeltEventParameters::object();
    parameters["showrateus"] = showRateUs;
    parameters["noInternet"] = noInternet;
    parameters["response"] = response;
    QeltAnalytics::LogEvent(kPopUpTargetMask, eventName, parameters, false, false);
}

}  // namespace

void QeltRateUs::Popup() {
    Engine::Log::Info("QeltRateUs::Popup");
    if (!QeltCore::IsConnectedToTheInternet()) return;
    auto popUps = QeltNativeService::Get(kFamily, "getPopUpMgr");
    // The event is sent only past this test, so a refused prompt leaves no "rateUsPopup" entry.
    if (!popUps || !popUps->CallBool("shouldShowRateUs")) return;
    SendPopUpEvent("rateUsPopup", true, false, "inAppReview");
    popUps->Call("ShowInAppReview");
}

void QeltRateUs::Button() {
    if (QeltCore::IsConnectedToTheInternet()) {
        SendPopUpEvent("rateUsButton", false, false, "store");
        // With no native side the press is still logged, but no page opens.
        if (NativeSdk* native = QeltNativeService::Native())
            native->CallStatic(kAppLauncherClass, "OpenAppImpl", {std::string("google")});
        return;
    }
    SendPopUpEvent("rateUsButton", false, true, "noConnection");
    State().noConnectionPanelOpen = true;
    Engine::Log::Info("QeltRateUs: no connection panel shown");
}

bool QeltRateUs::CloseOpenPopup() {
    RateUsState& state = State();
    if (!state.noConnectionPanelOpen) return false;
    state.noConnectionPanelOpen = false;
    Engine::Log::Info("QeltRateUs: no connection panel closed");
    return true;
}

bool QeltRateUs::IsNoConnectionPanelOpen() { return State().noConnectionPanelOpen; }

}  // namespace Harvane::QeltPlugins
