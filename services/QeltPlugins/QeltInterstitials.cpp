#include "services/QeltPlugins/QeltInterstitials.h"

#include "engine/Runtime.h"
#include "services/QeltPlugins/QeltMessages.h"
#include "services/QeltPlugins/QeltNativeService.h"
#include "services/QeltPlugins/QeltPendingAction.h"
#include "services/QeltPlugins/QeltSoundMgr.h"

#include <string>

namespace Harvane::QeltPlugins {

namespace {

constexpr const char* kFamily = "QeltInterstitials";
constexpr const char* kGetter = "getInterstitials";

struct InterstitialState : Engine::EngineService {
    explicit InterstitialState(Engine::Runtime&) {}
    QeltPendingAction<> pending;
    Engine::Event<bool> ready;
};

InterstitialState& State() { return Engine::Runtime::Current().Service<InterstitialState>(); }

}  // namespace

bool QeltInterstitials::Show(std::string_view location, std::function<void()> onContinue) {
    return State().pending.Request(std::move(onContinue), [&] {
        auto service = QeltNativeService::Get(kFamily, kGetter);
        return service && service->CallBool("show", {std::string(location)});
    });
}

Engine::Event<bool>& QeltInterstitials::ReadyEvent() { return State().ready; }

bool QeltInterstitials::HasPendingRequest() { return State().pending.IsPending(); }

void QeltInterstitials::OnInterstitialLoaded(std::string_view message) {
    LoadedMessage loaded = ReadLoadedMessage("OnInterstitialLoaded", message);
    State().ready.Invoke(loaded.loaded);
}

void QeltInterstitials::OnInterstitialShown(std::string_view) {
    QeltSoundMgr::PauseGameMusic(true, PauseSource::INTERSTITIAL);
}

void QeltInterstitials::OnInterstitialClosed(std::string_view) {
    QeltSoundMgr::PauseGameMusic(false, PauseSource::INTERSTITIAL);
    State().pending.Answer();
}

}  // namespace Harvane::QeltPlugins
