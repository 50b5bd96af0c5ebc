/*
 * Turns a message received by name into the event call, and reports other names as unhandled.
 */
#include "minigames/ShootLaserOnEyeSquidDoll.h"

namespace Glimmora {

bool ShootLaserOnEyeSquidDoll::ReceiveMessage(std::string_view method, const Engine::MessageArgs&) {
    if (method != "OnEventTrigger") return false;
    OnEventTrigger();
    return true;
}

}  // namespace Glimmora
