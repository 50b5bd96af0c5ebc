#pragma once
// The doll house as stored under "DollHouseList": its themes, their rooms and each room's furniture with lock,
// price and placement.
#include "core/DataEnums.h"
#include "engine/Json.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Glimmora::Shops {

/// One piece of furniture.
struct ShopData {
    bool isLocked = false;
    int32_t itemCost = 0;
    bool isPlaced = false;                             // the piece stands in the room
    Engine::Vector3 placedPosition{0.0f, 0.0f, 0.0f};  // its local position; kept when it is taken back

    friend bool operator==(const ShopData&, const ShopData&) = default;
};
GLIMMORA_RECORD(ShopData, isLocked, itemCost, isPlaced, placedPosition)

/// One room of a theme.
struct DollRoomData {
    std::string name = "Room";
    bool isLocked = false;
    DataEnums::RoomTypes roomType = DataEnums::RoomTypes::LivingRoom;
    std::vector<ShopData> itemList;  // indexed by item index

    friend bool operator==(const DollRoomData&, const DollRoomData&) = default;
};
GLIMMORA_RECORD(DollRoomData, name, isLocked, roomType, itemList)

/// One doll-house theme.
struct DollRoomList {
    std::string name = "Theme1";
    bool isLocked = false;
    std::vector<DollRoomData> data;  // indexed by room index

    friend bool operator==(const DollRoomList&, const DollRoomList&) = default;
};
GLIMMORA_RECORD(DollRoomList, name, isLocked, data)

struct DollHouseList {
    std::vector<DollRoomList> roomData;  // indexed by theme index

    friend bool operator==(const DollHouseList&, const DollHouseList&) = default;
};
GLIMMORA_RECORD(DollHouseList, roomData)

}  // namespace Glimmora::Shops
