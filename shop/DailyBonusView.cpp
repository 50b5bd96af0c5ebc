#include "shop/DailyBonusView.h"

#include "engine/GameObject.h"

namespace Glimmora {

void DailyBonusView::Init() {
    GetGameObject()->SetActive(true);
    _dailyBonusViewState = true;
}

void DailyBonusView::Exit() {
    GetGameObject()->SetActive(false);
    _dailyBonusViewState = false;
}

}  // namespace Glimmora
