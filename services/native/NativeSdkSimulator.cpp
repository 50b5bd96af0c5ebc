/*
 * Imitates the native SDK on top of a timed queue. Calls arrive by getter and method name, are
 * routed to a handler for the service and are answered at once; whatever should happen later is
 * booked with After. Each TakeDueMessages pass runs the effects that have come due, which change
 * the state flags and fill an outbox, and then hands that outbox over. The setup call books the
 * first loads, and from then on each closed interstitial or rewarded video books its own reload.
 * Events and privacy answers also go to files in the data folder.
 */
#include "services/native/NativeSdkSimulator.h"

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "services/native/NativeBridge.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Harvane::QeltPlugins {

namespace {

constexpr const char* kEventsFileName = "sdk_events.jsonl";
constexpr const char* kPrivacyFileName = "sdk_privacy.json";
constexpr int kBannerHeight = 150;

// The getters that HasService acknowledges. Call routes them through its own chain of tests, so a
// new service has to be added in both places.
constexpr std::array<std::string_view, 10> kServices = {
    "getConnectivityManager", "getBanners", "getInterstitials", "getRewardedAds", "getPromotion",
    "getPrivacySettings",     "getAnalytics", "getAttribution", "getCrashTool",   "getPopUpMgr"};
// The position here is the integer that setConsent takes: 0 gives "ua" and 3 gives "ne".
constexpr std::array<std::string_view, 4> kConsentTexts = {"ua", "npa", "pa", "ne"};

// These three readers accept a short argument list or a value of the wrong type and give an empty
// text, 0 or false, so the handlers need no checks of their own.
std::string ArgString(const NativeArgs& args, size_t index) { return index < args.size() ? AsString(args[index]) : ""; }
int64_t ArgInt(const NativeArgs& args, size_t index) { return index < args.size() ? AsInt(args[index]) : 0; }
bool ArgBool(const NativeArgs& args, size_t index) { return index < args.size() && AsBool(args[index]); }

std::string LoadedPayload(bool loaded) {
    return Engine::Json{{"loaded", loaded}, {"error", loaded ? "" : "No fill"}}.dump();
}

// The empty value returned here reads as false through AsBool and as an empty text through
// AsString.
NativeValue Unknown(std::string_view getter, std::string_view method) {
    Engine::Log::Warning(fmt::format("SDK simulator: unknown native method '{}' on '{}'", method, getter));
    return {};
}

}  // namespace

// The match is exact and case-sensitive; any other word gives nullopt and leaves the choice to the
// caller.
std::optional<SdkAdsMode> ParseAdsMode(std::string_view text) {
    if (text == "watch") return SdkAdsMode::Watch;
    if (text == "skip") return SdkAdsMode::Skip;
    if (text == "unavailable") return SdkAdsMode::Unavailable;
    return std::nullopt;
}

NativeSdkSimulator::NativeSdkSimulator(Engine::Runtime& owner, SdkSimulatorSettings simulatorSettings)
    : runtime(owner),
      settings(simulatorSettings),
      dataFolder(owner.Service<Engine::DataFolder>()),
      events(dataFolder, kEventsFileName, settings.eventsFileLimit),
      eventsFile(owner.DataDirectory() / kEventsFileName),
      privacyFile(owner.DataDirectory() / kPrivacyFileName) {
    LoadPrivacy();
}

NativeSdkSimulator::~NativeSdkSimulator() = default;

NativeSdkSimulator& NativeSdkSimulator::Install(Engine::Runtime& runtime, SdkSimulatorSettings settings) {
    auto simulator = std::make_unique<NativeSdkSimulator>(runtime, settings);
    // Taken before the move, which leaves `simulator` null. The bridge owns the object from then
    // on, so the returned reference lasts only until the bridge replaces or drops it.
    NativeSdkSimulator& installed = *simulator;
    runtime.Service<NativeBridge>().Install(std::move(simulator));
    return installed;
}

double NativeSdkSimulator::Now() const { return runtime.unscaledTime; }

// A negative delay counts as 0. The rising order number breaks ties between equal due times and
// tells a delivery pass which entries were booked before it began.
void NativeSdkSimulator::After(double seconds, std::function<void()> effect) {
    scheduled.push_back(Scheduled{Now() + std::max(0.0, seconds), nextOrder++, std::move(effect)});
}

// Nothing is delivered here. The outbox is collected at the end of a pass, so a message sent by an
// effect leaves in the same pass that ran it.
void NativeSdkSimulator::Send(std::string_view method, std::string payload) {
    outbox.push_back(NativeMessage{std::string(kMessageObjectName), std::string(method), std::move(payload)});
}

std::vector<NativeMessage> NativeSdkSimulator::TakeDueMessages(double now) {
    // Only what was scheduled before this pass: anything an effect schedules waits for a later frame.
    const uint64_t limit = nextOrder;
    // Each round picks the earliest due entry, the lower order winning a tie. With `now` at 2.0
    // and entries due at 1.0 (order 5), 0.5 (order 6) and 1.0 (order 4), they run in the order 6,
    // 4, 5.
    for (;;) {
        auto next = scheduled.end();
        for (auto it = scheduled.begin(); it != scheduled.end(); ++it) {
            if (it->order >= limit || it->due > now) continue;
            if (next == scheduled.end() || it->due < next->due || (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == scheduled.end()) break;
        // Moved out and erased before it runs, because an effect may call After, which appends to
        // this same container.
        std::function<void()> effect = std::move(next->effect);
        scheduled.erase(next);
        effect();
    }
    std::vector<NativeMessage> due;
    // The swap empties the outbox, so no message is handed over twice.
    due.swap(outbox);
    return due;
}

bool NativeSdkSimulator::HasService(std::string_view getter) const {
    return std::find(kServices.begin(), kServices.end(), getter) != kServices.end();
}

NativeValue NativeSdkSimulator::Call(std::string_view getter, std::string_view method, const NativeArgs& args) {
    if (getter.empty()) return CallManager(method);
    if (getter == "getConnectivityManager") {
        if (method == "isConnectedToTheInternet") return settings.online;
        return Unknown(getter, method);
    }
    if (getter == "getInterstitials") return CallInterstitials(method, args);
    if (getter == "getRewardedAds") return CallRewarded(method, args);
    if (getter == "getPromotion") return CallPromotion(method, args);
    if (getter == "getBanners") return CallBanners(method);
    if (getter == "getPrivacySettings") return CallPrivacy(method, args);
    if (getter == "getPopUpMgr") return CallPopUps(method, args);
    // The arguments arrive as mask, name, parameters, timed, internal. The three flags are
    // regrouped as mask, timed, internal because AppendEvent reads them by position.
    if (getter == "getAnalytics" && method == "logEvent") {
        // Built element by element: an initializer list of variants trips a false uninitialized warning.
        NativeArgs extra;
        extra.reserve(3);
        extra.emplace_back(ArgInt(args, 0));
        extra.emplace_back(ArgBool(args, 3));
        extra.emplace_back(ArgBool(args, 4));
        AppendEvent("analytics", ArgString(args, 1), ArgString(args, 2), extra);
        return {};
    }
    if (getter == "getAttribution" && method == "logEvent") {
        AppendEvent("attribution", ArgString(args, 0), ArgString(args, 1), {});
        return {};
    }
    if (getter == "getCrashTool" && method == "addBreadCrumb") {
        Engine::Log::Info(ArgString(args, 0));
        return {};
    }
    return Unknown(getter, method);
}

NativeValue NativeSdkSimulator::CallStatic(std::string_view className, std::string_view method,
                                           const NativeArgs& args) {
    // A NativeValue cannot hold an object, so true stands for the instance.
    if (className == kCommunicationInterfaceClass && method == "getInstance") return true;
    if (className == kAppLauncherClass && method == "OpenAppImpl") {
        Engine::Log::Info(fmt::format("SDK simulator: store page opened ({})", ArgString(args, 0)));
        return true;
    }
    return Unknown(className, method);
}

NativeValue NativeSdkSimulator::CallManager(std::string_view method) {
    if (method == "setup") {
        // A repeated setup books nothing, so the session message and the first loads come once.
        if (setUp) return {};
        setUp = true;
        Engine::Log::Debug("SDK simulator: set up");
        After(settings.openSeconds, [this] {
            Send("OnNewQeltSession", "{}");
            Send("OnRemoteConsentModeReady", Engine::Json{{"consentFormType", "ANY"}}.dump());
        });
        // Both delays count from the setup call, so the session message precedes the loaded ones
        // as long as openSeconds is the shorter.
        After(settings.loadSeconds, [this] {
            LoadInterstitial();
            LoadRewarded();
            standLoaded = settings.adsMode != SdkAdsMode::Unavailable;
            Send("OnPromotionLoaded", LoadedPayload(standLoaded));
        });
        return {};
    }
    if (method == "onBackPressed") return false;
    return Unknown("service manager", method);
}

// Sets the flag and reports it in one step, so the message and the state agree. In Unavailable
// mode the payload carries loaded false and the error "No fill".
void NativeSdkSimulator::LoadInterstitial() {
    interstitialLoaded = settings.adsMode != SdkAdsMode::Unavailable;
    Send("OnInterstitialLoaded", LoadedPayload(interstitialLoaded));
}

void NativeSdkSimulator::LoadRewarded() {
    rewardedLoaded = settings.adsMode != SdkAdsMode::Unavailable;
    Send("OnRewardedAdsReady", LoadedPayload(rewardedLoaded));
}

NativeValue NativeSdkSimulator::CallInterstitials(std::string_view method, const NativeArgs& args) {
    if (method != "show") return Unknown("getInterstitials", method);
    std::string location = ArgString(args, 0);
    // A refusal changes no state and books nothing, so no closed message follows a false answer.
    if (!interstitialLoaded || IsShowingAd() || settings.adsMode == SdkAdsMode::Unavailable) {
        Engine::Log::Debug(fmt::format("SDK simulator: no interstitial for {}", location));
        return false;
    }
    // The flags change at once and not when the shown message goes out, so a second show in the
    // same frame is refused.
    interstitialShowing = true;
    interstitialLoaded = false;
    Engine::Log::Debug(fmt::format("SDK simulator: interstitial for {} opens", location));
    After(settings.openSeconds, [this] { Send("OnInterstitialShown", "{}"); });
    // Both delays start at the show call: with openSeconds 0.5 and interstitialSeconds 3, the
    // messages fall due 0.5 and 3 seconds after it. The reload delay starts only when this closing
    // effect runs.
    After(settings.interstitialSeconds, [this, location] {
        interstitialShowing = false;
        Engine::Log::Debug(fmt::format("SDK simulator: interstitial for {} closed", location));
        Send("OnInterstitialClosed", "{}");
        After(settings.loadSeconds, [this] { LoadInterstitial(); });
    });
    return true;
}

NativeValue NativeSdkSimulator::CallRewarded(std::string_view method, const NativeArgs& args) {
    if (method == "isReady") return rewardedLoaded && !IsShowingAd();
    if (method != "show") return Unknown("getRewardedAds", method);
    std::string location = ArgString(args, 0);
    if (!rewardedLoaded || IsShowingAd() || settings.adsMode == SdkAdsMode::Unavailable) {
        Engine::Log::Debug(fmt::format("SDK simulator: no rewarded video for {}", location));
        return false;
    }
    rewardedShowing = true;
    rewardedLoaded = false;
    // Decided once and captured, so the length of the video and its reward agree: Watch lasts
    // rewardedSeconds and sends shouldReward true, Skip lasts skipSeconds and sends false.
    bool watched = settings.adsMode == SdkAdsMode::Watch;
    Engine::Log::Debug(fmt::format("SDK simulator: rewarded video for {} opens", location));
    After(settings.openSeconds, [this] { Send("OnRewardedAdsShown", "{}"); });
    After(watched ? settings.rewardedSeconds : settings.skipSeconds, [this, location, watched] {
        rewardedShowing = false;
        Engine::Log::Debug(fmt::format("SDK simulator: rewarded video for {} {}", location,
                                       watched ? "watched" : "closed early"));
        Send("OnRewardedAdsClosed", Engine::Json{{"shouldReward", watched}}.dump());
        After(settings.loadSeconds, [this] { LoadRewarded(); });
    });
    return true;
}

// Unlike the ads, a show does not use up the loaded flag, so the stand stays ready afterwards and
// books no reload.
NativeValue NativeSdkSimulator::CallPromotion(std::string_view method, const NativeArgs& args) {
    if (method == "isStandReady") return standLoaded;
    if (method != "showStand") return Unknown("getPromotion", method);
    if (!standLoaded) return false;
    Engine::Log::Debug(fmt::format("SDK simulator: more-apps stand at {} opens", ArgString(args, 0)));
    After(settings.popUpSeconds, [this] { Send("OnPromotionClosed", "{}"); });
    return true;
}

NativeValue NativeSdkSimulator::CallBanners(std::string_view method) {
    if (method != "show" && method != "hide") return Unknown("getBanners", method);
    // Hiding is reported as height 0 through the same message as showing. A show and a hide in one
    // frame fall due together and go out in call order, by the tie rule of TakeDueMessages.
    int height = method == "show" ? kBannerHeight : 0;
    After(settings.openSeconds,
          [this, height] { Send("OnBannersStatusChange", Engine::Json{{"adHeight", height}}.dump()); });
    return true;
}

NativeValue NativeSdkSimulator::CallPrivacy(std::string_view method, const NativeArgs& args) {
    if (method == "showPrivacySettings") {
        Engine::Log::Debug("SDK simulator: privacy settings open");
        After(settings.popUpSeconds, [this] { Send("OnPrivacySettingsPopUpClosed", "{}"); });
        return {};
    }
    // Dropping the age makes shouldShowAgeGate true again; the save carries that over to the next
    // start.
    if (method == "forgetUser") {
        consent = "ua";
        age.reset();
        SavePrivacy();
        return {};
    }
    if (method == "setAge") {
        age = ArgInt(args, 0);
        SavePrivacy();
        return {};
    }
    if (method == "setConsent") {
        int64_t value = ArgInt(args, 0);
        // The range test precedes the cast, since a negative value would turn into a huge index. 2
        // gives "pa", while -1 and 4 give "unknown"; a missing argument reads as 0 and gives "ua".
        consent = value >= 0 && value < static_cast<int64_t>(kConsentTexts.size())
                      ? std::string(kConsentTexts[static_cast<size_t>(value)])
                      : std::string("unknown");
        SavePrivacy();
        return {};
    }
    if (method == "getConsentStr") return consent;
    if (method == "shouldShowAgeGate") return !age.has_value();
    return Unknown("getPrivacySettings", method);
}

NativeValue NativeSdkSimulator::CallPopUps(std::string_view method, const NativeArgs& args) {
    if (method == "setLevel") {
        // Clamped while still 64 bits wide, so the cast to int cannot overflow: -5 becomes 0 and
        // anything above 1073741824 becomes that limit.
        popUpLevel = static_cast<int>(std::clamp<int64_t>(ArgInt(args, 0), 0, 1 << 30));
        return {};
    }
    if (method == "shouldShowRateUs") return settings.online;
    if (method == "ShowInAppReview") {
        Engine::Log::Info("SDK simulator: in-app review shown");
        return {};
    }
    return Unknown("getPopUpMgr", method);
}

// Writes one JSON object per event. The three flag fields appear only when `flags` is filled, as
// the analytics route does and the attribution route does not.
void NativeSdkSimulator::AppendEvent(std::string_view service, std::string_view eventName,
                                     std::string_view parametersJson, const NativeArgs& flags) {
    Engine::Json line = Engine::Json::object();
    line["time"] = Engine::FormatTimestamp(runtime.GetWallClock().SerialMilliseconds());
    line["service"] = service;
    line["event"] = eventName;
    // The final false turns parse exceptions off. Malformed text gives a discarded value, and the
    // line then carries the raw text as a string, so the event is still recorded.
    Engine::Json parameters = Engine::Json::parse(parametersJson.begin(), parametersJson.end(), nullptr, false);
    line["parameters"] = parameters.is_discarded() ? Engine::Json(std::string(parametersJson)) : parameters;
    if (!flags.empty()) {
        line["targetMask"] = ArgInt(flags, 0);
        line["timed"] = ArgBool(flags, 1);
        line["internal"] = ArgBool(flags, 2);
    }
    std::string error;
    // An indent of -1 keeps the object on a single line, as a one-object-per-line file needs, and
    // the replace handler substitutes invalid UTF-8 where the default would throw.
    if (events.Append(line.dump(-1, ' ', false, Engine::Json::error_handler_t::replace), &error)) {
        eventsWriteFailed = false;
        return;
    }
    // Reported once until a line is written again; every later event tries again.
    if (!eventsWriteFailed)
        Engine::Log::Warning(fmt::format("SDK simulator: cannot write '{}': {}", eventsFile.string(), error));
    eventsWriteFailed = true;
}

// Each early return leaves consent and age as they were. The two fields are checked separately, so
// an age of the wrong type does not cost a valid consent.
void NativeSdkSimulator::LoadPrivacy() {
    std::shared_ptr<const Engine::FolderHandle> folder = dataFolder.Handle(false);
    if (!folder) return;  // no data folder: nothing answered yet
    Engine::FileRead read = Engine::ReadWholeFileAt(folder->Fd(), kPrivacyFileName, Engine::Links::Refuse);
    // No file yet is an ordinary first start and stays silent; only a failed read is logged.
    if (read.status == Engine::FileRead::Status::Missing) return;
    if (read.status == Engine::FileRead::Status::Failed) {
        Engine::Log::Warning(fmt::format("'{}' could not be read ({}); consent and age start unanswered",
                                         kPrivacyFileName, read.error));
        return;
    }
    Engine::Json stored = Engine::Json::parse(read.bytes, nullptr, false);
    if (stored.is_discarded() || !stored.is_object()) {
        Engine::Log::Warning(fmt::format("'{}' is malformed; consent and age start unanswered", kPrivacyFileName));
        return;
    }
    if (auto it = stored.find("consent"); it != stored.end() && it->is_string()) consent = it->get<std::string>();
    if (auto it = stored.find("age"); it != stored.end() && it->is_number_integer()) age = it->get<int64_t>();
}

// Rewrites the whole file on each change. An unanswered age is left out and not stored as a
// number, so the next load finds none and the age gate is still asked for. A failed write is only
// logged, and the answers in memory stand.
void NativeSdkSimulator::SavePrivacy() const {
    Engine::Json stored = Engine::Json::object();
    stored["consent"] = consent;
    if (age) stored["age"] = *age;
    std::string error;
    std::shared_ptr<const Engine::FolderHandle> folder = dataFolder.Handle(true, &error);
    if (!folder || !Engine::WriteFileAtomicallyAt(folder->Fd(), kPrivacyFileName, stored.dump(2), &error))
        Engine::Log::Warning(fmt::format("SDK simulator: cannot write '{}': {}", privacyFile.string(), error));
}

}  // namespace Harvane::QeltPlugins
