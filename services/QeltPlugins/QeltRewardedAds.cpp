/*
 * Runs rewarded videos through the shared show-request state, with a bool as the answer. A request
 * waits in `pending` until the closed message brings the reward flag. The shown and closed
 * messages also take and release this source's hold on the game's music, while the ready message
 * only raises the event.
 */
#include "services/QeltPlugins/QeltRewardedAds.h"

#include "services/QeltPlugins/QeltShowRequests.h"
#include "services/QeltPlugins/QeltSoundMgr.h"

namespace Harvane::QeltPlugins {

namespace {

constexpr const char* kFamily = "QeltRewardedAds";
constexpr const char* kGetter = "getRewardedAds";

using State = QeltShowRequests<QeltRewardedAds, bool>;

}  // namespace

bool QeltRewardedAds::Show(std::string_view location, std::function<void(bool)> onResult) {
    // The last argument is what the action receives when the service is absent or declines to
    // show.
    return State::Current().Show(kFamily, kGetter, "show", location, std::move(onResult), false);
}

bool QeltRewardedAds::IsReady() {
    auto service = QeltNativeService::Get(kFamily, kGetter);
    return service && service->CallBool("isReady");
}

Engine::Event<bool>& QeltRewardedAds::ReadyEvent() { return State::Current().ready; }

bool QeltRewardedAds::HasPendingRequest() { return State::Current().pending.IsPending(); }

void QeltRewardedAds::OnRewardedAdsReady(std::string_view message) {
    State::Current().OnLoaded("OnRewardedAdsReady", message);
}

void QeltRewardedAds::OnRewardedAdsShown(std::string_view) { QeltSoundMgr::PauseGameMusic(true, PauseSource::REWARDED_ADS); }

void QeltRewardedAds::OnRewardedAdsClosed(std::string_view message) {
    // The music resumes even when no request awaits (it was answered early), so a pause is never left held.
    QeltSoundMgr::PauseGameMusic(false, PauseSource::REWARDED_ADS);
    OnClosedMessage closed = ReadClosedMessage("OnRewardedAdsClosed", message);
    State::Current().pending.Answer(closed.shouldReward);
}

}  // namespace Harvane::QeltPlugins
