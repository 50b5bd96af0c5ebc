/*
 * Launches a timed series of coins with the cash sound; the component's fields carry the point,
 * icon and remaining count into the coroutine.
 */
#include "shop/MoneyEffect.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "services/AudioManager.h"
#include "shop/FlyingCoin.h"

namespace Glimmora {

namespace {

constexpr float kCoinInterval = 0.075f;

}  // namespace

Engine::GameObject* MoneyEffect::SpawnCoin(Engine::GameObject* coinTemplate, Engine::Transform* point,
                                           Engine::Transform* icon) {
    if (!coinTemplate) return nullptr;
    Engine::GameObject* coin = Engine::Instantiate(coinTemplate, point);
    if (!coin) return nullptr;
    // Activated explicitly, so an inactive template still gives an active coin.
    coin->SetActive(true);
    if (FlyingCoin* flying = coin->GetComponent<FlyingCoin>()) flying->SetTarget(icon);
    return coin;
}

void MoneyEffect::Make(Engine::Transform* point) { Make(point, coinImage.Get()); }

void MoneyEffect::Make(Engine::Transform* point, Engine::Transform* icon) {
    // Burst reads these fields again for each coin, so a later Make also redirects the coins still
    // due from an earlier burst.
    moneyPoint = point;
    coinImage = icon;
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayCashButtonAudio();
    StartCoroutine(Burst());
}

Engine::Routine MoneyEffect::Burst() {
    // Counted on the shared number, so two bursts under way together still make only the coins it holds.
    while (numOfCoin > 0) {
        SpawnCoin(flyingCashPrefab.Get(), moneyPoint.Get(), coinImage.Get());
        // Lowered even when no coin could be made, so the loop ends without a template too. Eight
        // coins take 8 x 0.075 = 0.6 s.
        --numOfCoin;
        co_await Engine::WaitSeconds(kCoinInterval);
    }
}

}  // namespace Glimmora
