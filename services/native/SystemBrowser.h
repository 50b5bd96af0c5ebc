#pragma once
// Opens a web page in the desktop's browser: the opener program is started directly with the address as its one
// argument (never through a shell), and only when a display exists and the setting allows it; otherwise, or for an
// address that is not a web address, the link is written to the log.
#include <string>
#include <string_view>

namespace Glimmora {

struct SystemBrowserSettings {
    bool allowLaunch = true;         // false: links are only logged
    std::string opener = "xdg-open";  // the program that opens an address, looked up on the path
};

class SystemBrowser {
public:
    /// Opens `url`; true when the opener was started.
    static bool Open(std::string_view url, const SystemBrowserSettings& settings);
    /// Whether a graphical display is reachable (DISPLAY or WAYLAND_DISPLAY set).
    static bool HasDisplay();
    /// Whether `url` is a plain http(s) address without spaces or control characters.
    static bool IsWebAddress(std::string_view url);
};

}  // namespace Glimmora
