#include "engine/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Engine {

Json ParseWithin(std::string_view text, const JsonLimits& limits) {
    auto guard = [&limits](int depth, Json::parse_event_t event, Json& parsed) -> bool {
        if (depth > limits.maxDepth)
            throw std::invalid_argument(fmt::format("nested deeper than {} levels", limits.maxDepth));
        if (event != Json::parse_event_t::value || !parsed.is_number()) return true;
        if (parsed.is_number_float()) {
            parsed = std::clamp(parsed.get<double>(), -limits.maxMagnitude, limits.maxMagnitude);
        } else if (parsed.is_number_unsigned()) {
            parsed = std::min<uint64_t>(parsed.get<uint64_t>(), static_cast<uint64_t>(limits.maxMagnitude));
        } else {
            const auto limit = static_cast<int64_t>(limits.maxMagnitude);
            parsed = std::clamp<int64_t>(parsed.get<int64_t>(), -limit, limit);
        }
        return true;
    };
    return Json::parse(text.begin(), text.end(), guard);
}

}  // namespace Engine
