#include "services/QeltPlugins/QeltRewardedAds.h"

#include "engine/Runtime.h"
#include "services/QeltPlugins/QeltMessages.h"
#include "services/QeltPlugins/QeltNativeService.h"
#include "services/QeltPlugins/QeltPendingAction.h"
#include "services/QeltPlugins/QeltSoundMgr.h"

#include <string>

namespace Harvane::QeltPlugins {

namespace {

constexpr const char* kFamily = "QeltRewardedAds";
constexpr const char* kGetter = "getRewardedAds";

struct RewardedState : Engine::EngineService {
    explicit RewardedState(Engine::Runtime&) {}
    QeltPendingAction<bool> pending;
    Engine::Event<bool> ready;
};

RewardedState& State() { return Engine::Runtime::Current().Service<RewardedState>(); }

}  // namespace

bool QeltRewardedAds::Show(std::string_view location, std::function<void(bool)> onResult) {
    return State().pending.Request(
        std::move(onResult),
        [&] {
            auto service = QeltNativeService::Get(kFamily, kGetter);
            return service && service->CallBool("show", {std::string(location)});
        },
        false);
}

bool QeltRewardedAds::IsReady() {
    auto service = QeltNativeService::Get(kFamily, kGetter);
    return service && service->CallBool("isReady");
}

Engine::Event<bool>& QeltRewardedAds::ReadyEvent() { return State().ready; }

bool QeltRewardedAds::HasPendingRequest() { return State().pending.IsPending(); }

void QeltRewardedAds::OnRewardedAdsReady(std::string_view message) {
    LoadedMessage loaded = ReadLoadedMessage("OnRewardedAdsReady", message);
    State().ready.Invoke(loaded.loaded);
}

void QeltRewardedAds::OnRewardedAdsShown(std::string_view) { QeltSoundMgr::PauseGameMusic(true, PauseSource::REWARDED_ADS); }

void QeltRewardedAds::OnRewardedAdsClosed(std::string_view message) {
    // The music resumes even when no request awaits (it was answered early), so a pause is never left held.
    QeltSoundMgr::PauseGameMusic(false, PauseSource::REWARDED_ADS);
    OnClosedMessage closed = ReadClosedMessage("OnRewardedAdsClosed", message);
    State().pending.Answer(closed.shouldReward);
}

}  // namespace Harvane::QeltPlugins
