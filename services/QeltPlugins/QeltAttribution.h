#pragma once
// The SDK's attribution events: one named event with its parameters.
#include "services/QeltPlugins/QeltEventParameters.h"

#include <string_view>

namespace Harvane::QeltPlugins {

class QeltAttribution {
public:
    /// Sends `eventName` with `parameters` to the attribution service.
    static void LogEvent(std::string_view eventName, const QeltEventParameters& parameters);
};

}  // namespace Harvane::QeltPlugins
