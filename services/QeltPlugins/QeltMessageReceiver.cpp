/*
 * Routes native messages to static handlers through one constant table keyed by service and
 * message name. A receiver carries its service's name, and ReceiveMessage runs the handler of the
 * row that matches both names. HasReceiver reads the same table, so the two cannot disagree about
 * which services take messages.
 */
#include "services/QeltPlugins/QeltMessageReceiver.h"

#include "services/QeltPlugins/QeltBanners.h"
#include "services/QeltPlugins/QeltCore.h"
#include "services/QeltPlugins/QeltInterstitials.h"
#include "services/QeltPlugins/QeltPrivacySettings.h"
#include "services/QeltPlugins/QeltPromotion.h"
#include "services/QeltPlugins/QeltRewardedAds.h"

namespace Harvane::QeltPlugins {

namespace {

struct Route {
    std::string_view service;
    std::string_view message;
    void (*handler)(std::string_view);
};

// A new native message needs a row here, or ReceiveMessage answers false for it. The first row of
// a new service also makes HasReceiver true for that service.
constexpr Route kRoutes[] = {
    {"QeltCore", "OnNewQeltSession", &QeltCore::OnNewQeltSession},
    {"QeltBanners", "OnBannersStatusChange", &QeltBanners::OnBannersStatusChange},
    {"QeltBanners", "BannersOnModalViewShown", &QeltBanners::BannersOnModalViewShown},
    {"QeltBanners", "BannersOnModalViewClosed", &QeltBanners::BannersOnModalViewClosed},
    {"QeltInterstitials", "OnInterstitialLoaded", &QeltInterstitials::OnInterstitialLoaded},
    {"QeltInterstitials", "OnInterstitialShown", &QeltInterstitials::OnInterstitialShown},
    {"QeltInterstitials", "OnInterstitialClosed", &QeltInterstitials::OnInterstitialClosed},
    {"QeltRewardedAds", "OnRewardedAdsReady", &QeltRewardedAds::OnRewardedAdsReady},
    {"QeltRewardedAds", "OnRewardedAdsShown", &QeltRewardedAds::OnRewardedAdsShown},
    {"QeltRewardedAds", "OnRewardedAdsClosed", &QeltRewardedAds::OnRewardedAdsClosed},
    {"QeltPromotion", "OnPromotionLoaded", &QeltPromotion::OnPromotionLoaded},
    {"QeltPromotion", "OnPromotionClosed", &QeltPromotion::OnPromotionClosed},
    {"QeltPrivacySettings", "OnRemoteConsentModeReady", &QeltPrivacySettings::OnRemoteConsentModeReady},
    {"QeltPrivacySettings", "OnPrivacySettingsPopUpClosed", &QeltPrivacySettings::OnPrivacySettingsPopUpClosed},
};

}  // namespace

bool QeltMessageReceiver::HasReceiver(std::string_view serviceName) {
    for (const Route& route : kRoutes)
        if (route.service == serviceName) return true;
    return false;
}

std::string QeltMessageReceiver::ReceiverName(std::string_view serviceName) {
    return std::string(serviceName) + "Receiver";
}

bool QeltMessageReceiver::ReceiveMessage(std::string_view method, const Engine::MessageArgs& args) {
    for (const Route& route : kRoutes) {
        // Both names must match: a receiver for "QeltBanners" given "OnRewardedAdsReady" answers
        // false, although another service has a row for that message.
        if (route.service == service && route.message == method) {
            // Only the text argument travels on; the handler reads what it needs from it.
            route.handler(args.stringValue);
            return true;
        }
    }
    return false;
}

}  // namespace Harvane::QeltPlugins
