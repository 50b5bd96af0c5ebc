#pragma once
// Interstitial advertisements of the SDK: a show request with a continue action, and the native messages that report
// loading, showing and closing.
#include "engine/Event.h"

#include <functional>
#include <string_view>

namespace Harvane::QeltPlugins {

class QeltInterstitials {
public:
    /// Shows an interstitial at `location`. Shown: true, and `onContinue` runs once when it closes. Not shown:
    /// `onContinue` runs before this returns false. A request still pending is answered (continued) first.
    static bool Show(std::string_view location, std::function<void()> onContinue);
    /// Raised when the native side reports an interstitial loaded (or failed to).
    static Engine::Event<bool>& ReadyEvent();
    /// Whether a request awaits its continue action.
    static bool HasPendingRequest();

    // Native messages.
    static void OnInterstitialLoaded(std::string_view message);
    static void OnInterstitialShown(std::string_view message);
    static void OnInterstitialClosed(std::string_view message);
};

}  // namespace Harvane::QeltPlugins
