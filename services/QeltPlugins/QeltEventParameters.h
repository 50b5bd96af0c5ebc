#pragma once
// The parameters of an analytics or attribution event: text keys to values (whole numbers, texts, bools), kept in the
// order they were added and sent to the native side as one JSON object.
#include "engine/Json.h"

namespace Harvane::QeltPlugins {

using QeltEventParameters = Engine::Json;

/// The parameters as the JSON text the native side takes ("{}" when there are none).
inline std::string ParametersToJson(const QeltEventParameters& parameters) {
    if (!parameters.is_object() || parameters.empty()) return "{}";
    // Texts that are not valid UTF-8 are replaced rather than failing the whole event.
    return parameters.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

}  // namespace Harvane::QeltPlugins
