#include "services/QeltPlugins/QeltPromotion.h"

#include "engine/Runtime.h"
#include "services/QeltPlugins/QeltMessages.h"
#include "services/QeltPlugins/QeltNativeService.h"
#include "services/QeltPlugins/QeltPendingAction.h"

#include <string>

namespace Harvane::QeltPlugins {

namespace {

constexpr const char* kFamily = "QeltPromotion";
constexpr const char* kGetter = "getPromotion";

struct PromotionState : Engine::EngineService {
    explicit PromotionState(Engine::Runtime&) {}
    QeltPendingAction<> pending;
    Engine::Event<bool> ready;
};

PromotionState& State() { return Engine::Runtime::Current().Service<PromotionState>(); }

}  // namespace

bool QeltPromotion::ShowStand(std::string_view location, std::function<void()> onContinue) {
    return State().pending.Request(std::move(onContinue), [&] {
        auto service = QeltNativeService::Get(kFamily, kGetter);
        return service && service->CallBool("showStand", {std::string(location)});
    });
}

bool QeltPromotion::IsReady() {
    auto service = QeltNativeService::Get(kFamily, kGetter);
    return service && service->CallBool("isStandReady");
}

Engine::Event<bool>& QeltPromotion::ReadyEvent() { return State().ready; }

void QeltPromotion::OnPromotionLoaded(std::string_view message) {
    LoadedMessage loaded = ReadLoadedMessage("OnPromotionLoaded", message);
    State().ready.Invoke(loaded.loaded);
}

// Cleared as it runs: a second closed message finds nothing to continue.
void QeltPromotion::OnPromotionClosed(std::string_view) { State().pending.Answer(); }

}  // namespace Harvane::QeltPlugins
