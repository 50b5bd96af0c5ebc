/*
 * Runs a callback later through a coroutine started on the given component.
 */
#include "core/ComponentExtensions.h"

#include "engine/Component.h"

#include <utility>

namespace Glimmora {

void ComponentExtensions::CallWithDelay(Engine::Component* mono, std::function<void()> method, float delay) {
    if (!mono) return;
    mono->StartCoroutine(DelayedCall(std::move(method), delay));
}

// The callback is taken by value because the coroutine outlives CallWithDelay's own arguments.
Engine::Routine ComponentExtensions::DelayedCall(std::function<void()> method, float delay) {
    co_await Engine::WaitSeconds(delay);
    if (method) method();
}

}  // namespace Glimmora
