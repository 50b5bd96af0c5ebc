#pragma once
// The SDK's more-apps promotion stand: a show request with a continue action, readiness, and the native messages that
// report loading and closing.
#include "engine/Event.h"

#include <functional>
#include <string_view>

namespace Harvane::QeltPlugins {

class QeltPromotion {
public:
    /// Shows the stand at `location`. Shown: true, and `onContinue` runs once when it closes. Not shown: `onContinue`
    /// runs before this returns false. A request still pending is answered (continued) first.
    static bool ShowStand(std::string_view location, std::function<void()> onContinue);
    /// Whether the stand can be shown now.
    static bool IsReady();
    /// Raised when the native side reports the stand loaded (or failed to).
    static Engine::Event<bool>& ReadyEvent();

    // Native messages.
    static void OnPromotionLoaded(std::string_view message);
    static void OnPromotionClosed(std::string_view message);
};

}  // namespace Harvane::QeltPlugins
