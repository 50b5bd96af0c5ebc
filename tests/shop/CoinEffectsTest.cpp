// The small money components: coin bursts, flying coins, balance displays and the bonus ending's counter.
#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "core/MoveInArc.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "shop/BalanceUpdateListener.h"
#include "shop/FlyingCoin.h"
#include "shop/JumpingCoin.h"
#include "shop/MoneyEffect.h"
#include "shop/MoneyFly.h"
#include "shop/ShopManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Glimmora;

// Tests build their scene through Build, which must run before any of the pointers below is used.
// The coins a test makes are counted as children of the money point, so the count falls again when
// they are destroyed.
class CoinEffectsTest : public Testing::EngineTest {
protected:
    /// A scene with the economy at `balance`, a coin template and the icon the coins fly to.
    void Build(int32_t balance, const std::function<void()>& extra = {}) {
        coinTemplate = Engine::GameObject::CreatePrefab("Coin");
        coinTemplate->AddComponent<FlyingCoin>();
        LoadScene("Level", [&] {
            shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
            point = Engine::GameObject::Create("MoneyPoint")->GetTransform();
            icon = Engine::GameObject::Create("CoinIcon")->GetTransform();
            icon->SetPosition({10.0f, 5.0f, 0.0f});
            // The extra objects are made inside the scene's builder, so they belong to the scene
            // and go through its start-up with the shop.
            if (extra) extra();
        });
        // UpdateMoney takes the new balance itself, not a difference: 950 followed by 1000 gives
        // 1000.
        shop->UpdateMoney(balance);
    }
    int Coins() const { return point->ChildCount(); }

    Engine::GameObject* coinTemplate = nullptr;
    ShopManager* shop = nullptr;
    Engine::Transform* point = nullptr;
    Engine::Transform* icon = nullptr;
};

TEST_F(CoinEffectsTest, ABurstMakesOnlyTheCoinsItHoldsHoweverOftenItIsMade) {
    MoneyEffect* burst = nullptr;
    Build(0, [&] { burst = Engine::GameObject::Create("Burst")->AddComponent<MoneyEffect>(); });
    burst->numOfCoin = 3;
    burst->flyingCashPrefab = coinTemplate;
    burst->Make(point, icon);
    burst->Make(point);  // a second burst right away, to the stored icon: only the coins left
    // Twelve frames are enough for all the coins to be made but too few for one to arrive, so the
    // child count is the number made: 3, not 6, since both calls draw on the same numOfCoin.
    Frames(12);
    EXPECT_EQ(Coins(), 3) << "three coins in all";
    EXPECT_EQ(burst->numOfCoin, 0);
    // Long enough for the flights to end; a coin made late by the second call would still show up
    // here.
    Frames(60);
    EXPECT_EQ(Coins(), 0) << "they arrived, and no further coin was made";
}

TEST_F(CoinEffectsTest, ACoinFliesToItsTargetAndGoesOnArrival) {
    Build(0);
    FlyingCoin* coin = MoneyEffect::SpawnCoin(coinTemplate, point, icon)->GetComponent<FlyingCoin>();
    // The coin destroys itself on arrival, so the raw pointer must not be used after the flight;
    // the Ref reads as null instead.
    const Engine::Ref<FlyingCoin> ref(coin);
    Frames(1);
    // The icon is at x = 10, so a positive x after one frame shows that the coin has set off
    // towards it.
    EXPECT_GT(coin->GetTransform()->Position().x, 0.0f);
    Frames(120);
    EXPECT_EQ(ref.Get(), nullptr);

    FlyingCoin* still = MoneyEffect::SpawnCoin(coinTemplate, point, nullptr)->GetComponent<FlyingCoin>();
    Frames(30);
    EXPECT_EQ(still->GetTransform()->Position(), point->Position()) << "without a target it stays";
}

TEST_F(CoinEffectsTest, ABalanceDisplayFollowsTheBalanceUntilItIsGone) {
    BalanceUpdateListener* display = nullptr;
    Engine::UI::Text* text = nullptr;
    Build(950, [&] {
        Engine::GameObject* object = Engine::GameObject::Create("Balance");
        display = object->AddComponent<BalanceUpdateListener>();
        text = object->AddComponent<Engine::UI::Text>();
        display->balanceText = text;
    });
    Frames(1);
    EXPECT_EQ(text->GetText(), "950");
    shop->UpdateMoney(1000);
    // The text changes within the UpdateMoney call, with no frame in between. From 1000 on it is
    // shortened, so 1000 reads "1.0K" while 950 stays as it is.
    EXPECT_EQ(text->GetText(), "1.0K");
    Engine::Destroy(display->GetGameObject());
    // The destruction is completed by the frame, so the next balance change happens with the
    // display gone.
    Frames(1);
    shop->UpdateMoney(12345);  // no display left to tell
    EXPECT_EQ(shop->Balance(), 12345);
}

TEST_F(CoinEffectsTest, TheBonusCounterCountsItsRewardOrSkipsToIt) {
    auto level = std::make_unique<LevelTemplate>();
    level->bonusLevel = true;
    level->bonusRewardAmt = 120;
    MoneyFly* counter = nullptr;
    Engine::UI::Text* text = nullptr;
    Build(900, [&] {
        Engine::GameObject::Create("Data")->AddComponent<DataContainer>()->_levelData = level.get();
        Engine::GameObject* object = Engine::GameObject::Create("Counter");
        counter = object->AddComponent<MoneyFly>();
        text = object->AddComponent<Engine::UI::Text>();
        counter->balanceText = text;
        counter->flyingCashPrefab = coinTemplate;
        counter->moneyPoint = point;
        counter->coinImage = icon;
    });
    Frames(1);
    // The test has not set numOfCoin, so the 2 comes from the counter itself.
    EXPECT_EQ(counter->numOfCoin, 2);
    int done = 0;
    counter->MoneyFlyDone.Add([&] { ++done; });
    counter->CollectMoney(false);
    Frames(30);
    // 900 and the reward of 120 make 1020, which is shown as "1.0K".
    EXPECT_EQ(text->GetText(), "1.0K");
    EXPECT_EQ(done, 1);

    // Gives the second collection its coins again before it starts.
    counter->numOfCoin = 2;
    counter->CollectMoney(false);
    // Passing true while a count is running ends it at once: done goes from 1 to 2 without a frame
    // having passed.
    counter->CollectMoney(true);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(text->GetText(), "1.0K");  // the balance and the reward at once
    // Time enough for the interrupted count to finish, had it not been stopped, and to raise the
    // event a third time.
    Frames(60);
    EXPECT_EQ(done, 2) << "the stopped count raises nothing more";
}

TEST_F(CoinEffectsTest, CoinsJumpToTheAreaUntilTheJumpingStops) {
    JumpingCoin* jumping = nullptr;
    Build(0, [&] {
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        jumping = Engine::GameObject::Create("Jumping")->AddComponent<JumpingCoin>();
        jumping->player = Engine::GameObject::Create("Player")->GetTransform();
        jumping->coin1 = Engine::GameObject::Create("Coin1")->AddComponent<MoveInArc>();
        jumping->coin2 = Engine::GameObject::Create("Coin2")->AddComponent<MoveInArc>();
    });
    Frames(1);
    jumping->StartJumping(icon);
    EXPECT_TRUE(jumping->coin1->GetGameObject()->ActiveSelf());
    // The second coin starts after an interval rather than at once, and seven frames are enough to
    // cover it.
    Frames(7);
    EXPECT_TRUE(jumping->coin2->GetGameObject()->ActiveSelf()) << "the second coin follows after the interval";
    jumping->StopJumping();
    // A jump already under way may finish after the stop; by now both coins must be hidden and no
    // new jump begun.
    Frames(60);
    EXPECT_FALSE(jumping->coin1->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(jumping->coin2->GetGameObject()->ActiveSelf()) << "no coin jumps once stopped";
}

}  // namespace
