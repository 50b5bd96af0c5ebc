/*
 * Checks which cell of an item row receives the tutorial pointer. Build assembles a scene with the
 * data container, the client manager, a row of cells and a Spawner, which looks for the ordered
 * picture in the list for its kind. MarkedCell then reads the answer from the cell the pointer
 * hangs under. Lists and level flags have to be filled before Build, because the search normally
 * runs while the scene is built. The data assets belong to the fixture and not to a scene, so one
 * test can build many scenes over them.
 */
#include "core/Spawner.h"

#include "core/DataContainer.h"
#include "core/ItemList.h"
#include "core/LevelTemplate.h"
#include "doll/PopulateGroupUI.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "modes/BonusItemSpriteData.h"
#include "modes/BonusLoader.h"
#include "modes/BonusManager.h"
#include "modes/ChallengeManager.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "modes/RevengeSpriteList.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Glimmora::BonusItemSpriteData;
using Glimmora::BonusItemTypes;
using Glimmora::BonusLoader;
using Glimmora::BonusManager;
using Glimmora::Client;
using Glimmora::ClientManager;
using Glimmora::DataContainer;
using Glimmora::DataEnums;
using Glimmora::ItemList;
using Glimmora::LevelTemplate;
using Glimmora::PopulateGroupUI;
using Glimmora::RevengeSpriteList;
using Glimmora::Spawner;
using Glimmora::ChallengeGameplay::ChallengeItemTypes;
using Glimmora::ChallengeGameplay::ChallengeManager;
using Glimmora::RevengeGameplay::RevengeTypes;
using Glimmora::Testing::EngineTest;

namespace {

using Order = DataEnums::ClientOrderType;
using Sprites = std::vector<Ref<Sprite>>;

/// A row of four item cells, the pictures of its list, and a previous client who ordered one of them.
class SpawnerTest : public EngineTest {
protected:
    SpawnerTest() {
        level = runtime->CreateOwned<LevelTemplate>();
        items = runtime->CreateOwned<ItemList>();
        revenge = runtime->CreateOwned<RevengeSpriteList>();
        for (int i = 0; i < 4; ++i) pictures.emplace_back(runtime->CreateOwned<Sprite>());
        pointer = GameObject::CreatePrefab("Pointer");
        GameObject* hand = GameObject::Create("Hand", pointer);
        // Off in the prefab, so an active first child on the spawned copy proves that the spawner
        // switched it on.
        hand->SetActive(false);
    }

    /// Builds the scene; `ordered` is what the previous client asked for (none with Null).
    void Build(Order rowKind, Order ordered, Sprite* goal, bool withPopulate = false,
               const std::function<void()>& more = {}) {
        // `more` is captured by reference and its default is a temporary of the call, so this
        // callback has to run before Build returns.
        LoadScene("Main", [&, rowKind, ordered, goal, withPopulate] {
            // Both managers outlive scene changes: the live ones serve every scene after the first.
            DataContainer* container = DataContainer::instance.Get();
            if (!container) container = GameObject::Create("DataContainer")->AddComponent<DataContainer>();
            container->_levelData = level;
            container->_itemSpriteData = items;
            container->revengeSpritesData = revenge;
            ClientManager* clients = ClientManager::instance.Get();
            if (!clients) clients = GameObject::Create("ClientManager")->AddComponent<ClientManager>();
            // A manager kept from an earlier Build can still hold that build's client. Without
            // this reset, a case with no previous client would inherit an order.
            clients->prevClient = nullptr;
            if (ordered != Order::Null) {
                GameObject* previous = GameObject::Create("SavedClient");
                auto* client = previous->AddComponent<Client>();
                client->orderType = ordered;
                client->clientGoal = goal;
                clients->prevClient = previous;
            }
            GameObject* rowObject = GameObject::Create("Row");
            // Cells are created in list order, so picture i of a list belongs to cell i.
            for (int i = 0; i < 4; ++i) GameObject::Create("Cell " + std::to_string(i), rowObject);
            row = rowObject->GetTransform();
            // Runs before the spawner exists, so managers added here are already in place when it
            // looks for them.
            if (more) more();
            GameObject* spawnerObject = GameObject::Create("Spawner");
            if (withPopulate) populate = spawnerObject->AddComponent<PopulateGroupUI>();
            spawner = spawnerObject->AddComponent<Spawner>();
            // The fields are filled after AddComponent, so the spawner can rely on them only in a
            // later start-up phase, not while it is being added.
            spawner->orderType = rowKind;
            spawner->groupParent = row;
            spawner->pointingTutorial = pointer;
            // Null unless withPopulate is set. With a script the spawner waits for its
            // populateUIDone event; without one it marks the cell during the build.
            spawner->populateScript = populate;
        });
    }

    /// The cell that got the pointer, or -1.
    int MarkedCell() const {
        auto* made = spawner->tutorial.Get();
        if (!made) return -1;
        for (int i = 0; i < row->ChildCount(); ++i)
            if (made->GetTransform()->Parent() == row->GetChild(i)) return i;
        // A pointer was made but hangs outside the row. This differs from -1 so that a stray
        // pointer cannot pass as "nothing marked".
        return -2;
    }

    LevelTemplate* level = nullptr;
    ItemList* items = nullptr;
    RevengeSpriteList* revenge = nullptr;
    std::vector<Ref<Sprite>> pictures;
    GameObject* pointer = nullptr;
    // Row and spawner belong to the newest scene: each Build points them at new objects, so read
    // them only after it.
    Ref<Transform> row;
    Ref<Spawner> spawner;
    Ref<PopulateGroupUI> populate;
};

TEST_F(SpawnerTest, ThePointerMarksTheOrderedItemOfThisRowsKind) {
    struct Case {
        const char* name;
        Order rowKind;
        Order ordered;
        // Index into `pictures` of the ordered sprite; -1 orders a fresh sprite that is in no
        // list.
        int goalIndex;
        // The one list filled for the case. The others stay empty, so a spawner that searched the
        // wrong list would find nothing.
        Sprites ItemList::*list;
        int marked;
    };
    // In the first case the goal is pictures[2], found at index 2 of hairList, so cell 2 is
    // marked. In the shoe row case the ordered picture does sit in the shoe list, yet nothing is
    // marked because the order was for hair.
    const std::vector<Case> cases = {
        {"hair order on the hair row", Order::Hair, Order::Hair, 2, &ItemList::hairList, 2},
        {"outfit order reads the top pictures", Order::Outfit, Order::Outfit, 1, &ItemList::topList, 1},
        {"dye order reads the dye colours", Order::HairDye, Order::HairDye, 3, &ItemList::hairDyeColorList, 3},
        {"another kind's row", Order::Shoes, Order::Hair, 2, &ItemList::shoeList, -1},
        {"a custom order", Order::Custom, Order::Custom, 0, &ItemList::hairList, -1},
        {"no previous client", Order::Hair, Order::Null, 2, &ItemList::hairList, -1},
        {"the picture is not in the list", Order::Jewelry, Order::Jewelry, -1, &ItemList::jewelryList, -1},
    };
    // The item list asset is shared by the cases, so each pass empties it before filling its own
    // list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *items = ItemList{};
        (items->*c.list) = {pictures[0], pictures[1], pictures[2], pictures[3]};
        Sprite* goal = c.goalIndex >= 0 ? pictures[static_cast<size_t>(c.goalIndex)].Get()
                                        : runtime->CreateOwned<Sprite>();
        Build(c.rowKind, c.ordered, goal);
        EXPECT_EQ(MarkedCell(), c.marked);
        if (c.marked >= 0) {
            EXPECT_EQ(spawner->spriteIndex, c.marked);
            EXPECT_TRUE(spawner->tutorial->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
        }
    }
}

// The chosen index is compared with the marked one. With the goal at index 1, choosing 2 leaves
// the pointer up and choosing 1 hides it. The wrong choice goes first, since an already hidden
// pointer would prove nothing.
TEST_F(SpawnerTest, ChoosingTheMarkedItemHidesThePointer) {
    items->hairList = {pictures[0], pictures[1], pictures[2]};
    Build(Order::Hair, Order::Hair, pictures[1].Get());
    spawner->CheckingOffStatusForTutorial(2);
    EXPECT_TRUE(spawner->tutorial->ActiveSelf());
    spawner->CheckingOffStatusForTutorial(1);
    EXPECT_FALSE(spawner->tutorial->ActiveSelf());
}

TEST_F(SpawnerTest, ARowFilledLaterIsMarkedOnceItIsFilled) {
    items->shoeList = {pictures[0], pictures[1]};
    Build(Order::Shoes, Order::Shoes, pictures[1].Get(), true);
    // The cells already exist here, so -1 shows that the spawner waits for the event and not for
    // children to appear.
    EXPECT_EQ(MarkedCell(), -1);
    populate->populateUIDone.Invoke();
    EXPECT_EQ(MarkedCell(), 1);
}

TEST_F(SpawnerTest, AKindWithoutPicturesIsAnError) {
    // Capture starts before Build because the error is logged while the scene is built.
    LogCapture log;
    Build(Order::Bonus, Order::Bonus, pictures[0].Get());
    EXPECT_TRUE(log.ContainsFragment("Invalid Client Order Type."));
    EXPECT_EQ(MarkedCell(), -1);
}

TEST_F(SpawnerTest, RevengeStoriesSearchTheGirlOrTheMaleLists) {
    struct Case {
        RevengeTypes story;
        int marked;
    };
    // The goal used below is pictures[3], which is only in the male list at index 1. Stories that
    // search the male lists therefore mark cell 1, and those that search the girl lists find
    // nothing and give -1.
    revenge->revengeGirlHairList = {pictures[0], pictures[1]};
    revenge->revengeMaleHairList = {pictures[2], pictures[3]};
    level->isRevengeLevel = true;
    for (const Case& c : {Case{RevengeTypes::LilSisToBro, 1}, Case{RevengeTypes::GirlToExBF, 1},
                          Case{RevengeTypes::BroToLilSis, -1}, Case{RevengeTypes::GuyToExGF, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.story));
        level->revengeType = c.story;
        Build(Order::Hair, Order::Hair, pictures[3].Get());
        EXPECT_EQ(MarkedCell(), c.marked);
    }
    level->revengeType = RevengeTypes::LilSisToBro;
    LogCapture log;
    Build(Order::EyeLash, Order::EyeLash, pictures[0].Get());  // no revenge lash pictures
    EXPECT_TRUE(log.ContainsFragment("Invalid Client Order Type."));
}

TEST_F(SpawnerTest, ChallengeAndBonusOrdersMarkTheirPictures) {
    level->isChallengeLevel = true;
    // No previous client is set, so the order can come only from the challenge manager. Its Outfit
    // entry asks for pictures[2], which is at index 2 of princessOutfitList.
    Build(Order::Outfit, Order::Null, nullptr, false, [&] {
        auto* challenge = GameObject::Create("Challenge")->AddComponent<ChallengeManager>();
        auto* sprites = runtime->CreateOwned<Glimmora::ChallengeSpriteList>();
        sprites->princessOutfitList = {pictures[0], pictures[1], pictures[2]};
        challenge->challengeSpriteList = sprites;
        challenge->clientOrders = {{Order::Hair, ChallengeItemTypes::PrincessHair, pictures[0]},
                                   {Order::Outfit, ChallengeItemTypes::PrincessOutfit, pictures[2]}};
    });
    EXPECT_EQ(MarkedCell(), 2);

    // The flags live on the shared level asset, so the challenge flag is cleared before the bonus
    // part begins.
    level->isChallengeLevel = false;
    level->bonusLevel = true;
    // Picks the second entry of the loader's clientOrders, the ZurShoe order for pictures[1],
    // found at index 1 of zurShoesList. It is marked only while the running step is ZurShoe; with
    // ZurHair running the same data gives -1.
    level->bonusOrderIndex = 1;
    for (BonusItemTypes running : {BonusItemTypes::ZurShoe, BonusItemTypes::ZurHair}) {
        Build(Order::Shoes, Order::Null, nullptr, false, [&] {
            auto* loader = GameObject::Create("BonusLoader")->AddComponent<BonusLoader>();
            loader->clientOrders = {{BonusItemTypes::ZurHair, pictures[0]}, {BonusItemTypes::ZurShoe, pictures[1]}};
            auto* bonus = GameObject::Create("Bonus")->AddComponent<BonusManager>();
            auto* sprites = runtime->CreateOwned<BonusItemSpriteData>();
            sprites->zurShoesList = {pictures[3], pictures[1]};
            bonus->bonusSpriteData = sprites;
            bonus->currentStepItemType = running;
        });
        EXPECT_EQ(MarkedCell(), running == BonusItemTypes::ZurShoe ? 1 : -1);
    }
}

}  // namespace
