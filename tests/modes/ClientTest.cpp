/*
 * Runs a client of the line through a whole built scene and checks her order, arrival, animations
 * and sounds. Each test fills the level template first, then builds the scene, then creates the
 * line, because the clients take their orders and level kind from the template. Time passes
 * through Seconds and Frames, and much of the outcome is read back from animator parameters. A
 * trigger reads as true through GetBool until a transition takes it or the test resets it, so
 * tests clear a trigger before they look for a new one.
 */
#include "modes/Client.h"

#include "core/GameManager.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "modes/ClientManager.h"
#include "modes/MoveClient.h"
#include "services/AudioManager.h"
#include "shop/DailyBonusView.h"
#include "tests/modes/ClientSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using Glimmora::Client;
using Glimmora::Testing::ClientSceneTest;
using OrderType = Glimmora::DataEnums::ClientOrderType;

namespace {

class ClientTest : public ClientSceneTest {
protected:
    // The flag is static and outlives a scene or runtime, so it is cleared on both sides of a
    // test. Left on, it would hold back the arrival sounds of whatever runs next.
    void SetUp() override { Glimmora::DailyBonusView::_dailyBonusViewState = false; }
    void TearDown() override { Glimmora::DailyBonusView::_dailyBonusViewState = false; }

    static Engine::Animator& Anim(Client& client) { return *client.anim.Get(); }
};

// Orders go to positions by index, while the character number picks the client. Characters 1, 0, 1
// make positions 0 and 2 the same Client, so the third order (Outfit) must not replace the first
// (Hair).
TEST_F(ClientTest, AClientListedTwiceTakesTheOrderOfHerFirstPosition) {
    AddOrder(1, OrderType::Hair);
    AddOrder(0, OrderType::Shoes, true);
    AddOrder(1, OrderType::Outfit);
    // Level index 2, two characters and three places: one place more than there are characters, so
    // the repeated character still has a position of her own.
    BuildMain(2, 2, 3);
    CreateLine();
    Client* first = ClientAt(0);
    Client* other = ClientAt(1);
    ASSERT_EQ(ClientAt(2), first);  // the same character twice
    EXPECT_EQ(first->orderType, OrderType::Hair);
    // The goal is compared by pointer with the template's sprite. AddOrder makes fresh pictures
    // for each order, so a match proves which order was taken.
    EXPECT_EQ(first->clientGoal.Get(), level->clientOrders[0].orderItemSprite.Get());
    EXPECT_EQ(first->displaySprite.Get(), level->clientOrders[0].displaySprite.Get());
    EXPECT_FALSE(first->isFantasy);
    EXPECT_EQ(other->orderType, OrderType::Shoes);
    EXPECT_TRUE(other->isFantasy);
    EXPECT_EQ(other->clientOrder.orderType, OrderType::Shoes);
}

TEST_F(ClientTest, ShownClientsMarkTheLevelKindOnTheirController) {
    struct Case {
        const char* name;
        bool bonus, revenge, challenge;
        // The one flag expected to be set, or null when all three must stay false.
        const char* flag;
    };
    const Case cases[] = {
        {"bonus", true, false, false, "Bonus"},
        {"bonus wins over revenge", true, true, false, "Bonus"},
        {"revenge", false, true, false, "Revenge"},
        {"challenge", false, false, true, "Challenge"},
        {"plain", false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restart replaces the template, so it has to come before the level kind is written. It
        // also drops the order added by the previous case.
        Restart();
        level->bonusLevel = c.bonus;
        level->isRevengeLevel = c.revenge;
        level->isChallengeLevel = c.challenge;
        AddOrder(0, OrderType::Hair);
        BuildMain(2, 1, 1);
        CreateLine();
        Engine::Animator& anim = Anim(*ClientAt(0));
        // All three flags are checked in each case, so a second flag set by mistake fails too.
        // With bonus and revenge both on, only Bonus may be true. The null test comes first
        // because a std::string must not be built from null.
        for (const char* flag : {"Bonus", "Revenge", "Challenge"})
            EXPECT_EQ(anim.GetBool(flag), c.flag && std::string(c.flag) == flag) << flag;
    }
}

TEST_F(ClientTest, TheFrontClientAnnouncesHerArrivalOnceAndTheOthersIdle) {
    AddOrder(0, OrderType::Jewelry, true);
    AddOrder(1, OrderType::Hair);
    BuildMain(2, 2, 2);
    bool fantasyToggled = false;
    // Both listeners are added before the line exists, so an announcement made during its creation
    // would be counted as well.
    game->ToggleFantasyMode.Add([&](bool isOn) { fantasyToggled = isOn; });
    int arrivals = 0;
    clients->AllowNextClient.Add([&] { ++arrivals; });
    CreateLine();
    Client* front = ClientAt(0);
    Client* behind = ClientAt(1);
    EXPECT_FALSE(front->reachedPos);

    // Two seconds let both clients arrive. The count stays at one because only the client at the
    // front announces herself; the one behind just goes idle.
    Seconds(2.0);
    EXPECT_TRUE(front->reachedPos);
    EXPECT_TRUE(behind->reachedPos);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(fantasyToggled);  // she is a VIP client
    // The service now holds the order of the front client, which is order 0 of the template, and
    // not that of the client behind her.
    EXPECT_EQ(clients->clientOrderType, OrderType::Jewelry);
    EXPECT_EQ(clients->clientGoal.Get(), level->clientOrders[0].orderItemSprite.Get());
    EXPECT_TRUE(Anim(*front).GetBool("ShowDoll"));
    EXPECT_FALSE(Anim(*behind).GetBool("ShowDoll"));
    EXPECT_TRUE(Anim(*behind).GetBool("Idle"));

    // She goes on standing at the front for two more seconds, which must not count as another
    // arrival.
    Seconds(2.0);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ClientTest, AHesitatingPlayerSeesTheFrontClientWaveEveryFewSeconds) {
    AddOrder(0, OrderType::Hair);
    BuildMain(2, 1, 1);
    CreateLine();
    Client* front = ClientAt(0);
    // A short idle time keeps the test brief. It is set before she arrives, so the first wait
    // already uses it.
    front->idleTimeForWave = 2.0f;
    Seconds(0.5);  // she starts at the front and has arrived at once
    ASSERT_TRUE(front->reachedPos);
    // Cleared so that a true value further down can come only from a wave made after this point.
    Anim(*front).ResetTrigger("Wave");

    // The clock stands at about 1.8 seconds here, still under the idle time of 2.0. The next step
    // takes it to 2.2, past the limit, and she waves and pauses.
    Seconds(1.3);
    EXPECT_FALSE(front->pause);
    Seconds(0.4);
    EXPECT_TRUE(front->pause);
    EXPECT_TRUE(Anim(*front).GetBool("Wave"));
    Anim(*front).ResetTrigger("Wave");
    Seconds(3.0);  // the wave's rest is over; the idle time runs again
    EXPECT_FALSE(front->pause);
    EXPECT_FALSE(Anim(*front).GetBool("Wave"));
    // The second wave falls somewhere between 5.2 and 7.2 seconds. This shows that the wait starts
    // anew after each rest instead of ending with the first wave.
    Seconds(2.0);
    EXPECT_TRUE(Anim(*front).GetBool("Wave"));
}

TEST_F(ClientTest, WalkingDoesNotRestartTheWalkInTransition) {
    AddOrder(0, OrderType::Hair);
    BuildMain(2, 1, 1);
    CreateLine();
    Client* client = ClientAt(0);
    Engine::Animator& anim = Anim(*client);
    Frames(2);  // the walk-in transition starts and takes the trigger
    ASSERT_TRUE(anim.IsInTransition("Intro-WalkForward", 0));
    ASSERT_FALSE(anim.GetBool("Walk"));
    // During the transition the call leaves the trigger alone, since a pending Walk would start
    // the same walk again afterwards. She still counts as on her way: neither her arrival nor her
    // tween is marked as finished.
    client->ClientWalk();
    EXPECT_FALSE(anim.GetBool("Walk"));
    EXPECT_FALSE(client->reachedPos);
    EXPECT_FALSE(client->tweenScript->finishedTweening);

    // After a second the transition is over, and the same call now does set the trigger.
    Seconds(1.0);
    ASSERT_FALSE(anim.IsInTransition("Intro-WalkForward", 0));
    client->ClientWalk();
    EXPECT_TRUE(anim.GetBool("Walk"));
}

TEST_F(ClientTest, EachOperationFiresItsTrigger) {
    AddOrder(0, OrderType::Hair);
    BuildMain(2, 1, 1);
    CreateLine();
    // Lets the walk-in finish first. From here on no frame runs, so no transition can take a
    // trigger between an operation and its check.
    Seconds(1.0);
    Client* client = ClientAt(0);
    Engine::Animator& anim = Anim(*client);
    // Pairs a trigger with the call that must set it. ChallengeOutro appears twice because its
    // argument chooses between Win and Lose.
    struct Case {
        const char* trigger;
        std::function<void(Client&)> operation;
    };
    const Case cases[] = {
        {"Wave", [](Client& c) { c.Wave(); }},
        {"Rejected", [](Client& c) { c.ClientRejected(); }},
        {"Sad", [](Client& c) { c.ClientSad(); }},
        {"Happy", [](Client& c) { c.ClientHappy(); }},
        {"Idle", [](Client& c) { c.BackToIdle(); }},
        {"MaliciousLaugh", [](Client& c) { c.MaliciousLaugh(); }},
        {"Crying", [](Client& c) { c.Cry(); }},
        {"isInClientWindow", [](Client& c) { c.SetInClientWindow(); }},
        {"laughReaction", [](Client& c) { c.LaughReaction(); }},
        {"isMC", [](Client& c) { c.SetToNarrativeMC(); }},
        {"isSideCharacter", [](Client& c) { c.SetToNarrativeSideCharacter(); }},
        {"Auction", [](Client& c) { c.SetToAuctionIdle(); }},
        {"OfferDeclined", [](Client& c) { c.LeaveAuction(); }},
        {"OfferAccepted", [](Client& c) { c.SuccessfulAuction(); }},
        {"Laughing", [](Client& c) { c.Laughing(); }},
        {"Win", [](Client& c) { c.ChallengeOutro(true); }},
        {"Lose", [](Client& c) { c.ChallengeOutro(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        // The reset before the call rules out a leftover value, and the one after it leaves
        // nothing pending for the checks below, some of which read the same triggers.
        anim.ResetTrigger(c.trigger);
        c.operation(*client);
        EXPECT_TRUE(anim.GetBool(c.trigger));
        anim.ResetTrigger(c.trigger);
    }

    // The step number goes into curseIndex along with the trigger. Both curse calls share that
    // integer, so the second one overwrites 2 with 3.
    client->Cursed(2);
    EXPECT_EQ(anim.GetInteger("curseIndex"), 2);
    EXPECT_TRUE(anim.GetBool("Cursed"));
    client->CursedLastStep(3);
    EXPECT_EQ(anim.GetInteger("curseIndex"), 3);
    EXPECT_TRUE(anim.GetBool("CursedLastStep"));

    // Win is also set by ChallengeOutro(true), so it is cleared to tie the value below to
    // SetInChallengeMode.
    anim.ResetTrigger("Win");
    client->SetInChallengeMode(true);
    EXPECT_TRUE(anim.GetBool("Challenge"));
    EXPECT_TRUE(anim.GetBool("isInClientWindow"));
    EXPECT_TRUE(anim.GetBool("Win"));

    // The index is stored even when it is -1, but the dialogue trigger is set only for a real
    // answer such as 1.
    client->SetChoiceIndex(-1);
    EXPECT_EQ(anim.GetInteger("choiceIndex"), -1);
    EXPECT_FALSE(anim.GetBool("doChoiceDialogue"));  // no answer chosen
    client->SetChoiceIndex(1);
    EXPECT_TRUE(anim.GetBool("doChoiceDialogue"));

    client->DoHandGesture(Glimmora::DataEnums::HandAnimations::RHTalk);
    EXPECT_EQ(anim.GetInteger("handAnimationIndex"), 6);
    EXPECT_TRUE(anim.GetBool("doHandGesture"));
    // The talk gesture may be either 0 or 1, so the test checks the range and not one value.
    EXPECT_GE(anim.GetInteger("talkGestureIndex"), 0);
    EXPECT_LE(anim.GetInteger("talkGestureIndex"), 1);
}

TEST_F(ClientTest, LaughingHidesTheSmokeAndDeletingTheDollKeepsTheHolder) {
    AddOrder(0, OrderType::Hair);
    BuildMain(2, 1, 1);
    CreateLine();
    Client* client = ClientAt(0);
    Engine::GameObject* smoke = Engine::GameObject::Create("Smoke", client->GetGameObject());
    client->smokeParticles = smoke;
    client->Laughing();
    EXPECT_FALSE(smoke->ActiveSelf());

    Engine::Transform* slot = client->dollHolder->GetChild(0);
    // Held through a Ref because it reads as null once the object is destroyed, where a raw
    // pointer would dangle. The frame after DeleteDoll gives the destruction time to take effect.
    const Engine::Ref<Engine::GameObject> doll = Engine::GameObject::Create("Doll", slot->GetGameObject());
    client->DeleteDoll();
    Frames(1);
    EXPECT_EQ(doll.Get(), nullptr);
    // Only what hangs under the slot is deleted. The slot itself must survive as child 0 of the
    // holder, ready for another doll.
    EXPECT_EQ(client->dollHolder->GetChild(0), slot);
    EXPECT_FALSE(client->isMainClient);
}

TEST_F(ClientTest, AnAuctionBidderTurnsTowardsTheBidInTheHorizontalPlane) {
    AddOrder(0, OrderType::Hair);
    BuildMain(2, 1, 1);
    CreateLine();
    Client* client = ClientAt(0);
    client->isAuctionClient = true;  // the line no longer walks her
    // Without a target the walking tween no longer moves or turns her, so the direction measured
    // below comes from the bidding alone.
    client->tweenScript->target.Reset();
    const Engine::Vector3 from = client->GetTransform()->Position();
    // The bid lies 3 to the side and 5 up. With the height dropped the offset is (3, 0, 0), which
    // normalizes to (1, 0, 0), the forward vector expected below.
    client->DoAuctionBidding(from + Engine::Vector3(3.0f, 5.0f, 0.0f), 0.5f);
    const int compliment = client->anim->GetInteger("complimentIndex");
    EXPECT_GE(compliment, 0);
    EXPECT_LE(compliment, 2);
    // Slightly longer than the turn of 0.5 seconds, so the final direction is measured and not one
    // on the way.
    Seconds(0.6);
    const Engine::Vector3 forward = client->GetTransform()->Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-3f);

    // A bid from where she stands gives no direction: she keeps hers.
    client->DoAuctionBidding(client->GetTransform()->Position(), 0.5f);
    // The offset is zero and cannot be normalized. Her forward x must still be 1 after the full
    // turning time.
    Seconds(0.6);
    EXPECT_NEAR(client->GetTransform()->Forward().x, 1.0f, 1e-3f);
}

TEST_F(ClientTest, ANarrativeClientPlaysHerRoleAndStandsStill) {
    AddOrder(0, OrderType::Hair);
    BuildMain(2, 1, 1);
    CreateLine();
    Client* client = ClientAt(0);
    // The role takes effect when the object is enabled, so she is switched off, marked and
    // switched on again. Setting the flag on an active client would not start the roleplay by
    // itself.
    client->GetGameObject()->SetActive(false);
    client->isNarrativeClient = true;
    client->GetGameObject()->SetActive(true);
    EXPECT_TRUE(Anim(*client).GetBool("DoRoleplay"));
    EXPECT_FALSE(client->tweenScript->Enabled());
}

TEST_F(ClientTest, ArrivalSoundsWaitForTheDailyBonusAndSkipTheFirstLevel) {
    struct Case {
        const char* name;
        int levelIndex;
        bool revenge;
        bool isMale;
        const char* clip;  // prefix of the clip started, or null
    };
    const Case cases[] = {
        {"first level: silent", 0, false, false, nullptr},
        {"a new female client", 2, false, false, "ChangeFemaleClient "},
        {"a new male client", 2, false, true, "ChangeMaleClient "},
        {"revenge story intro", 2, true, false, "Revenge My Boyfriend Intro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        level->isRevengeLevel = c.revenge;
        // Set in every case, but it counts only where the level is a revenge level; the new client
        // cases show that it is otherwise ignored.
        level->revengeType = Glimmora::RevengeGameplay::RevengeTypes::GirlToExBF;
        AddOrder(0, OrderType::Hair);
        BuildMain(c.levelIndex, 1, 1, [] { Glimmora::AudioManager::Create(); });
        // One frame lets the scene start up. Clearing the list afterwards leaves only sounds
        // started from the creation of the line onwards.
        Frames(1);
        device->started.clear();
        // Has to be set before the line is created, or the arrival sound could start before the
        // bonus counts as open.
        Glimmora::DailyBonusView::_dailyBonusViewState = true;
        CreateLine();
        ClientAt(0)->isMale = c.isMale;
        // Three seconds are more than she needs to arrive, so the silence comes from the open
        // bonus and not from a walk still going on.
        Seconds(3.0);
        EXPECT_TRUE(device->started.empty());  // held back while the daily bonus is open
        Glimmora::DailyBonusView::_dailyBonusViewState = false;
        // A tenth of a second is enough: the sound was waiting for the flag and needs no second
        // arrival. On the first level nothing may start even now.
        Seconds(0.1);
        if (c.clip)
            EXPECT_TRUE(Started(c.clip)) << (device->started.empty() ? "nothing" : device->started.front());
        else
            EXPECT_TRUE(device->started.empty());
    }
}

}  // namespace
