#pragma once
// Bounds-checked access into the shop's lists, and the pair of lists (locks and prices) that an item kind reads in
// a record. An index outside a list is the caller's error, raised before anything changes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Glimmora::Shops {

/// Raises std::out_of_range naming the list when `index` is not in 0..size-1.
void CheckIndex(size_t size, int32_t index, std::string_view listName);

/// The entry at `index` (a reference, or the flag proxy of a list of flags).
template <class List>
decltype(auto) At(List& list, int32_t index, std::string_view listName) {
    CheckIndex(list.size(), index, listName);
    return list[static_cast<size_t>(index)];
}

/// The lock list and the price list of one item kind in a record of type R; empty for a kind without lists.
template <class R>
struct KindLists {
    std::vector<bool> R::*locked = nullptr;
    std::vector<int32_t> R::*cost = nullptr;
    std::string_view lockedName;
    std::string_view costName;

    bool Exists() const { return locked != nullptr; }
    bool IsLocked(const R& record, int32_t index) const { return At(record.*locked, index, lockedName); }
    int32_t Cost(const R& record, int32_t index) const { return At(record.*cost, index, costName); }
    void Unlock(R& record, int32_t index) const { At(record.*locked, index, lockedName) = false; }
};

}  // namespace Glimmora::Shops
