#include "services/QeltPlugins/QeltAnalytics.h"

#include "services/QeltPlugins/QeltNativeService.h"

#include <string>

namespace Harvane::QeltPlugins {

void QeltAnalytics::LogEvent(int64_t targetMask, std::string_view eventName, const QeltEventParameters& parameters,
                             bool timed, bool internal) {
    auto service = QeltNativeService::Get("QeltAnalytics", "getAnalytics");
    if (!service) return;
    service->Call("logEvent", {targetMask, std::string(eventName), ParametersToJson(parameters), timed, internal});
}

}  // namespace Harvane::QeltPlugins
