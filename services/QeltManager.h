#pragma once
// The game's one entry to the publisher's SDK. It starts the SDK and shows the banner on its first frame, forwards
// advertisement, privacy, age-gate, rating, more-apps, attribution and breadcrumb requests, and turns the SDK's
// events into a few of its own. One instance lives for the whole run: the first becomes `Instance` and survives
// scene changes, a later copy destroys its object. Advertisements go through AdManager, which calls this bridge.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "services/native/SystemBrowser.h"

#include <functional>
#include <string>
#include <string_view>

namespace Harvane::QeltPlugins {
enum class ConsentFormType;
}

namespace Glimmora {

/// Settings supplied with the build.
struct QeltManagerSettings {
    std::string privacyPolicyLink = "https://harvane.example/privacy-policy";
    std::string termsOfUseLink = "https://harvane.example/terms-of-use";
    bool switchLogOff = true;       // the shipped game prints no log line of any subsystem
    bool diagnosticLog = false;     // DebugLog prints the bridge's lines at debug level instead of discarding them
    SystemBrowserSettings browser;  // how the two links are opened
};

class QeltManager : public Engine::Component {
public:
    /// The live bridge; null until the first one is created.
    static inline Engine::Ref<QeltManager> Instance;

    QeltManager() : QeltManager(QeltManagerSettings{}) {}
    explicit QeltManager(QeltManagerSettings settings);

    /// True when the SDK reports that a consent form applies.
    Engine::Event<bool> OnGDPRConsentFormReadyEvent;
    /// True: the game's music and sounds must pause; false: they may resume.
    Engine::Event<bool> OnPauseGameMusic;
    Engine::Event<> OnMoreAppsReadyEvent;
    Engine::Event<> OnRVReadyEvent;
    Engine::Event<> OnNativeCampaignActualShow;
    Engine::Event<> OnNativeCampaignActualHide;
    std::string PrivacyPolicyLink;
    std::string TermsOfUseLink;
    bool shoulHandlePauseGameMusic = false;  // a pause was raised and not yet lifted

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Setup();
    /// Shows the banner; true on success.
    bool ShowBanners();
    bool HideBanners();
    bool IsConnectedToTheInternet();
    /// Hands the device's back press to the SDK; true when handled.
    bool OnBackPressed();
    /// Shows the more-apps stand; `onComplete` runs once it closes (or at once when it cannot show).
    bool ShowMoreApps(std::function<void()> onComplete);
    bool IsMoreAppsReady();
    void LogAttributionEvent(std::string_view eventName, const Engine::Json& eventParams);
    /// The SDK decides whether its rate-us prompt is shown.
    void ShowRateUsPopup();
    void ClickRateUsButton();
    /// Shows the SDK's privacy settings; `PrivacySettingsClosedAction` runs when they close.
    void ShowPrivacySettings(std::function<void()> PrivacySettingsClosedAction);
    /// True when the player has answered the consent question (NPA or PA).
    bool ShouldShowPrivacySettings();
    /// Opens the privacy-policy page in the system browser.
    void ShowPrivacyPolicy();
    /// Opens the terms-of-use page in the system browser.
    void ShowTermsOfUse();
    /// Stores PA when `gaveConsent`, NPA otherwise (never UA).
    void SetPrivacyConsent(bool gaveConsent);
    bool ArePersonalizedAdsAccepted();
    void ForgetUser();
    bool ShouldShowAgeGate();
    void SetAge(int age);
    bool IsRewardAdReady();
    /// Shows a rewarded video; `onComplete` runs exactly once with true when the reward is earned.
    bool ShowRewardingAd(std::string_view location, std::function<void(bool)> onComplete);
    /// Shows an interstitial; `onContinueAction` runs exactly once when play may continue.
    bool ShowInterstitialAd(std::string_view location, std::function<void()> onContinueAction);
    void AddBreadCrumb(std::string_view log);
    /// The bridge's diagnostic lines: discarded unless the diagnostic setting is on.
    void DebugLog(std::string_view log) const;

    void SubscribeToQeltEvents();
    void UnsubscribeQeltEvents();

    // SDK event handlers.
    void QeltCore_PauseGameMusicEvent(bool pauseMusic);
    void QeltCore_OnNewQeltSessionEvent();
    void QeltBanners_OnBannersReadyEvent();
    void QeltBanners_OnStatusChangeEvent(int height);
    void QeltBanners_OnBannersModalViewShownEvent();
    void QeltBanners_OnBannersModalViewClosedEvent();
    void QeltPromotion_ReadyEvent(bool isMoreAppsReady);
    void QeltRewardedAds_ReadyEvent(bool isRVReady);
    void QeltInterstitials_ReadyEvent(bool isInterReady);
    void QeltPrivacySettings_OnRemoteConsentModeReadyEvent(Harvane::QeltPlugins::ConsentFormType consentFormType);
    void OnLowMemory();
    void QeltNativeCampaign_OnWillActualShow();
    void QeltNativeCampaign_OnWillActualHide();

private:
    void OpenLink(std::string_view url) const;

    QeltManagerSettings settings;
    bool subscribed = false;
};

}  // namespace Glimmora
