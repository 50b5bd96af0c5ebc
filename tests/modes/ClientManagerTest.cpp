/*
 * Follows a client through the manager: she arrives and her order is recorded, she is saved as a
 * hidden copy, and the saved copy is judged against the player's selection and later carries the
 * finished doll. The tests build a level first, then create the line and let time pass, because
 * saving takes whoever stands at the front at that moment. The manager outlives a scene change, so
 * its saved client, level type and goal flag are the state that the steps and the ending share.
 * Two ways of saving exist, one for the front client and one for an auction's bidder, and they
 * treat that flag in opposite ways.
 */
#include "modes/ClientManager.h"

#include "core/DataContainer.h"
#include "core/Step.h"
#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "doll/CustomizeHair.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MaterialAsset.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "modes/Client.h"
#include "modes/MoveClient.h"
#include "tests/modes/ClientSceneFixture.h"

#include <gtest/gtest.h>

using Glimmora::Client;
using Glimmora::ClientOrder;
using Glimmora::ClientManager;
using Glimmora::DataContainer;
using Glimmora::Testing::ClientSceneTest;
using LevelType = Glimmora::ClientManager::LevelType;
using OrderType = Glimmora::DataEnums::ClientOrderType;

namespace {

class ClientManagerTest : public ClientSceneTest {
protected:
    /// A level of three clients with hair, shoes and custom orders, the line walked in.
    void BuildLevel() {
        // The first argument picks the character from the line's template and the order of the
        // calls is the order in the queue, so the hair client stands in front and the custom one
        // comes last.
        AddOrder(0, OrderType::Hair);
        AddOrder(1, OrderType::Shoes);
        AddOrder(2, OrderType::Custom);
        BuildMain(2, 3, 3);
        CreateLine();
        // Time for the line to walk in; the tests that save need a client standing at the front.
        Seconds(3.0);
    }
    Client* Saved() const { return clients->PrevClientScript(); }
};

TEST_F(ClientManagerTest, ArrivalsRecordTheOrderAndRaiseAllowNextClientUnlessTheSavedClientIsShown) {
    BuildMain(2, 0, 0);
    int raised = 0;
    clients->AllowNextClient.Add([&] { ++raised; });
    Engine::Sprite* goal = MakeSprite();
    Engine::Sprite* display = MakeSprite();

    clients->AllowNextClientCycle(goal, display, OrderType::Shoes);
    EXPECT_EQ(clients->clientGoal.Get(), goal);
    EXPECT_EQ(clients->orderDisplay.Get(), display);
    EXPECT_EQ(clients->clientOrderType, OrderType::Shoes);
    EXPECT_TRUE(clients->allowNext);
    EXPECT_EQ(raised, 1);

    // A client without a kind or pictures leaves what is stored.
    clients->AllowNextClientCycle(nullptr, nullptr, OrderType::Null);
    EXPECT_EQ(clients->clientGoal.Get(), goal);
    EXPECT_EQ(clients->orderDisplay.Get(), display);
    EXPECT_EQ(clients->clientOrderType, OrderType::Shoes);
    // The event is raised even when the arrival brought nothing to store.
    EXPECT_EQ(raised, 2);

    // Cleared by hand, because the arrivals above left it true and the check below could not tell
    // whether this call had set it.
    clients->allowNext = false;
    clients->waitForPrevClient = true;
    Engine::Sprite* nextGoal = MakeSprite();
    clients->AllowNextClientCycle(nextGoal, nullptr, OrderType::Hair);
    EXPECT_EQ(clients->clientGoal.Get(), nextGoal);  // recorded...
    EXPECT_EQ(clients->clientOrderType, OrderType::Hair);
    EXPECT_FALSE(clients->allowNext);  // ...but the queue waits
    EXPECT_EQ(raised, 2);
}

TEST_F(ClientManagerTest, SavingKeepsAHiddenCopyOfTheFrontClientWithHerOrder) {
    BuildLevel();
    Client* front = ClientAt(0);
    ASSERT_NE(front, nullptr);
    ASSERT_TRUE(front->isMainClient);
    // Set to true so that the false expected at the end proves that saving clears the flag.
    clients->goalAchieved = true;

    clients->SaveClient(LevelType::Fantasy);
    Client* saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_NE(saved, front);
    EXPECT_EQ(saved->GetTransform()->Parent(), clients->clientHolder.Get());
    EXPECT_FALSE(saved->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(saved->dollHolder->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(saved->chosenClient);
    EXPECT_TRUE(saved->reachedPos);  // counts as arrived: she never announces herself again
    EXPECT_EQ(saved->orderType, OrderType::Hair);
    // The copy carries the goal picture of the order itself, which later lookups in the item lists
    // compare by identity.
    EXPECT_EQ(saved->clientGoal.Get(), level->clientOrders[0].orderItemSprite.Get());
    EXPECT_EQ(clients->prevLevelType, LevelType::Fantasy);
    EXPECT_FALSE(clients->goalAchieved);
}

TEST_F(ClientManagerTest, SavingWithNobodyAtTheFrontKeepsTheGameGoing) {
    level->showClients = false;  // a first level without a client line
    BuildMain(0, 0, 0);
    Engine::LogCapture log;
    clients->goalAchieved = true;
    // With nobody to copy, the call logs and stores no client, yet it still notes the level type
    // and clears the goal flag.
    clients->SaveClient(LevelType::Normal);
    EXPECT_TRUE(log.Contains("SaveClient -> no client at the front of the queue"));
    EXPECT_EQ(clients->prevClient.Get(), nullptr);
    EXPECT_EQ(clients->prevLevelType, LevelType::Normal);
    EXPECT_FALSE(clients->goalAchieved);
}

TEST_F(ClientManagerTest, TheFrontClientGivesHerOrderAndDollSkin) {
    // Starts the sequence empty, so the order added next is the one the front client gets.
    level->clientSequence.clear();
    // A reference into the level's own list: write through it before adding another order, which
    // may move the stored ones.
    ClientOrder& order = AddOrder(1, OrderType::Outfit);
    order.variations.dirtyDressIndex = 2;
    BuildMain(2, 2, 2);
    EXPECT_EQ(clients->GetClientOrder(), nullptr);  // no line yet
    CreateLine();
    Seconds(1.0);
    const ClientOrder* front = clients->GetClientOrder();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->orderType, OrderType::Outfit);
    EXPECT_EQ(front->variations.dirtyDressIndex, 2);

    Engine::MaterialAsset skin;
    ClientAt(0)->dollSkinTone = &skin;
    EXPECT_EQ(clients->GetClientDollSkin(), &skin);
}

TEST_F(ClientManagerTest, GoalChecksOfTheSavedClient) {
    BuildLevel();
    {
        // The capture ends with its block, so the message looked for here cannot show up in the
        // next block's capture.
        Engine::LogCapture log;
        EXPECT_FALSE(clients->CheckIfCurrentIsGoal(OrderType::Hair));
        EXPECT_TRUE(log.Contains("Prev client is null!"));
    }
    clients->SaveClient(LevelType::Normal);
    {
        Engine::LogCapture log;
        EXPECT_FALSE(clients->CheckIfCurrentIsGoal(OrderType::Shoes));  // she ordered hair
        EXPECT_FALSE(log.Contains("Prev client is null!"));
    }

    // A custom order is a free job: never achieved, whatever was stored before.
    clients->NextClientButtonFunc();
    Seconds(4.0);
    // Two calls move the line on twice: hair leaves, then shoes, and the third client with the
    // custom order comes to the front. The wait after each lets the next client arrive and record
    // her kind.
    clients->NextClientButtonFunc();
    Seconds(4.0);
    ASSERT_EQ(clients->clientOrderType, OrderType::Custom);
    clients->SaveClient(LevelType::Normal);
    ASSERT_EQ(Saved()->orderType, OrderType::Custom);
    // Starts from true, so the result must come from the judgement and not from the reset done by
    // saving.
    clients->goalAchieved = true;
    clients->CheckClientGoalState();
    EXPECT_FALSE(clients->GetClientGoalAchieved());
}

TEST_F(ClientManagerTest, TheGoalIsMetWhenTheHairStepSelectsItsFirstPosition) {
    BuildLevel();
    clients->SaveClient(LevelType::Normal);
    Engine::Sprite* goal = Saved()->clientGoal.Get();
    Engine::Sprite* other = MakeSprite();
    // The goal first appears at 2 in the normal list and at 0 in the fantasy list, so one index
    // cannot pass in both.
    items->hairList = {other, other, goal, goal};
    fantasyItems->hairList = {goal, other, other};

    Engine::GameObject* hairObject = Engine::GameObject::Create("CustomizeHair");
    auto* hair = hairObject->AddComponent<Glimmora::CustomizeHair>();  // holds the selection only
    Engine::GameObject* waiting = Engine::GameObject::Create("Waiting");
    waiting->AddComponent<Glimmora::Step>();
    Glimmora::StepsManager* steps = RunSteps({waiting});
    auto* loader = Engine::GameObject::Create("Loader")->AddComponent<Glimmora::StepLoader>();
    loader->customizeHair = hair;
    // The manager learns the selected index through the steps manager's loader and its hair step.
    // The loader is attached after RunSteps, so the start sequence has already run without it.
    steps->stepLoader = loader;

    struct Case {
        const char* name;
        bool fantasyCustomize;
        int selected;
        bool met;
    };
    // With the normal list, index 2 is met, while 3 shows the same picture but comes after the
    // first match. With the fantasy list 0 is met and 2 holds another item.
    const Case cases[] = {
        {"first position selected", false, 2, true},
        {"the same picture listed later", false, 3, false},
        {"another item", false, 1, false},
        {"fantasy list: its own first position", true, 0, true},
        {"fantasy list: the normal list's position does not count", true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switched on the live level without a rebuild, so the check has to read the setting anew
        // on each call.
        level->fantasyCustomize = c.fantasyCustomize;
        hair->currentHairIndex = c.selected;
        EXPECT_EQ(clients->CheckIfCurrentIsGoal(OrderType::Hair), c.met);
        EXPECT_FALSE(clients->CheckIfCurrentIsGoal(OrderType::Shoes));  // not what she ordered
        // Unlike the check above, which just returns its answer, this stores it in the goal flag.
        clients->CheckClientGoalState();
        EXPECT_EQ(clients->GetClientGoalAchieved(), c.met);
    }
}

TEST_F(ClientManagerTest, FantasyCustomizationLooksTheGoalUpInTheFantasyPictures) {
    BuildMain(2, 0, 0);
    EXPECT_EQ(clients->GoalItemList(), items.get());
    level->fantasyCustomize = true;
    EXPECT_EQ(clients->GoalItemList(), fantasyItems.get());
}

TEST_F(ClientManagerTest, AnAcceptedAuctionOfferSavesTheBidderAsAchieved) {
    BuildLevel();
    clients->SaveClient(LevelType::Challenge);
    Engine::GameObject* firstSaved = clients->prevClient.Get();
    // An ordinary client from the line serves as the bidder; it is this way of saving that marks
    // the copy as an auction client.
    Client* bidder = ClientAt(1);

    // This overload takes the object to save instead of the front client. It replaces the earlier
    // saved client and sets the goal flag, where the overload with a level type clears it.
    clients->SaveClient(bidder->GetGameObject());
    Client* saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_NE(saved->GetGameObject(), firstSaved);
    EXPECT_TRUE(saved->isAuctionClient);
    EXPECT_TRUE(saved->chosenClient);
    EXPECT_TRUE(clients->goalAchieved);
    EXPECT_EQ(clients->prevLevelType, LevelType::Challenge);  // unchanged
    // The ending judges the saved client: a bidder brought no order of her own, and the sale stays the job done.
    clients->CheckClientGoalState();
    EXPECT_TRUE(clients->goalAchieved);
}

TEST_F(ClientManagerTest, AnOrderNoMainLevelStepEditsIsNotAchievedAndTheEndingGoesOn) {
    BuildLevel();
    clients->SaveClient(LevelType::Normal);
    for (OrderType kind : {OrderType::Bonus, OrderType::Null, static_cast<OrderType>(99)}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Changes the saved copy, since that is the client being judged, not the one still in the
        // line.
        Saved()->orderType = kind;
        clients->goalAchieved = true;
        Engine::LogCapture log;
        clients->CheckClientGoalState();  // raises nothing
        EXPECT_FALSE(clients->goalAchieved);
        // The goal checker raises an error for these kinds, but here the outcome is a log line and
        // a cleared flag, so the ending is not interrupted.
        EXPECT_TRUE(log.ContainsFragment("cannot be judged on a main level; goal not achieved"));
    }
}

TEST_F(ClientManagerTest, ASecondManagerDestroysItselfAndTheSavedClientSurvives) {
    BuildLevel();
    clients->SaveClient(LevelType::Revenge);
    Engine::GameObject* saved = clients->prevClient.Get();
    ClientManager* first = clients;

    // A reference is needed to see the object vanish; a raw pointer would keep its old value after
    // the destruction.
    Engine::Ref<ClientManager> second;
    LoadScene("RevengeLevel", [&] { second = Engine::GameObject::Create("ClientManager")->AddComponent<ClientManager>(); });
    // Lets the second manager start, notice the first and be destroyed.
    Frames(2);
    EXPECT_EQ(ClientManager::instance.Get(), first);
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(first->prevClient.Get(), saved);
    EXPECT_EQ(first->prevLevelType, LevelType::Revenge);
    EXPECT_EQ(clients->clientPrefabHierarchy.Get(), nullptr);  // the line went with the main scene
}

TEST_F(ClientManagerTest, ResettingTheHierarchyReplacesTheLiveOne) {
    BuildMain(2, 1, 1);
    CreateLine();
    // A separate reference to the old hierarchy, because the manager's own member points to the
    // new one after the second CreateLine.
    const Engine::Ref<Engine::GameObject> firstHierarchy = clients->clientPrefabHierarchy;
    Engine::LogCapture log;
    CreateLine();
    // The destroyed hierarchy is expected to be gone after a frame, not straight after the call.
    Frames(1);
    EXPECT_EQ(log.Count("Called to destroy"), 1);
    EXPECT_EQ(firstHierarchy.Get(), nullptr);
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(Line()->GetTransform()->Parent()->GetGameObject(), clients->clientPrefabHierarchy.Get());
}

TEST_F(ClientManagerTest, TheReturningClientCarriesHerFinishedBoxedDoll) {
    Engine::GameObject* display = nullptr;
    Engine::GameObject* character = nullptr;
    Engine::GameObject* boxHolder = nullptr;
    Engine::GameObject* finishedBox = nullptr;
    AddOrder(0, OrderType::Hair);
    // These objects are made inside the scene load, so they belong to the level's scene.
    BuildMain(2, 1, 1, [&] {
        display = Engine::GameObject::Create("ResultDoll");
        character = Engine::GameObject::Create("Character", display);
        boxHolder = Engine::GameObject::Create("BoxHolder", display);
        finishedBox = Engine::GameObject::Create("Box");
        Engine::GameObject::Create("Lid", finishedBox)->AddComponent<Engine::MeshRenderer>();
    });
    // Has to follow BuildMain, which is where the fixture gets its manager.
    clients->dollReference = display;
    clients->charRef = character;
    clients->boxHolder = boxHolder->GetTransform();
    CreateLine();
    Seconds(1.0);
    clients->SaveClient(LevelType::Normal);
    // The box is put away hidden under the doll's box holder until the client comes back.
    clients->AddBoxReference(finishedBox);
    Engine::GameObject* kept = clients->boxRef.Get();
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->ActiveSelf());
    EXPECT_EQ(kept->GetTransform()->Parent(), boxHolder->GetTransform());

    clients->ClientResultTest();
    Frames(1);
    Engine::GameObject* carried = clients->savedDoll.Get();
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->GetTransform()->Parent(), Saved()->resultHolder->GetChild(0));
    // Found by path, so the box must keep its name and its place under the holder. It has to be
    // visible again now, with occlusion switched off on its renderer.
    Engine::Transform* carriedBox = carried->GetTransform()->Find("BoxHolder/Box");
    ASSERT_NE(carriedBox, nullptr);
    EXPECT_TRUE(carriedBox->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(carriedBox->GetGameObject()->GetComponentInChildren<Engine::MeshRenderer>(true)->allowOcclusionWhenDynamic);
    EXPECT_FALSE(character->ActiveSelf());
    EXPECT_EQ(clients->boxRef.Get(), nullptr);
}

TEST_F(ClientManagerTest, NoResultDollAfterARevengeLevel) {
    AddOrder(0, OrderType::Hair);
    Engine::GameObject* display = nullptr;
    BuildMain(2, 1, 1, [&] { display = Engine::GameObject::Create("ResultDoll"); });
    clients->dollReference = display;
    CreateLine();
    Seconds(1.0);
    clients->SaveClient(LevelType::Revenge);
    // The doll reference is set just as in the test above; the level type saved with the client is
    // what keeps a doll from being carried.
    clients->ClientResultTest();
    EXPECT_EQ(clients->savedDoll.Get(), nullptr);
}

TEST_F(ClientManagerTest, DeletingTheHolderRemovesTheSavedClients) {
    BuildLevel();
    clients->SaveClient(LevelType::Normal);
    clients->DeleteClientsInHolder();
    // The removal takes effect by the next frame, after which the reference to the saved client is
    // null as well.
    Frames(1);
    EXPECT_EQ(clients->prevClient.Get(), nullptr);
    EXPECT_EQ(clients->clientHolder->ChildCount(), 0);
}

}  // namespace
