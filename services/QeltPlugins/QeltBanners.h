#pragma once
// The SDK's banner: show and hide, and the native messages about its height and its full-screen (modal) view.
#include "engine/Event.h"

#include <string_view>

namespace Harvane::QeltPlugins {

class QeltBanners {
public:
    /// Shows the banner; true on success.
    static bool Show();
    /// Hides the banner; true on success.
    static bool Hide();

    /// Offered to listeners; the native side of this build sends no ready message for banners.
    static Engine::Event<>& OnBannersReadyEvent();
    /// The banner's height in pixels changed (0: no banner).
    static Engine::Event<int>& OnStatusChangeEvent();
    static Engine::Event<>& OnBannersModalViewShownEvent();
    static Engine::Event<>& OnBannersModalViewClosedEvent();

    // Native messages.
    static void OnBannersStatusChange(std::string_view message);
    static void BannersOnModalViewShown(std::string_view message);
    static void BannersOnModalViewClosed(std::string_view message);
};

}  // namespace Harvane::QeltPlugins
