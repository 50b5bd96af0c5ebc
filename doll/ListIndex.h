#pragma once
// Positions that come from stored data, templates or authored lists are checked before a list is indexed: one
// outside the list is logged with the list's name and the caller changes nothing.
#include "engine/Log.h"

#include <fmt/format.h>

#include <cstddef>
#include <string_view>

namespace Glimmora {

/// Whether `index` is a position of a list of `count` entries; when not, logs "{owner}: {listName} has no entry
/// {index}".
inline bool InList(size_t count, long long index, std::string_view owner, std::string_view listName) {
    if (index >= 0 && static_cast<size_t>(index) < count) return true;
    Engine::Log::Warning(fmt::format("{}: {} has no entry {}", owner, listName, index));
    return false;
}

}  // namespace Glimmora
