#pragma once
// A value naming one normal item: handed out by the daily bonus and the chest room.
#include "core/DataEnums.h"
#include "engine/Json.h"

#include <cstdint>

namespace Glimmora {

struct ShopItem {
    DataEnums::CustomizeTypes cusType = DataEnums::CustomizeTypes::Null;
    DataEnums::ItemTypes itemType = DataEnums::ItemTypes::Model;
    int32_t index = 0;

    friend bool operator==(const ShopItem&, const ShopItem&) = default;
};
GLIMMORA_RECORD(ShopItem, cusType, itemType, index)

}  // namespace Glimmora
