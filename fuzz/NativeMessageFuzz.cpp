// Feeds arbitrary native messages to the SDK's message readers and receivers. Beyond not crashing or hanging, every
// request pending when the message arrives must still be answered exactly once once its closing message follows.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "services/QeltPlugins/QeltCore.h"
#include "services/QeltPlugins/QeltInterstitials.h"
#include "services/QeltPlugins/QeltMessages.h"
#include "services/QeltPlugins/QeltPrivacySettings.h"
#include "services/QeltPlugins/QeltPromotion.h"
#include "services/QeltPlugins/QeltRewardedAds.h"
#include "services/native/NativeBridge.h"
#include "services/native/NativeSdk.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

using namespace Harvane::QeltPlugins;

namespace {

/// A native side that shows whatever is asked and never answers by itself.
class ShowingNative : public NativeSdk {
public:
    // Reports every service as present, so no request is turned away for want of one.
    bool HasService(std::string_view) const override { return true; }
    NativeValue Call(std::string_view, std::string_view method, const NativeArgs&) override {
        // A show request is accepted and then left unanswered, so its callback stays pending until
        // a closing message is delivered.
        if (method == "show" || method == "showStand") return true;
        return {};
    }
    NativeValue CallStatic(std::string_view, std::string_view, const NativeArgs&) override { return {}; }
    // Nothing is ever due from this side, so the receiver gets only the messages that Deliver
    // sends.
    std::vector<NativeMessage> TakeDueMessages(double) override { return {}; }
};

// The first input byte modulo the 14 entries picks the message: byte 6 gives
// "OnInterstitialClosed", and so does byte 20. Reordering the table changes what a saved input
// means.
constexpr std::string_view kMessages[] = {
    "OnNewQeltSession",      "OnBannersStatusChange", "BannersOnModalViewShown",  "BannersOnModalViewClosed",
    "OnInterstitialLoaded",  "OnInterstitialShown",   "OnInterstitialClosed",     "OnRewardedAdsReady",
    "OnRewardedAdsShown",    "OnRewardedAdsClosed",   "OnPromotionLoaded",        "OnPromotionClosed",
    "OnRemoteConsentModeReady", "OnPrivacySettingsPopUpClosed",
};

struct Harness {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "glimmora-native-message-fuzz";
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::GameObject* receiver = nullptr;

    // The native side is installed before Setup runs, and the receiver is looked up by name only
    // after it. Deliver uses that pointer without a check, so a missing receiver aborts here.
    Harness() {
        Engine::Log::SetEnabled(false);
        std::filesystem::create_directories(folder);
        Engine::RuntimeOptions options;
        options.dataDirectory = folder;
        options.assetsDirectory = folder;
        options.clock = std::make_shared<Engine::ManualClock>();
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->Service<NativeBridge>().Install(std::make_unique<ShowingNative>());
        QeltCore::Setup();
        receiver = runtime->Find(kMessageObjectName);
        if (!receiver) std::abort();
    }

    void Deliver(std::string_view method, std::string_view payload) {
        Engine::MessageArgs args;
        args.stringValue = std::string(payload);
        receiver->SendMessage(method, args);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One harness serves every run, so a request left pending would leak into the next input.
    static Harness harness;
    // An empty input has no selector byte, and `size - 1` would wrap around.
    if (size == 0) return 0;
    std::string_view payload(reinterpret_cast<const char*>(data + 1), size - 1);

    // The readers get the payload directly, whichever message the first byte selects.
    ReadLoadedMessage("fuzz", payload);
    ReadClosedMessage("fuzz", payload);
    ReadStatusChangeMessage("fuzz", payload);
    ReadConsentModeMessage("fuzz", payload);

    // The callbacks hold references to these locals, so each must have been answered before the
    // function returns.
    int rewarded = 0;
    int interstitial = 0;
    int stand = 0;
    int privacy = 0;
    QeltRewardedAds::Show("fuzz", [&](bool) { ++rewarded; });
    QeltInterstitials::Show("fuzz", [&] { ++interstitial; });
    QeltPromotion::ShowStand("fuzz", [&] { ++stand; });
    QeltPrivacySettings::ShowPrivacySettings([&] { ++privacy; });

    // This may itself be a closing message. With byte 6 the interstitial can be answered here, and
    // the later "OnInterstitialClosed" must then not count a second time.
    harness.Deliver(kMessages[data[0] % std::size(kMessages)], payload);

    harness.Deliver("OnRewardedAdsClosed", R"({"shouldReward":false})");
    harness.Deliver("OnInterstitialClosed", "{}");
    harness.Deliver("OnPromotionClosed", "{}");
    harness.Deliver("OnPrivacySettingsPopUpClosed", "{}");
    // A second close for the rewarded ad, this time without the reward field. Whichever close
    // answers the request, the count must end at one.
    harness.Deliver("OnRewardedAdsClosed", "{}");
    if (rewarded != 1 || interstitial != 1 || stand != 1 || privacy != 1) std::abort();
    return 0;
}
