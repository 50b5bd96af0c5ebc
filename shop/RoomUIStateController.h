#pragma once
// The unlock panel of a doll-house room: its toggles, and what shows once every item is unlocked.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <vector>

namespace Glimmora {

class RoomUIStateController : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> toggles;          // locked and unlocked toggles
    std::vector<Engine::Ref<Engine::GameObject>> finishedObjects;  // shown when nothing is left

    /// Hides every toggle and shows the finished objects.
    void NoMoreItems();
};

}  // namespace Glimmora
