#include "services/QeltManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "services/QeltPlugins/QeltAttribution.h"
#include "services/QeltPlugins/QeltBanners.h"
#include "services/QeltPlugins/QeltCore.h"
#include "services/QeltPlugins/QeltCrashTool.h"
#include "services/QeltPlugins/QeltInterstitials.h"
#include "services/QeltPlugins/QeltPrivacySettings.h"
#include "services/QeltPlugins/QeltPromotion.h"
#include "services/QeltPlugins/QeltRateUs.h"
#include "services/QeltPlugins/QeltRewardedAds.h"

#include <fmt/format.h>

#include <string>

namespace Glimmora {

namespace Qelt = Harvane::QeltPlugins;

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

QeltManager::QeltManager(QeltManagerSettings buildSettings)
    : PrivacyPolicyLink(buildSettings.privacyPolicyLink),
      TermsOfUseLink(buildSettings.termsOfUseLink),
      settings(std::move(buildSettings)) {}

void QeltManager::Awake() {
    if (QeltManager* existing = Instance.Get(); existing && existing != this && !existing->IsMarkedForDestroy()) {
        Engine::Destroy(GetGameObject());
        return;
    }
    Instance = this;
    if (settings.switchLogOff) Engine::Log::SetEnabled(false);
    Engine::DontDestroyOnLoad(GetGameObject());
}

void QeltManager::Start() {
    SubscribeToQeltEvents();
    Setup();
    ShowBanners();
}

void QeltManager::OnDestroy() {
    UnsubscribeQeltEvents();
    if (Instance.Get() == this) Instance.Reset();
}

void QeltManager::DebugLog(std::string_view log) const {
    if (settings.diagnosticLog) Engine::Log::Debug(log);
}

void QeltManager::Setup() { Qelt::QeltCore::Setup(); }

bool QeltManager::ShowBanners() {
    bool isSuccess = Qelt::QeltBanners::Show();
    DebugLog(fmt::format("ShowBanners -> isSuccess = {}", BoolText(isSuccess)));
    return isSuccess;
}

bool QeltManager::HideBanners() {
    bool isSuccess = Qelt::QeltBanners::Hide();
    DebugLog(fmt::format("HideBanner -> isSuccess = {}", BoolText(isSuccess)));
    return isSuccess;
}

bool QeltManager::IsConnectedToTheInternet() {
    bool connected = Qelt::QeltCore::IsConnectedToTheInternet();
    DebugLog(fmt::format("IsConnectedToTheInternet = {}", BoolText(connected)));
    return connected;
}

bool QeltManager::OnBackPressed() {
    bool handled = Qelt::QeltCore::OnBackPressed();
    DebugLog(fmt::format("OnBackPressed = {}", BoolText(handled)));
    return handled;
}

bool QeltManager::ShowMoreApps(std::function<void()> onComplete) {
    bool isShown = Qelt::QeltPromotion::ShowStand("stand", std::move(onComplete));
    DebugLog(fmt::format("ShowMoreApps -> location = stand, isShown = {}", BoolText(isShown)));
    return isShown;
}

bool QeltManager::IsMoreAppsReady() {
    bool ready = Qelt::QeltPromotion::IsReady();
    DebugLog(fmt::format("IsMoreAppsReady = {}", BoolText(ready)));
    return ready;
}

void QeltManager::LogAttributionEvent(std::string_view eventName, const Engine::Json& eventParams) {
    DebugLog(fmt::format("LogAttributionEvent -> eventName = {}, eventParams = {}", eventName,
                         Qelt::ParametersToJson(eventParams)));
    Qelt::QeltAttribution::LogEvent(eventName, eventParams);
}

void QeltManager::ShowRateUsPopup() { Qelt::QeltRateUs::Popup(); }

void QeltManager::ClickRateUsButton() { Qelt::QeltRateUs::Button(); }

void QeltManager::ShowPrivacySettings(std::function<void()> PrivacySettingsClosedAction) {
    Qelt::QeltPrivacySettings::ShowPrivacySettings(std::move(PrivacySettingsClosedAction));
}

bool QeltManager::ShouldShowPrivacySettings() {
    Qelt::ConsentType currentConsent = Qelt::QeltPrivacySettings::CustomConsentGetConsent();
    DebugLog(fmt::format("ShouldShowPrivacySettings -> currentConsent = {}", Qelt::ConsentTypeName(currentConsent)));
    return currentConsent == Qelt::ConsentType::NPA || currentConsent == Qelt::ConsentType::PA;
}

void QeltManager::OpenLink(std::string_view url) const { SystemBrowser::Open(url, settings.browser); }

void QeltManager::ShowPrivacyPolicy() {
    DebugLog("ShowPrivacyPolicy -> URL = " + PrivacyPolicyLink);
    OpenLink(PrivacyPolicyLink);
}

void QeltManager::ShowTermsOfUse() {
    DebugLog("ShowTermsOfUse -> URL = " + TermsOfUseLink);
    OpenLink(TermsOfUseLink);
}

void QeltManager::SetPrivacyConsent(bool gaveConsent) {
    DebugLog(fmt::format("SetPrivacyConsent -> gaveConsent = {}", BoolText(gaveConsent)));
    Qelt::QeltPrivacySettings::CustomConsentSetConsent(gaveConsent ? Qelt::ConsentType::PA : Qelt::ConsentType::NPA);
}

bool QeltManager::ArePersonalizedAdsAccepted() {
    bool accepted = Qelt::QeltPrivacySettings::CustomConsentGetConsent() == Qelt::ConsentType::PA;
    DebugLog(fmt::format("ArePersonalizedAdsAccepted = {}", BoolText(accepted)));
    return accepted;
}

void QeltManager::ForgetUser() { Qelt::QeltPrivacySettings::ForgetUser(); }

bool QeltManager::ShouldShowAgeGate() {
    bool show = Qelt::QeltPrivacySettings::ShouldShowAgeGate();
    DebugLog(fmt::format("ShouldShowAgeGate = {}", BoolText(show)));
    return show;
}

void QeltManager::SetAge(int age) {
    // A child's age is personal data: it goes to the SDK, never into a log.
    DebugLog("SetAge -> age given");
    Qelt::QeltPrivacySettings::SetAge(age);
}

bool QeltManager::IsRewardAdReady() {
    bool ready = Qelt::QeltRewardedAds::IsReady();
    DebugLog(fmt::format("IsRewardAdReady = {}", BoolText(ready)));
    return ready;
}

bool QeltManager::ShowRewardingAd(std::string_view location, std::function<void(bool)> onComplete) {
    std::string where(location);
    DebugLog(fmt::format("ShowRewardingAd -> location = {} - START", where));
    // The result may arrive after this bridge is gone; the log line is then skipped, the caller still answered.
    Engine::Ref<QeltManager> self(this);
    auto onResult = [self, where, onComplete = std::move(onComplete)](bool shouldReward) {
        if (QeltManager* bridge = self.Get())
            bridge->DebugLog(fmt::format("ShowRewardingAd -> location = {}, OnResultAction...", where));
        if (onComplete) onComplete(shouldReward);
    };
    bool isShown = Qelt::QeltRewardedAds::Show(where, std::move(onResult));
    DebugLog(fmt::format("ShowRewardingAd -> location = {}, isShown = {}", where, BoolText(isShown)));
    return isShown;
}

bool QeltManager::ShowInterstitialAd(std::string_view location, std::function<void()> onContinueAction) {
    std::string where(location);
    DebugLog(fmt::format("ShowInterstitialAd -> location = {} - START", where));
    Engine::Ref<QeltManager> self(this);
    auto onContinue = [self, where, onContinueAction = std::move(onContinueAction)] {
        if (QeltManager* bridge = self.Get())
            bridge->DebugLog(fmt::format("ShowInterstitialAd -> location = {}, OnContinueAction...", where));
        if (onContinueAction) onContinueAction();
    };
    bool isShown = Qelt::QeltInterstitials::Show(where, std::move(onContinue));
    DebugLog(fmt::format("ShowInterstitialAd -> location = {}, isShown = {}", where, BoolText(isShown)));
    return isShown;
}

void QeltManager::AddBreadCrumb(std::string_view log) {
    Qelt::QeltCrashTool::AddBreadCrumb("Qelt_Breadcrumb:: " + std::string(log));
}

void QeltManager::SubscribeToQeltEvents() {
    if (subscribed) return;
    subscribed = true;
    Qelt::QeltCore::PauseGameMusicEvent().Add(this, &QeltManager::QeltCore_PauseGameMusicEvent);
    Qelt::QeltCore::OnNewQeltSessionEvent().Add(this, &QeltManager::QeltCore_OnNewQeltSessionEvent);
    Qelt::QeltBanners::OnBannersReadyEvent().Add(this, &QeltManager::QeltBanners_OnBannersReadyEvent);
    Qelt::QeltBanners::OnStatusChangeEvent().Add(this, &QeltManager::QeltBanners_OnStatusChangeEvent);
    Qelt::QeltBanners::OnBannersModalViewShownEvent().Add(this, &QeltManager::QeltBanners_OnBannersModalViewShownEvent);
    Qelt::QeltBanners::OnBannersModalViewClosedEvent().Add(this,
                                                           &QeltManager::QeltBanners_OnBannersModalViewClosedEvent);
    Qelt::QeltPromotion::ReadyEvent().Add(this, &QeltManager::QeltPromotion_ReadyEvent);
    Qelt::QeltRewardedAds::ReadyEvent().Add(this, &QeltManager::QeltRewardedAds_ReadyEvent);
    Qelt::QeltInterstitials::ReadyEvent().Add(this, &QeltManager::QeltInterstitials_ReadyEvent);
    Qelt::QeltPrivacySettings::OnRemoteConsentModeReadyEvent().Add(
        this, &QeltManager::QeltPrivacySettings_OnRemoteConsentModeReadyEvent);
    Engine::Runtime::Current().lowMemory.Add(this, &QeltManager::OnLowMemory);
}

void QeltManager::UnsubscribeQeltEvents() {
    if (!subscribed) return;
    subscribed = false;
    Qelt::QeltCore::PauseGameMusicEvent().Remove(this, &QeltManager::QeltCore_PauseGameMusicEvent);
    Qelt::QeltCore::OnNewQeltSessionEvent().Remove(this, &QeltManager::QeltCore_OnNewQeltSessionEvent);
    Qelt::QeltBanners::OnBannersReadyEvent().Remove(this, &QeltManager::QeltBanners_OnBannersReadyEvent);
    Qelt::QeltBanners::OnStatusChangeEvent().Remove(this, &QeltManager::QeltBanners_OnStatusChangeEvent);
    Qelt::QeltBanners::OnBannersModalViewShownEvent().Remove(this,
                                                             &QeltManager::QeltBanners_OnBannersModalViewShownEvent);
    Qelt::QeltBanners::OnBannersModalViewClosedEvent().Remove(
        this, &QeltManager::QeltBanners_OnBannersModalViewClosedEvent);
    Qelt::QeltPromotion::ReadyEvent().Remove(this, &QeltManager::QeltPromotion_ReadyEvent);
    Qelt::QeltRewardedAds::ReadyEvent().Remove(this, &QeltManager::QeltRewardedAds_ReadyEvent);
    Qelt::QeltInterstitials::ReadyEvent().Remove(this, &QeltManager::QeltInterstitials_ReadyEvent);
    Qelt::QeltPrivacySettings::OnRemoteConsentModeReadyEvent().Remove(
        this, &QeltManager::QeltPrivacySettings_OnRemoteConsentModeReadyEvent);
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        runtime->lowMemory.Remove(this, &QeltManager::OnLowMemory);
}

void QeltManager::QeltCore_PauseGameMusicEvent(bool pauseMusic) {
    DebugLog(fmt::format("QeltCore_PauseGameMusicEvent -> pauseMusic = {}", BoolText(pauseMusic)));
    if (pauseMusic) {
        shoulHandlePauseGameMusic = true;
        OnPauseGameMusic.Invoke(true);
    } else if (shoulHandlePauseGameMusic) {
        shoulHandlePauseGameMusic = false;
        OnPauseGameMusic.Invoke(false);
    }
}

void QeltManager::QeltCore_OnNewQeltSessionEvent() {}
void QeltManager::QeltBanners_OnBannersReadyEvent() {}
void QeltManager::QeltBanners_OnStatusChangeEvent(int) {}
void QeltManager::QeltBanners_OnBannersModalViewShownEvent() {}
void QeltManager::QeltBanners_OnBannersModalViewClosedEvent() {}

void QeltManager::QeltPromotion_ReadyEvent(bool isMoreAppsReady) {
    DebugLog(fmt::format("QeltPromotion_ReadyEvent -> isMoreAppsReady = {}", BoolText(isMoreAppsReady)));
    if (isMoreAppsReady) OnMoreAppsReadyEvent.Invoke();
}

void QeltManager::QeltRewardedAds_ReadyEvent(bool isRVReady) {
    DebugLog(fmt::format("QeltRewardedAds_ReadyEvent -> isRVReady = {}", BoolText(isRVReady)));
    if (isRVReady) OnRVReadyEvent.Invoke();
}

void QeltManager::QeltInterstitials_ReadyEvent(bool isInterReady) {
    DebugLog(fmt::format("QeltInterstitials_ReadyEvent -> isInterReady = {}", BoolText(isInterReady)));
}

void QeltManager::QeltPrivacySettings_OnRemoteConsentModeReadyEvent(Qelt::ConsentFormType consentFormType) {
    DebugLog(fmt::format("OnRemoteConsentModeReadyEvent -> consentFormType = {}",
                         Qelt::ConsentFormTypeName(consentFormType)));
    OnGDPRConsentFormReadyEvent.Invoke(consentFormType == Qelt::ConsentFormType::ANY ||
                                       consentFormType == Qelt::ConsentFormType::NO_PURCHASE);
}

void QeltManager::OnLowMemory() {}

void QeltManager::QeltNativeCampaign_OnWillActualShow() { OnNativeCampaignActualShow.Invoke(); }
void QeltManager::QeltNativeCampaign_OnWillActualHide() { OnNativeCampaignActualHide.Invoke(); }

}  // namespace Glimmora
