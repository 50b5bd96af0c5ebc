#include "services/QeltPlugins/QeltBanners.h"

#include "engine/Runtime.h"
#include "services/QeltPlugins/QeltMessages.h"
#include "services/QeltPlugins/QeltNativeService.h"
#include "services/QeltPlugins/QeltSoundMgr.h"

namespace Harvane::QeltPlugins {

namespace {

constexpr const char* kFamily = "QeltBanners";
constexpr const char* kGetter = "getBanners";

struct BannerState : Engine::EngineService {
    explicit BannerState(Engine::Runtime&) {}
    Engine::Event<> ready;
    Engine::Event<int> statusChange;
    Engine::Event<> modalShown;
    Engine::Event<> modalClosed;
};

BannerState& State() { return Engine::Runtime::Current().Service<BannerState>(); }

bool CallBanners(const char* method) {
    auto service = QeltNativeService::Get(kFamily, kGetter);
    return service && service->CallBool(method);
}

}  // namespace

bool QeltBanners::Show() { return CallBanners("show"); }
bool QeltBanners::Hide() { return CallBanners("hide"); }

Engine::Event<>& QeltBanners::OnBannersReadyEvent() { return State().ready; }
Engine::Event<int>& QeltBanners::OnStatusChangeEvent() { return State().statusChange; }
Engine::Event<>& QeltBanners::OnBannersModalViewShownEvent() { return State().modalShown; }
Engine::Event<>& QeltBanners::OnBannersModalViewClosedEvent() { return State().modalClosed; }

void QeltBanners::OnBannersStatusChange(std::string_view message) {
    OnStatusChangeMessage status = ReadStatusChangeMessage("OnBannersStatusChange", message);
    State().statusChange.Invoke(status.adHeight);
}

void QeltBanners::BannersOnModalViewShown(std::string_view) {
    QeltSoundMgr::PauseGameMusic(true, PauseSource::BANNERS);
    State().modalShown.Invoke();
}

void QeltBanners::BannersOnModalViewClosed(std::string_view) {
    QeltSoundMgr::PauseGameMusic(false, PauseSource::BANNERS);
    State().modalClosed.Invoke();
}

}  // namespace Harvane::QeltPlugins
