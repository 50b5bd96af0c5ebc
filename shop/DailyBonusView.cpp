#include "shop/DailyBonusView.h"

#include "core/Intro.h"
#include "engine/GameObject.h"

namespace Glimmora {

void DailyBonusView::Init() { Show(); }

void DailyBonusView::Show() {
    GetGameObject()->SetActive(true);
    _dailyBonusViewState = true;
}

void DailyBonusView::Exit() {
    GetGameObject()->SetActive(false);
    _dailyBonusViewState = false;
    if (Intro* intro = Engine::FindObjectOfType<Intro>(true)) intro->ToggleDailyBonusNotification(CanOpen());
}

}  // namespace Glimmora
