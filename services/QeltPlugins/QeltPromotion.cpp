/*
 * Connects the more-apps stand to the shared show-request state: showing parks the continue action
 * in `pending`, the closed message takes it out again, and the loaded message only raises the
 * ready event.
 */
#include "services/QeltPlugins/QeltPromotion.h"

#include "services/QeltPlugins/QeltShowRequests.h"

namespace Harvane::QeltPlugins {

namespace {

constexpr const char* kFamily = "QeltPromotion";
constexpr const char* kGetter = "getPromotion";

using State = QeltShowRequests<QeltPromotion>;

}  // namespace

bool QeltPromotion::ShowStand(std::string_view location, std::function<void()> onContinue) {
    return State::Current().Show(kFamily, kGetter, "showStand", location, std::move(onContinue));
}

// Asks the native service afresh on each call instead of remembering the last loaded message; with
// no service the answer is false.
bool QeltPromotion::IsReady() {
    auto service = QeltNativeService::Get(kFamily, kGetter);
    return service && service->CallBool("isStandReady");
}

Engine::Event<bool>& QeltPromotion::ReadyEvent() { return State::Current().ready; }

void QeltPromotion::OnPromotionLoaded(std::string_view message) {
    State::Current().OnLoaded("OnPromotionLoaded", message);
}

// Cleared as it runs: a second closed message finds nothing to continue.
void QeltPromotion::OnPromotionClosed(std::string_view) { State::Current().pending.Answer(); }

}  // namespace Harvane::QeltPlugins
