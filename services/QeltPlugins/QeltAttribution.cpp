#include "services/QeltPlugins/QeltAttribution.h"

#include "services/QeltPlugins/QeltNativeService.h"

#include <string>

namespace Harvane::QeltPlugins {

void QeltAttribution::LogEvent(std::string_view eventName, const QeltEventParameters& parameters) {
    auto service = QeltNativeService::Get("QeltAttribution", "getAttribution");
    if (!service) return;
    service->Call("logEvent", {std::string(eventName), ParametersToJson(parameters)});
}

}  // namespace Harvane::QeltPlugins
