#pragma once
// The SDK's analytics: one event with its parameters, delivered by the native side to the targets in the mask.
#include "services/QeltPlugins/QeltEventParameters.h"

#include <cstdint>
#include <string_view>

namespace Harvane::QeltPlugins {

class QeltAnalytics {
public:
    /// Sends `eventName` with `parameters` to the analytics targets in `targetMask`.
    static void LogEvent(int64_t targetMask, std::string_view eventName, const QeltEventParameters& parameters,
                         bool timed, bool internal);
};

}  // namespace Harvane::QeltPlugins
