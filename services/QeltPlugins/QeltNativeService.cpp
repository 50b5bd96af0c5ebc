/*
 * Finds a native service by its getter name and wraps it for calls. Callers test the optional from
 * Get first, then use Call or CallBool, which pass the getter along with each method.
 */
#include "services/QeltPlugins/QeltNativeService.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "services/native/NativeBridge.h"

#include <fmt/format.h>

namespace Harvane::QeltPlugins {

NativeSdk* QeltNativeService::Native() { return Engine::Runtime::Current().Service<NativeBridge>().Native(); }

std::optional<QeltNativeService> QeltNativeService::Get(std::string_view family, std::string_view getter) {
    NativeSdk* native = Native();
    if (!native) return std::nullopt;
    if (!getter.empty() && !native->HasService(getter)) {
        Engine::Log::Error(fmt::format("{}::AndroidImpl: failed to get native instance.", family));
        return std::nullopt;
    }
    // Copies the getter's text, so the caller's view need not outlive this call; the native side
    // is only pointed to.
    return QeltNativeService(*native, getter);
}

NativeValue QeltNativeService::Call(std::string_view method, const NativeArgs& args) const {
    return native->Call(getter, method, args);
}

bool QeltNativeService::CallBool(std::string_view method, const NativeArgs& args) const {
    return AsBool(Call(method, args));
}

}  // namespace Harvane::QeltPlugins
