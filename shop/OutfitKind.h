#pragma once
// Which lock and price list an outfit or make-up kind reads in the normal or the fantasy records, and the rules
// for its variants. Shared by the normal and the fantasy look-ups.
#include "core/DataEnums.h"
#include "shop/ItemCostList.h"
#include "shop/ItemLockedList.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Glimmora::Shops {

class OutfitKind {
public:
    /// The kind's place in the normal lists.
    static OutfitKind Normal(DataEnums::CustomizeTypes cusType);
    /// The kind's place in the fantasy lists (a shorter table).
    static OutfitKind Fantasy(DataEnums::CustomizeTypes cusType);

    /// Models read the kind's list, top colours their own list, every other variant counts as locked.
    bool IsLocked(DataEnums::ItemTypes itemType, const ItemLockedList& lockedList, int32_t index) const;
    /// Models cost their list's price; every other variant is free.
    int32_t Cost(DataEnums::ItemTypes itemType, const ItemCostList& costList, int32_t index) const;
    /// Clears a model's or a top colour's lock; every other variant changes nothing.
    void Unlock(DataEnums::ItemTypes itemType, ItemLockedList& lockedList, int32_t index) const;

private:
    enum class Status { Listed, AlwaysFree, Invalid };
    OutfitKind(DataEnums::CustomizeTypes kind, Status kindStatus) : cusType(kind), status(kindStatus) {}
    /// Raises "Invalid CustomizeType " plus the kind's name for a kind without lists; true for a free kind.
    bool IsFree() const;
    bool IsTopColor(DataEnums::ItemTypes itemType) const;

    DataEnums::CustomizeTypes cusType;
    Status status;
    std::vector<bool> ItemLockedList::*locked = nullptr;
    std::vector<int32_t> ItemCostList::*cost = nullptr;
    std::string_view lockedName;
    std::string_view costName;
};

}  // namespace Glimmora::Shops
