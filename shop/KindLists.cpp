/*
 * Backs the At helper: the check throws before the list is touched, so index 5 of 5 entries is
 * refused.
 */
#include "shop/KindLists.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Glimmora::Shops {

void CheckIndex(size_t size, int32_t index, std::string_view listName) {
    if (index < 0 || static_cast<size_t>(index) >= size)
        throw std::out_of_range(fmt::format("Index {} is outside {} ({} entries)", index, listName, size));
}

}  // namespace Glimmora::Shops
