#pragma once
// Calling an action after a delay, as a sequence owned by a component.
#include "engine/Routine.h"

#include <functional>

namespace Engine {
class Component;
}

namespace Glimmora {

class ComponentExtensions {
public:
    /// Waits `delay` seconds on `mono`, then invokes `method`; nothing runs once `mono`'s object is deactivated or
    /// destroyed.
    static void CallWithDelay(Engine::Component* mono, std::function<void()> method, float delay);

private:
    static Engine::Routine DelayedCall(std::function<void()> method, float delay);
};

}  // namespace Glimmora
