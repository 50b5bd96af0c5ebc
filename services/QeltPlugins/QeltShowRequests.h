#pragma once
// The per-run state of an SDK family that shows something full screen (interstitials, rewarded videos, the promotion
// stand): its pending request and its readiness event, with the show request and the loaded message they share.
// `Family` only keeps the families' states apart.
#include "engine/Event.h"
#include "engine/Runtime.h"
#include "services/QeltPlugins/QeltMessages.h"
#include "services/QeltPlugins/QeltNativeService.h"
#include "services/QeltPlugins/QeltPendingAction.h"

#include <functional>
#include <string>
#include <string_view>

namespace Harvane::QeltPlugins {

template <class Family, class... Args>
class QeltShowRequests : public Engine::EngineService {
public:
    explicit QeltShowRequests(Engine::Runtime&) {}

    /// The state of the current run.
    static QeltShowRequests& Current() { return Engine::Runtime::Current().Service<QeltShowRequests>(); }

    /// Makes `action` the pending request and asks `method` of the service `getter` to show at `location`; when
    /// nothing is shown the action gets `refusedAnswer` at once. Answers whether something is shown.
    bool Show(std::string_view family, std::string_view getter, std::string_view method, std::string_view location,
              std::function<void(Args...)> action, Args... refusedAnswer) {
        return pending.Request(
            std::move(action),
            [&] {
                auto service = QeltNativeService::Get(family, getter);
                return service && service->CallBool(method, {std::string(location)});
            },
            refusedAnswer...);
    }

    /// Raises `ready` with the loaded flag of the native message `messageName`.
    void OnLoaded(std::string_view messageName, std::string_view message) {
        ready.Invoke(ReadLoadedMessage(messageName, message).loaded);
    }

    QeltPendingAction<Args...> pending;
    Engine::Event<bool> ready;
};

}  // namespace Harvane::QeltPlugins
