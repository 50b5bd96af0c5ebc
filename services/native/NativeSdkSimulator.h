#pragma once
// The desktop stand-in for the publisher SDK's native side. It answers the native operations by name and sends the
// messages the real side would, each a short simulated time later: advertisements load, open and close; a rewarded
// video is watched, closed early or not available, as the advertisements setting says. Consent and age answers are
// kept in "sdk_privacy.json" in the data folder; analytics and attribution events are appended, one JSON object per
// line, to "sdk_events.jsonl" there, so a player or tester can read them (capped: past its limit it is rotated to
// "sdk_events.jsonl.1"); breadcrumbs go to the log. Neither file is followed as a link.
#include "engine/CappedLineFile.h"
#include "services/native/NativeSdk.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class DataFolder;
class Runtime;
}

namespace Harvane::QeltPlugins {

/// What the simulated player does with advertisements.
enum class SdkAdsMode {
    Watch,        // rewarded videos are watched to the end
    Skip,         // rewarded videos are closed early (no reward)
    Unavailable,  // no advertisement ever loads
};

/// "watch", "skip" or "unavailable"; none for anything else.
std::optional<SdkAdsMode> ParseAdsMode(std::string_view text);

struct SdkSimulatorSettings {
    SdkAdsMode adsMode = SdkAdsMode::Watch;
    bool online = true;                // what the connectivity manager answers
    double loadSeconds = 0.5;          // an advertisement loads this long after set-up or after the previous closed
    double openSeconds = 0.2;          // a shown advertisement reports itself shown after this
    double interstitialSeconds = 1.5;  // an interstitial closes after this
    double rewardedSeconds = 3.0;      // a watched rewarded video closes after this
    double skipSeconds = 1.0;          // a skipped rewarded video closes after this
    double popUpSeconds = 0.5;         // the privacy settings and the promotion stand close after this
    size_t eventsFileLimit = 4u << 20; // bytes of the events file before it is rotated to one older file
};

class NativeSdkSimulator : public NativeSdk {
public:
    NativeSdkSimulator(Engine::Runtime& runtime, SdkSimulatorSettings settings);
    ~NativeSdkSimulator() override;

    /// Makes a simulator the runtime's native side; answers it.
    static NativeSdkSimulator& Install(Engine::Runtime& runtime, SdkSimulatorSettings settings = {});

    bool HasService(std::string_view getter) const override;
    NativeValue Call(std::string_view getter, std::string_view method, const NativeArgs& args) override;
    NativeValue CallStatic(std::string_view className, std::string_view method, const NativeArgs& args) override;
    std::vector<NativeMessage> TakeDueMessages(double now) override;

    /// Changes what the simulated player does from the next advertisement on.
    void SetAdsMode(SdkAdsMode mode) { settings.adsMode = mode; }
    void SetOnline(bool online) { settings.online = online; }
    const SdkSimulatorSettings& Settings() const { return settings; }

    /// Whether an advertisement is on screen.
    bool IsShowingAd() const { return interstitialShowing || rewardedShowing; }
    /// The files it writes (the events file's older one is EventsFile() plus ".1").
    const std::filesystem::path& EventsFile() const { return eventsFile; }
    const std::filesystem::path& PrivacyFile() const { return privacyFile; }

private:
    struct Scheduled {
        double due = 0.0;
        uint64_t order = 0;
        std::function<void()> effect;
    };

    double Now() const;
    void After(double seconds, std::function<void()> effect);
    void Send(std::string_view method, std::string payload);

    NativeValue CallManager(std::string_view method);
    NativeValue CallInterstitials(std::string_view method, const NativeArgs& args);
    NativeValue CallRewarded(std::string_view method, const NativeArgs& args);
    NativeValue CallPromotion(std::string_view method, const NativeArgs& args);
    NativeValue CallBanners(std::string_view method);
    NativeValue CallPrivacy(std::string_view method, const NativeArgs& args);
    NativeValue CallPopUps(std::string_view method, const NativeArgs& args);
    void LoadInterstitial();
    void LoadRewarded();
    void AppendEvent(std::string_view service, std::string_view eventName, std::string_view parametersJson,
                     const NativeArgs& flags);
    void LoadPrivacy();
    void SavePrivacy() const;

    Engine::Runtime& runtime;
    SdkSimulatorSettings settings;
    Engine::DataFolder& dataFolder;
    Engine::CappedLineFile events;
    std::filesystem::path eventsFile;
    std::filesystem::path privacyFile;
    std::vector<Scheduled> scheduled;
    uint64_t nextOrder = 1;
    std::vector<NativeMessage> outbox;

    bool setUp = false;
    bool interstitialLoaded = false;
    bool interstitialShowing = false;
    bool rewardedLoaded = false;
    bool rewardedShowing = false;
    bool standLoaded = false;
    int popUpLevel = 0;
    std::string consent = "ua";
    std::optional<int64_t> age;
    bool eventsWriteFailed = false;
};

}  // namespace Harvane::QeltPlugins
