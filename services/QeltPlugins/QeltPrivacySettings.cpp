/*
 * Passes privacy requests to the native service and brings its answers back through a per-runtime
 * state that holds one pending close action and the consent mode event. ShowPrivacySettings stores
 * the action, and the closed message answers it. Constant tables translate between enum values and
 * texts by position.
 */
#include "services/QeltPlugins/QeltPrivacySettings.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "services/QeltPlugins/QeltMessages.h"
#include "services/QeltPlugins/QeltNativeService.h"
#include "services/QeltPlugins/QeltPendingAction.h"

#include <array>
#include <string>

namespace Harvane::QeltPlugins {

namespace {

constexpr const char* kFamily = "QeltPrivacySettings";
constexpr const char* kGetter = "getPrivacySettings";

// An entry's index is its enum value, so these tables and the enums must change together: index 1
// is "NPA" here and "npa" below, both for ConsentType::NPA.
constexpr std::array<std::string_view, 5> kConsentNames = {"UA", "NPA", "PA", "NE", "UNKNOWN"};
// Has no entry for UNKNOWN: its value 4 lies past the end, which is how ConsentTypeToNative comes
// to give an empty text.
constexpr std::array<std::string_view, 4> kConsentNative = {"ua", "npa", "pa", "ne"};
constexpr std::array<std::string_view, 3> kFormNames = {"NONE", "ANY", "NO_PURCHASE"};

struct PrivacyState : Engine::EngineService {
    explicit PrivacyState(Engine::Runtime&) {}
    QeltPendingAction<> pending;
    Engine::Event<ConsentFormType> consentModeReady;
};

PrivacyState& State() { return Engine::Runtime::Current().Service<PrivacyState>(); }

std::optional<QeltNativeService> Service() { return QeltNativeService::Get(kFamily, kGetter); }

}  // namespace

std::string_view ConsentTypeName(ConsentType type) {
    // A negative value becomes a huge index in this cast, so the single comparison below catches
    // both ends of the range.
    auto index = static_cast<size_t>(type);
    return index < kConsentNames.size() ? kConsentNames[index] : "UNKNOWN";
}

std::string_view ConsentFormTypeName(ConsentFormType type) {
    auto index = static_cast<size_t>(type);
    return index < kFormNames.size() ? kFormNames[index] : "NONE";
}

ConsentType ConsentTypeFromNative(std::string_view text) {
    // The match is exact and case-sensitive: "pa" is found at index 2 and gives PA, while "PA"
    // gives UNKNOWN.
    for (size_t i = 0; i < kConsentNative.size(); ++i)
        if (kConsentNative[i] == text) return static_cast<ConsentType>(i);
    return ConsentType::UNKNOWN;
}

std::string_view ConsentTypeToNative(ConsentType type) {
    auto index = static_cast<size_t>(type);
    return index < kConsentNative.size() ? kConsentNative[index] : std::string_view();
}

ConsentFormType ConsentFormTypeFromNative(std::string_view text) {
    for (size_t i = 0; i < kFormNames.size(); ++i)
        if (kFormNames[i] == text) return static_cast<ConsentFormType>(i);
    return ConsentFormType::NONE;
}

void QeltPrivacySettings::ShowPrivacySettings(std::function<void()> onClosed) {
    // Stored before the native call, so a closed message that arrives during the call already
    // finds its action.
    State().pending.Replace(std::move(onClosed));
    if (auto service = Service()) service->Call("showPrivacySettings");
}

void QeltPrivacySettings::ForgetUser() {
    if (auto service = Service()) service->Call("forgetUser");
}

void QeltPrivacySettings::SetAge(int age) {
    if (auto service = Service()) service->Call("setAge", {static_cast<int64_t>(age)});
}

void QeltPrivacySettings::CustomConsentSetConsent(ConsentType consent) {
    // Sends the enum's number, PA as 2, while the getter below reads a text; renumbering the enum
    // would change what the native side receives.
    if (auto service = Service()) service->Call("setConsent", {static_cast<int64_t>(consent)});
}

ConsentType QeltPrivacySettings::CustomConsentGetConsent() {
    auto service = Service();
    if (!service) return ConsentType::UNKNOWN;
    return ConsentTypeFromNative(AsString(service->Call("getConsentStr")));
}

bool QeltPrivacySettings::ShouldShowAgeGate() {
    auto service = Service();
    return service && service->CallBool("shouldShowAgeGate");
}

Engine::Event<ConsentFormType>& QeltPrivacySettings::OnRemoteConsentModeReadyEvent() {
    return State().consentModeReady;
}

void QeltPrivacySettings::OnRemoteConsentModeReady(std::string_view message) {
    OnRemoteConsentModeReadyEventMessage mode = ReadConsentModeMessage("OnRemoteConsentModeReady", message);
    ConsentFormType type = ConsentFormTypeFromNative(mode.consentFormType);
    // Converting back exposes unknown texts: "FOO" becomes NONE, whose name differs, so it warns,
    // while a real "NONE" matches. Empty text is passed over because the reader has already warned
    // about a missing or non-text field.
    if (!mode.consentFormType.empty() && ConsentFormTypeName(type) != mode.consentFormType)
        Engine::Log::Warning("Native message OnRemoteConsentModeReady: unknown 'consentFormType', taken as NONE");
    // Raised even after a bad message, then with NONE, so listeners still hear an answer.
    State().consentModeReady.Invoke(type);
}

// A repeated closed message finds nothing pending and does nothing.
void QeltPrivacySettings::OnPrivacySettingsPopUpClosed(std::string_view) { State().pending.Answer(); }

}  // namespace Harvane::QeltPlugins
