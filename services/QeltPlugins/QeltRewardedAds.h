#pragma once
// Rewarded videos of the SDK: a show request with a result action (true when the reward is earned), readiness, and
// the native messages that report loading, showing and closing.
#include "engine/Event.h"

#include <functional>
#include <string_view>

namespace Harvane::QeltPlugins {

class QeltRewardedAds {
public:
    /// Shows a video at `location`. Shown: true, and `onResult` runs once when it closes. Not shown: `onResult(false)`
    /// runs before this returns false. A request still pending is answered false first.
    static bool Show(std::string_view location, std::function<void(bool)> onResult);
    /// Whether a video can be shown now.
    static bool IsReady();
    /// Raised when the native side reports a change of readiness.
    static Engine::Event<bool>& ReadyEvent();
    /// Whether a request awaits its result.
    static bool HasPendingRequest();

    // Native messages.
    static void OnRewardedAdsReady(std::string_view message);
    static void OnRewardedAdsShown(std::string_view message);
    static void OnRewardedAdsClosed(std::string_view message);
};

}  // namespace Harvane::QeltPlugins
