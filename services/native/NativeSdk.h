#pragma once
// The native side of the publisher's SDK, as the device bridge reaches it: the communication interface's service
// manager, its services by getter name ("getRewardedAds") and their methods by name ("show"). What the native side
// reports back are messages (a method name and a JSON text) addressed to one game object by its fixed name; the
// bridge (NativeBridge) delivers them on the main thread on a later frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Harvane::QeltPlugins {

/// A value crossing the device bridge: nothing, a bool, an integer or a text.
using NativeValue = std::variant<std::monostate, bool, int64_t, std::string>;
using NativeArgs = std::vector<NativeValue>;

/// A message from the native side to the game: `method` on the components of the object named `objectName`.
struct NativeMessage {
    std::string objectName;
    std::string method;
    std::string payload;  // JSON text
};

/// The fixed name of the persistent object that receives the SDK's messages.
inline constexpr std::string_view kMessageObjectName = "QeltPluginsMessageReceiver";
/// The native class that gives the SDK's communication interface.
inline constexpr std::string_view kCommunicationInterfaceClass =
    "com.harvane.qeltplugins.qeltcore.QeltCommunicationInterface";
/// The native class that opens store pages.
inline constexpr std::string_view kAppLauncherClass = "com.harvane.qeltplugins.qeltcore.common.QeltAppLauncher";

class NativeSdk {
public:
    virtual ~NativeSdk() = default;
    /// Whether the service manager gives a service object for `getter`.
    virtual bool HasService(std::string_view getter) const = 0;
    /// Calls `method` on the service `getter`; an empty getter names the service manager itself.
    virtual NativeValue Call(std::string_view getter, std::string_view method, const NativeArgs& args) = 0;
    /// Calls a static method of a native class.
    virtual NativeValue CallStatic(std::string_view className, std::string_view method, const NativeArgs& args) = 0;
    /// The messages due by `now` (unscaled seconds of the runtime), in the order they were sent.
    virtual std::vector<NativeMessage> TakeDueMessages(double now) = 0;
};

/// Reads a bool answer; anything else is false.
inline bool AsBool(const NativeValue& value) {
    const bool* b = std::get_if<bool>(&value);
    return b && *b;
}
/// Reads a text answer; anything else is empty.
inline std::string AsString(const NativeValue& value) {
    const std::string* s = std::get_if<std::string>(&value);
    return s ? *s : std::string();
}
/// Reads an integer answer; anything else is `fallback`.
inline int64_t AsInt(const NativeValue& value, int64_t fallback = 0) {
    const int64_t* i = std::get_if<int64_t>(&value);
    return i ? *i : fallback;
}

}  // namespace Harvane::QeltPlugins
