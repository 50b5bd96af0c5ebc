/*
 * Checks the line of waiting clients: who is shown and when, who stands at the front, how a client
 * saved from the previous level reacts and leaves, and how dolls are copied to the clients. Each
 * test adds orders to the level template, builds the scene with BuildMain, creates the line with
 * CreateLine and then steps game time to fixed moments. The orders must be added before the line
 * is created, because the line is built from them. The tests on a saved client share
 * ReturnWithSavedClient, which plays through two scenes, and they follow her lifetime through the
 * `saved` reference.
 */
#include "modes/MoveClient.h"

#include "core/GameManager.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "services/AdManager.h"
#include "services/AudioManager.h"
#include "tests/modes/ClientSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using Glimmora::Client;
using Glimmora::MoveClient;
using Glimmora::Testing::ClientSceneTest;
using LevelType = Glimmora::ClientManager::LevelType;
using OrderType = Glimmora::DataEnums::ClientOrderType;
using Entree = Glimmora::DataEnums::EntreeTypes;

namespace {

constexpr const char* kSkipInterstitial = "ShowInterstitialAd -> location = SkipRegularClient";

// Adds two position-based shorthands and the two-scene set-up to the shared client scene.
// Positions count within the line's client list, not within the places on the floor.
class MoveClientTest : public ClientSceneTest {
protected:
    bool Shown(int position) const { return ClientAt(position)->GetGameObject()->ActiveSelf(); }
    float X(int position) const { return ClientAt(position)->GetTransform()->Position().x; }

    /// A finished level whose front client was saved for `savedFor`, then the next level's scene with the line.
    void ReturnWithSavedClient(LevelType savedFor, bool achieved, int nextClients, int nextPlaces) {
        // The first level has one client and one place, so the client who gets saved is certain to
        // be the front one. She orders Hair while the next level's clients order Shoes.
        AddOrder(0, OrderType::Hair);
        BuildMain(2, 1, 1, [] { Glimmora::AudioManager::Create(); });
        CreateLine();
        Seconds(1.0);
        // The saved client and the goal result are both set before the second CreateLine, since
        // the line picks her reaction from them as it is created.
        clients->SaveClient(savedFor);
        clients->goalAchieved = achieved;

        // The same template serves both levels. Without clearing both lists the first level's
        // order would stay in front of the new ones.
        level->clientSequence.clear();
        level->clientOrders.clear();
        for (int i = 0; i < nextClients; ++i) AddOrder(i, OrderType::Shoes);
        BuildMain(3, nextClients, nextPlaces, {}, "NextMain");
        Frames(1);
        // Sounds started so far are dropped, so that a reaction sound found later belongs to the
        // line created below.
        device->started.clear();
        saved = clients->prevClient;
        ASSERT_NE(saved.Get(), nullptr);
        CreateLine();
    }

    // Taken from the client service before the line exists. Being a Ref, it turns null once she is
    // destroyed, which is how the tests tell that she has left.
    Engine::Ref<Engine::GameObject> saved;
};

TEST_F(MoveClientTest, TheFirstTwoPlacesShowTheirClientsHalfASecondApart) {
    for (int i = 0; i < 3; ++i) AddOrder(i, OrderType::Hair);
    BuildMain(2, 3, 5);
    MoveClient* line = CreateLine();
    ASSERT_EQ(line->clientList.size(), 3u);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(line->currentClientIndex, 0);
    EXPECT_EQ(line->currentClientObj.Get(), ClientAt(0)->GetGameObject());
    EXPECT_TRUE(ClientAt(0)->isMainClient);

    // The second client is hidden at 0 s and shown by 0.6 s. At 1.1 s a third would be due in the
    // same rhythm, and the check after it proves that she stays hidden although five places are
    // free.
    Seconds(0.6);
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(ClientAt(1)->isMainClient);
    Seconds(0.5);
    EXPECT_FALSE(Shown(2));  // the third stands at her place, hidden
    EXPECT_FLOAT_EQ(X(2), places[2]->Position().x);
    Seconds(2.0);
    EXPECT_NEAR(X(0), places[0]->Position().x, 0.01f);
    EXPECT_NEAR(X(1), places[1]->Position().x, 0.01f);
}

// Three clients share two places, so the index runs 0, 1, 2 and back to 0. The three seconds after
// each NextClient give the line time to move up before the new front client is checked.
TEST_F(MoveClientTest, TheFrontIndexWrapsAfterTheLastClient) {
    for (int i = 0; i < 3; ++i) AddOrder(i, OrderType::Hair);
    BuildMain(2, 3, 2);
    MoveClient* line = CreateLine();
    Seconds(2.0);
    for (int expected : {1, 2, 0}) {
        line->NextClient();
        Seconds(3.0);
        EXPECT_EQ(line->currentClientIndex, expected);
        EXPECT_EQ(line->currentClientObj.Get(), ClientAt(expected)->GetGameObject());
        EXPECT_TRUE(ClientAt(expected)->isMainClient);
        EXPECT_TRUE(Shown(expected));
    }
}

// Of the four cases the interstitial is expected just in the one where the front client and the
// next are both regular and advertisements are on. The third client is always regular and plays no
// part in the choice.
TEST_F(MoveClientTest, SkippingARegularClientShowsAnInterstitialUnlessAVipIsInvolved) {
    struct Case {
        const char* name;
        bool frontVip;
        bool nextVip;
        bool adsDisabled;
        bool interstitial;
    };
    const Case cases[] = {
        {"regular to regular", false, false, false, true},
        {"regular to VIP", false, true, false, false},
        {"skipping a VIP", true, false, false, false},
        {"advertisements off", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddOrder(0, OrderType::Hair, c.frontVip);
        AddOrder(1, OrderType::Hair, c.nextVip);
        AddOrder(2, OrderType::Hair);
        BuildMain(2, 3, 2, [&] {
            Engine::GameObject::Create("Ads")->AddComponent<Glimmora::AdManager>()->disableAds = c.adsDisabled;
        });
        MoveClient* line = CreateLine();
        Seconds(2.0);
        // Capturing starts after the line has settled, so a message can come from NextClient
        // alone. No frame is stepped before the check, so the advertisement has to be requested
        // within that call.
        Engine::LogCapture log;
        line->NextClient();
        EXPECT_EQ(log.ContainsFragment(kSkipInterstitial), c.interstitial);
    }
}

// The kind of level she was saved for and the result together pick the reaction. A challenge has
// animator flags of its own, Win and Lose, but shares the happy and sad sounds. The space at the
// end of some sound names belongs to the name being looked up.
TEST_F(MoveClientTest, TheSavedClientReactsToHerResultAndWalksOut) {
    struct Case {
        const char* name;
        LevelType savedFor;
        bool achieved;
        const char* trigger;
        const char* sound;
    };
    const Case cases[] = {
        {"happy", LevelType::Normal, true, "Happy", "HappyFemaleClient "},
        {"sad", LevelType::Fantasy, false, "Sad", "SadFemaleClient "},
        {"revenge done", LevelType::Revenge, true, "Laughing", "Laughing Female Client"},
        {"challenge won", LevelType::Challenge, true, "Win", "HappyFemaleClient "},
        {"challenge lost", LevelType::Challenge, false, "Lose", "SadFemaleClient "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ReturnWithSavedClient(c.savedFor, c.achieved, 2, 3);
        MoveClient* line = Line();
        Client* savedClient = saved->GetComponent<Client>();
        EXPECT_TRUE(saved->ActiveSelf());
        // An index of -1 means that no client of the new line is at the front yet, because the
        // saved one holds that place.
        EXPECT_EQ(line->currentClientIndex, -1);
        EXPECT_TRUE(clients->waitForPrevClient);
        EXPECT_TRUE(savedClient->anim->GetBool(c.trigger));
        EXPECT_TRUE(Started(c.sound));
        EXPECT_EQ(saved->GetTransform()->Position(), resultPos->Position());

        // Counted from the line's creation, the wait is over by 1.8 s, the saved client is
        // destroyed by 3.0 s and the first new client leads by 4.5 s.
        Seconds(1.8);
        EXPECT_FALSE(clients->waitForPrevClient);
        Seconds(1.2);
        EXPECT_EQ(saved.Get(), nullptr);
        EXPECT_EQ(clients->prevClient.Get(), nullptr);
        Seconds(1.5);
        EXPECT_EQ(line->currentClientIndex, 0);
    }
}

TEST_F(MoveClientTest, ArrivalsWhileTheSavedClientIsShownAreHeldBack) {
    ReturnWithSavedClient(LevelType::Normal, true, 2, 3);
    int raised = 0;
    clients->AllowNextClient.Add([&] { ++raised; });
    Seconds(1.0);
    // A client arriving now would record her order, but the queue waits for the saved client.
    clients->AllowNextClientCycle(nullptr, nullptr, OrderType::Shoes);
    // One second in, the wait is still on, so the call above raises nothing. By 5 s the count is
    // exactly 1, which shows that the held call is neither announced at once nor added to the real
    // arrival later.
    EXPECT_EQ(raised, 0);
    Seconds(4.0);
    EXPECT_EQ(raised, 1);  // the new front client, after the saved one left
    EXPECT_TRUE(clients->allowNext);
}

// A front client who arrives while the saved one still shows her reaction is announced once the wait is over:
// the level's start buttons cannot stay disabled.
TEST_F(MoveClientTest, AFrontClientWhoArrivedDuringTheWaitIsAnnouncedWhenItEnds) {
    ReturnWithSavedClient(LevelType::Normal, true, 1, 2);
    int raised = 0;
    clients->AllowNextClient.Add([&] { ++raised; });
    // The moments are chosen around the end of the wait. At 1.65 s it still runs and she has
    // already arrived; at 1.85 s it is over. A change to the length of the reaction means choosing
    // these numbers again.
    Seconds(1.4);
    ClientAt(0)->tweenScript->SetSpeed(1000.0f);  // she reaches the front at once
    Seconds(0.25);
    // These three conditions make up the situation under test. If she had not arrived, or the wait
    // had already ended, the single announcement below would prove nothing about a held one.
    ASSERT_TRUE(ClientAt(0)->isMainClient);
    ASSERT_TRUE(ClientAt(0)->reachedPos);
    ASSERT_TRUE(clients->waitForPrevClient);
    EXPECT_EQ(raised, 0);
    Seconds(0.2);
    EXPECT_FALSE(clients->waitForPrevClient);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(clients->allowNext);
}

TEST_F(MoveClientTest, ASavedClientThatCannotBeShownDoesNotHoldTheLineBack) {
    AddOrder(0, OrderType::Hair);
    BuildMain(2, 1, 1);
    CreateLine();
    Seconds(1.0);
    clients->SaveClient(LevelType::Normal);
    BuildMain(3, 2, 3, {}, "NextMain");
    // Something that is no client stands where the saved client should be.
    clients->prevClient = Engine::GameObject::Create("Stranger", clients->clientHolder->GetGameObject());
    int raised = 0;
    clients->AllowNextClient.Add([&] { ++raised; });
    // The capture opens before CreateLine because the warning is written while the line is being
    // created.
    Engine::LogCapture log;
    CreateLine();
    EXPECT_TRUE(log.ContainsFragment("The saved client cannot be shown"));
    // The wait must not stay on for an object without a Client component, as nothing would ever
    // end it. The line then starts as usual, with index 0 and one announcement within 4 s.
    EXPECT_FALSE(clients->waitForPrevClient);
    Seconds(4.0);
    EXPECT_EQ(Line()->currentClientIndex, 0);
    EXPECT_EQ(raised, 1);
}

TEST_F(MoveClientTest, WithFewClientsTheLineAdvancesOnlyOnceTheSavedClientIsGone) {
    // Two clients face five places here, where the other tests with a saved client have just one
    // place more than clients. The line then notes in `forceNext` that it has to advance later,
    // instead of advancing while she is still there.
    ReturnWithSavedClient(LevelType::Normal, true, 2, 5);
    MoveClient* line = Line();
    Seconds(2.5);
    EXPECT_TRUE(line->forceNext);
    EXPECT_EQ(line->currentClientIndex, -1);
    EXPECT_NE(saved.Get(), nullptr);
    Seconds(0.4);  // she is destroyed after her walk out
    EXPECT_EQ(saved.Get(), nullptr);
    // At 2.5 s the advance is pending and she still exists, at 2.9 s she is gone, and by 3.9 s the
    // flag is cleared and client 0 leads.
    Seconds(1.0);
    EXPECT_FALSE(line->forceNext);
    EXPECT_EQ(line->currentClientIndex, 0);
    EXPECT_TRUE(ClientAt(0)->isMainClient);
}

TEST_F(MoveClientTest, SendingAClientAwayWhileTheSavedOneWalksOutRemovesOnlyTheSavedOne) {
    ReturnWithSavedClient(LevelType::Normal, true, 2, 3);
    MoveClient* line = Line();
    Seconds(2.2);  // the saved client is walking out; the next one is at the front
    ASSERT_EQ(line->currentClientIndex, 0);
    // The reference is taken before NextClient, which moves `currentClientObj` on to the next
    // client. It shows at 3.2 s and again at 6.2 s that the client sent away still exists while
    // the saved one does not.
    const Engine::Ref<Engine::GameObject> front = line->currentClientObj;
    line->NextClient();
    Seconds(1.0);
    EXPECT_EQ(saved.Get(), nullptr);
    EXPECT_NE(front.Get(), nullptr);
    Seconds(3.0);
    EXPECT_NE(front.Get(), nullptr);
    EXPECT_EQ(line->currentClientIndex, 1);
}

TEST_F(MoveClientTest, AClientSequenceNamingAMissingCharacterSkipsIt) {
    AddOrder(0, OrderType::Hair);
    // No character has number 7. Her entry is dropped with a log message, and the valid client
    // before her keeps position 0 and her own order.
    AddOrder(7, OrderType::Shoes);
    BuildMain(2, 2, 2);
    Engine::LogCapture log;
    MoveClient* line = CreateLine();
    EXPECT_TRUE(log.ContainsFragment("names client 7"));
    ASSERT_EQ(line->clientList.size(), 1u);
    EXPECT_EQ(ClientAt(0)->orderType, OrderType::Hair);
}

TEST_F(MoveClientTest, EveryClientGetsADollAndTheFlagsFollowEachLevel) {
    AddOrder(0, OrderType::Hair);
    AddOrder(1, OrderType::Hair);
    level->entreeStepsAvailable = {Entree::CombHair, Entree::DirtyDress};
    // The doll is created inside the scene callback so that it belongs to the scene being built.
    // The second level makes another and assigns it to the same pointer, because the first goes
    // with its scene.
    Engine::GameObject* doll = nullptr;
    BuildMain(2, 2, 2, [&] { doll = Engine::GameObject::Create("StageDoll"); });
    int deleterRaised = 0;
    game->ComponentDeleter.Add([&] { ++deleterRaised; });
    CreateLine();
    EXPECT_FALSE(clients->CheckDollsIfSpawned());
    clients->SpawnDolls(doll);
    // Going through the client service adds a delay: the dolls are not there at 0.5 s and are
    // complete by 1.1 s. Further down the line is asked directly, and the flags are read straight
    // after that call.
    Seconds(0.5);
    EXPECT_FALSE(clients->CheckDollsIfSpawned());  // after the spawn delay only
    Seconds(0.6);
    EXPECT_TRUE(clients->CheckDollsIfSpawned());
    // A copy hangs below the first child of the client's doll holder, so that child's own child
    // count is the number of dolls she carries.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(ClientAt(i)->dollHolder->GetChild(0)->ChildCount(), 1);
    EXPECT_EQ(deleterRaised, 2);  // each copy is stripped in the frame it is made
    EXPECT_TRUE(clients->combHair);
    EXPECT_TRUE(clients->dirtyDress);
    EXPECT_FALSE(clients->messyHair);

    // The next level has no combable hair: its dolls must not get one.
    level->entreeStepsAvailable = {Entree::MessyHair};
    BuildMain(3, 2, 2, [&] { doll = Engine::GameObject::Create("StageDoll"); }, "NextMain");
    CreateLine();
    Line()->SpawnDollForClient(doll);
    // Both flags were true in the first level, so the false values prove that they are assigned
    // anew for each level rather than only switched on.
    EXPECT_FALSE(clients->combHair);
    EXPECT_FALSE(clients->dirtyDress);
    EXPECT_TRUE(clients->messyHair);

    clients->EndLevelDeleteClientDolls();
    // The dolls are counted a frame after the deletion, once the objects have really gone.
    Frames(1);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(ClientAt(i)->dollHolder->GetChild(0)->ChildCount(), 0);
}

TEST_F(MoveClientTest, TheFrontClientGetsHerDollAtOnceAndEachOneBehindHerAFrameLater) {
    for (int i = 0; i < 3; ++i) AddOrder(i, OrderType::Hair);
    Engine::GameObject* doll = nullptr;
    BuildMain(2, 3, 3, [&] { doll = Engine::GameObject::Create("StageDoll"); });
    CreateLine();
    auto copies = [this](int position) { return ClientAt(position)->dollHolder->GetChild(0)->ChildCount(); };
    // The counts for the three clients go from 1, 0, 0 right after the call to 1, 1, 0 a frame
    // later and 1, 1, 1 after the second frame. The two extra frames at the end show that nobody
    // receives a second copy.
    Line()->SpawnDollForClient(doll);
    EXPECT_EQ(copies(0), 1);
    EXPECT_EQ(copies(1), 0);
    EXPECT_FALSE(clients->CheckDollsIfSpawned());
    Frames(1);
    EXPECT_EQ(copies(1), 1);
    EXPECT_EQ(copies(2), 0);
    Frames(1);
    EXPECT_EQ(copies(2), 1);
    EXPECT_TRUE(clients->CheckDollsIfSpawned());
    Frames(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(copies(i), 1) << "client " << i;
}

// Each event strikes straight after the spawn call, when the front client has her doll and the
// other two are still waiting. Three of the events must still leave one copy each, while ending
// the level leaves none and also stops the pending ones.
TEST_F(MoveClientTest, DollsStillToComeAreCopiesOfTheDollAsItStoodWhateverHappensToTheLine) {
    struct Case {
        const char* what;
        std::function<void(Glimmora::ClientManager&)> meanwhile;
        int copiesEach;
        bool savedWithDoll;
    };
    const Case cases[] = {
        {"the hub ends and dresses the doll", [](Glimmora::ClientManager& c) { c.FinishSpawningDolls(); }, 1, false},
        {"the line is hidden", [](Glimmora::ClientManager& c) { c.ActivateDollHolder(false); }, 1, false},
        {"the front client is saved", [](Glimmora::ClientManager& c) { c.SaveClient(LevelType::Normal); }, 1, true},
        {"the level ends", [](Glimmora::ClientManager& c) { c.EndLevelDeleteClientDolls(); }, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Restart();
        for (int i = 0; i < 3; ++i) AddOrder(i, OrderType::Hair);
        Engine::GameObject* doll = nullptr;
        BuildMain(2, 3, 3, [&] { doll = Engine::GameObject::Create("StageDoll"); });
        CreateLine();
        Line()->SpawnDollForClient(doll);
        test.meanwhile(*clients);
        // The new name acts as a marker. A copy taken from the live doll after this line would
        // carry it, so finding "StageDoll" proves that the copy shows the doll as it was when the
        // spawn was asked for.
        doll->SetName("DressedForTheLevel");  // what a copy made from now on would show
        Frames(3);
        for (int i = 0; i < 3; ++i) {
            const Engine::Transform* slot = ClientAt(i)->dollHolder->GetChild(0);
            ASSERT_EQ(slot->ChildCount(), test.copiesEach) << "client " << i;
            if (test.copiesEach > 0) {
                EXPECT_EQ(slot->GetChild(0)->GetGameObject()->GetName(), "StageDoll");
            }
        }
        if (test.savedWithDoll) {
            // The saved client is looked up through the service, to make sure that saving her did
            // not leave her doll behind.
            const Client* saved = clients->PrevClientScript();
            ASSERT_NE(saved, nullptr);
            EXPECT_EQ(saved->dollHolder->GetChild(0)->ChildCount(), 1) << "she is saved with the doll she carries";
        }
    }
}

TEST_F(MoveClientTest, ABoysRevengeGivesOnlyTheFirstClientTheBoysDoll) {
    level->isRevengeLevel = true;
    level->revengeType = Glimmora::RevengeGameplay::RevengeTypes::LilSisToBro;
    AddOrder(0, OrderType::Hair);
    AddOrder(1, OrderType::Hair);
    Engine::GameObject* boy = Engine::GameObject::CreatePrefab("BoyDoll");
    BuildMain(2, 2, 2);
    // The boy's doll is set on the MoveClient inside the prefab, after BuildMain has provided the
    // prefab and before CreateLine makes the line from it.
    clientPrefab->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<MoveClient>()->maleDollPrefab = boy;
    CreateLine();
    // With no regular doll passed in, the one copy can come from the boy's prefab alone, and the
    // second client is left without any.
    Line()->SpawnDollForClient(nullptr);
    EXPECT_EQ(ClientAt(0)->dollHolder->GetChild(0)->ChildCount(), 1);
    EXPECT_EQ(ClientAt(0)->dollHolder->GetChild(0)->GetChild(0)->GetGameObject()->GetName(), "BoyDoll");
    EXPECT_EQ(ClientAt(1)->dollHolder->GetChild(0)->ChildCount(), 0);
}

TEST_F(MoveClientTest, ClientListsOfDifferentLengthsBuildNoLine) {
    AddOrder(0, OrderType::Hair);
    // The extra entry makes two clients in the sequence against one order. The line is refused as
    // a whole instead of being built from the entries that match.
    level->clientSequence.push_back(1);
    BuildMain(2, 2, 2);
    Engine::LogCapture log;
    MoveClient* line = CreateLine();
    EXPECT_TRUE(log.ContainsFragment("ERROR !! Level Data for ClientSequence & ClientOrders have different Sizes !!"));
    EXPECT_TRUE(line->clientList.empty());
}

}  // namespace
