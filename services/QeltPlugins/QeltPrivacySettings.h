#pragma once
// The SDK's privacy settings: the consent question, the age gate, forgetting the user, the settings pop-up, and the
// remote consent mode the native side reports at start.
#include "engine/Event.h"

#include <functional>
#include <string_view>

namespace Harvane::QeltPlugins {

/// The player's consent: `NPA` non-personalised advertisements accepted, `PA` personalised ones accepted.
enum class ConsentType { UA = 0, NPA = 1, PA = 2, NE = 3, UNKNOWN = 4 };
/// Whether a consent form applies to this player.
enum class ConsentFormType { NONE = 0, ANY = 1, NO_PURCHASE = 2 };

/// The value's name ("NPA").
std::string_view ConsentTypeName(ConsentType type);
std::string_view ConsentFormTypeName(ConsentFormType type);
/// The native texts: "ua", "npa", "pa", "ne"; anything else is UNKNOWN.
ConsentType ConsentTypeFromNative(std::string_view text);
/// The native text of a consent ("pa"); UNKNOWN has none and gives "".
std::string_view ConsentTypeToNative(ConsentType type);
/// "NONE", "ANY", "NO_PURCHASE"; anything else is NONE.
ConsentFormType ConsentFormTypeFromNative(std::string_view text);

class QeltPrivacySettings {
public:
    /// Opens the privacy settings; `onClosed` runs once they close. A request still pending is answered first.
    static void ShowPrivacySettings(std::function<void()> onClosed);
    /// Asks the native side to forget everything it holds about the player.
    static void ForgetUser();
    /// Hands the age the player gave at the age gate to the native side.
    static void SetAge(int age);
    static void CustomConsentSetConsent(ConsentType consent);
    /// The stored consent; UNKNOWN without a native side.
    static ConsentType CustomConsentGetConsent();
    static bool ShouldShowAgeGate();

    /// Raised when the native side reports the remote consent mode.
    static Engine::Event<ConsentFormType>& OnRemoteConsentModeReadyEvent();

    // Native messages.
    static void OnRemoteConsentModeReady(std::string_view message);
    static void OnPrivacySettingsPopUpClosed(std::string_view message);
};

}  // namespace Harvane::QeltPlugins
