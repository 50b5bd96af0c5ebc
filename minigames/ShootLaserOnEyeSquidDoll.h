#pragma once
// Passes an animation's call on to whatever the scene bound to it.
#include "engine/Component.h"
#include "engine/Event.h"

#include <string_view>

namespace Glimmora {

class ShootLaserOnEyeSquidDoll : public Engine::Component {
public:
    Engine::Event<> onEventTrigger;

    /// Called by the animation.
    void OnEventTrigger() { onEventTrigger(); }
    bool ReceiveMessage(std::string_view method, const Engine::MessageArgs& args) override;
};

}  // namespace Glimmora
