#include "shop/BalanceUpdateListener.h"

#include "engine/UIText.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

namespace Glimmora {

std::string ShortBalanceText(int64_t value) {
    if (value < 1000) return fmt::format("{}", value);
    return fmt::format("{}.{}K", value / 1000, value % 1000 / 100);
}

void BalanceUpdateListener::Start() {
    if (ShopManager* shop = ShopManager::instance.Get())
        shop->BalanceUpdate.Add(this, &BalanceUpdateListener::UpdateBalanceUI);
    UpdateBalanceUI();
}

void BalanceUpdateListener::OnDestroy() {
    if (ShopManager* shop = ShopManager::instance.Get())
        shop->BalanceUpdate.Remove(this, &BalanceUpdateListener::UpdateBalanceUI);
}

void BalanceUpdateListener::UpdateBalanceUI() {
    const ShopManager* shop = ShopManager::instance.Get();
    if (!shop) return;
    const int32_t balance = shop->Balance();
    tempBalance1 = balance / 1000;
    tempBalance2 = balance % 1000 / 100;
    if (Engine::UI::Text* text = balanceText.Get()) text->SetText(ShortBalanceText(balance));
}

}  // namespace Glimmora
