/*
 * Shows the room on Init; on exit it hides the room first, then runs the callback given to Init.
 */
#include "shop/DailyRewardView.h"

#include "engine/GameObject.h"

#include <utility>

namespace Glimmora {

void DailyRewardView::Init(std::function<void()> callBack) {
    _callback = std::move(callBack);
    GetGameObject()->SetActive(true);
}

void DailyRewardView::ClickExit() {
    GetGameObject()->SetActive(false);
    // The member is emptied before the call, so a second click runs nothing and the callback may
    // itself call Init.
    auto done = std::exchange(_callback, nullptr);
    if (done) done();
}

}  // namespace Glimmora
