#pragma once
// The chest reward room, opened at a level's end when three keys have been collected.
#include "engine/Component.h"

#include <functional>

namespace Glimmora {

class DailyRewardView : public Engine::Component {
public:
    std::function<void()> _callback;  // runs when the room is left

    /// Opens the room; `callBack` runs when the player leaves it.
    void Init(std::function<void()> callBack);
    /// Leaves the room (its exit button).
    void ClickExit();
};

}  // namespace Glimmora
