#pragma once
// A family's way to its native service object. Without a native side the SDK runs its empty implementation: there is
// no service, queries answer false and commands do nothing. With a native side that lacks the service, the family
// logs an error naming itself and the call does nothing.
#include "services/native/NativeSdk.h"

#include <optional>
#include <string>
#include <string_view>

namespace Harvane::QeltPlugins {

class NativeSdk;

class QeltNativeService {
public:
    /// The service `getter` of the installed native side (an empty getter: the service manager), or none.
    static std::optional<QeltNativeService> Get(std::string_view family, std::string_view getter);
    /// The installed native side, or null.
    static NativeSdk* Native();

    /// Calls `method` on the service.
    NativeValue Call(std::string_view method, const NativeArgs& args = {}) const;
    /// Calls `method` and reads a bool answer (false for any other answer).
    bool CallBool(std::string_view method, const NativeArgs& args = {}) const;

private:
    QeltNativeService(NativeSdk& sdk, std::string_view serviceGetter) : native(&sdk), getter(serviceGetter) {}
    NativeSdk* native = nullptr;  // lives as long as the runtime's bridge; a service lives for one call
    std::string getter;
};

}  // namespace Harvane::QeltPlugins
