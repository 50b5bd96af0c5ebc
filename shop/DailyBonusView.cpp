#include "shop/DailyBonusView.h"

#include "engine/GameObject.h"

namespace Glimmora {

void DailyBonusView::Init() { Show(); }

void DailyBonusView::Show() {
    GetGameObject()->SetActive(true);
    _dailyBonusViewState = true;
}

}  // namespace Glimmora
