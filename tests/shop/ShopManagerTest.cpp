/*
 * Drives ShopManager, the player's balance and item lists, inside small scenes and checks what
 * stays in memory and what reaches PlayerPrefs. SmallCatalog supplies known prices and locks,
 * MakeShop builds a scene around them, and the manager lays stored data over the catalog when it
 * loads. Restart, CrashAfterFrame and FreshStart replace the runtime, so a ShopManager pointer
 * taken earlier must be fetched again through MakeShop. The central rule is that money spent and
 * the item it bought are stored together or not at all. The last test leaves the small catalog and
 * checks the game's own.
 */
#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "core/PersistentUI.h"
#include "engine/Animator.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "services/HapticManager.h"
#include "services/native/HapticDevice.h"
#include "shop/ShopCatalog.h"
#include "shop/NormalShop.h"
#include "shop/ShopManager.h"
#include "tests/shop/ErrorText.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Glimmora;
using namespace Glimmora::Shops;
using Engine::PlayerPrefs;
using Glimmora::Testing::EngineTest;
using Glimmora::Testing::ErrorText;
using Glimmora::Testing::TempDir;
using Kind = DataEnums::CustomizeTypes;
using Variant = DataEnums::ItemTypes;
using Theme = DataEnums::IdleThemeTypes;
using RoomUnlock = DataEnums::RoomUnlocks;

namespace {

constexpr const char* kTestCatalog = "Test/ShopCatalog";
constexpr const char* kTestLevel = "Test/Level";

// The tests rely on these exact numbers. In the item lists index 0 is free and open, and higher
// indexes are locked; hair 1 to 3 cost 200, 300 and 400. Lists left out here, such as the face
// lists, stay empty, so those kinds have no models at all.
std::unique_ptr<ShopCatalog> SmallCatalog() {
    auto data = std::make_unique<ShopCatalog>();
    data->itemLockedList.hairLockedList = {false, true, true, true};
    data->itemLockedList.topLockedList = {false, true};
    data->itemLockedList.shoeLockedList = {false, true};
    data->itemLockedList.jewelryLockedList = {false, true};
    data->itemLockedList.topColorLockedList = {false, true};
    data->itemCostList.hairCostList = {0, 200, 300, 400};
    data->itemCostList.topCostList = {0, 250};
    // Shoe 1 is locked but costs nothing, which gives the purchase tests a free model that still
    // has to be unlocked.
    data->itemCostList.shoeCostList = {0, 0};
    data->itemCostList.jewelryCostList = {0, 150};
    data->fantasyLockedList.hairLockedList = {false, true};
    data->fantasyCostList.hairCostList = {0, 600};
    // An item is given as locked flag, price, placed flag and position. The third one starts
    // unlocked and already placed, so the living room has two pieces left to place. The attic has
    // no items, for the case of an empty room.
    DollRoomList cottage{"Cottage", false, {{"Living Room", false, DataEnums::RoomTypes::LivingRoom,
                                             {{true, 0, false, {}}, {true, 300, false, {}}, {false, 0, true, {1, 0, 2}}}},
                                            {"Attic", false, DataEnums::RoomTypes::Bedroom, {}}}};
    // The castle is locked and its one item costs 100, less than the 300 in the cottage, so a
    // badge that ignored theme locks would show up in the tests.
    DollRoomList castle{"Castle", true, {{"Hall", true, DataEnums::RoomTypes::LivingRoom, {{true, 100, false, {}}}}}};
    data->dollHouseList.roomData = {cottage, castle};
    data->bonusItemList.zurItems.hairLockedList = {false, true};
    data->bonusItemList.zurItems.hairCostList = {0, 400};
    data->revengeItemList.hairLockedList = {false, true};
    data->revengeItemList.hairCostList = {0, 350};
    data->narrativeItemList.narrativeOneLockedList = {{{false, true}}};
    NarrativeChoiceData story;
    story.choiceData = {{{false, true}, {true}, {true}}};
    data->narrativeItemList.normalNarrativeLockedList = {story};
    data->challengeItemList.datingHairLockedList = {false, true};
    data->challengeItemList.datingHairCostList = {0, 450};
    data->freeCustomizationPrice = 110;
    data->paidCustomizationPrice = 160;
    data->rvCustomizationPrice = 310;
    data->chestPrices = {{Kind::Hair, 1}};
    // The doll house location is open, with a locked area priced 100 and a free one already
    // unlocked. The beach is locked, with a locked area priced 200. Neither location has been
    // visited.
    data->idleUnlock.idleThemeDatas = {
        {Theme::DollHouse, {false, false}, {{100, 100, true, 0}, {0, 0, false, 0}}},
        {Theme::Beach, {true, false}, {{200, 200, true, 0}}},
    };
    return data;
}

class ShopManagerTest : public EngineTest {
protected:
    // The base fixture already has a runtime at this point, and the assets go into that runtime's
    // database.
    ShopManagerTest() { InstallAssets(); }

    // Assets belong to one runtime, so this has to run again for each new one, before a scene asks
    // for them. It builds fresh objects each time, which also undoes changes a test made to the
    // level template.
    void InstallAssets() {
        auto& assets = runtime->Service<Engine::AssetDatabase>();
        assets.Add<ShopCatalog>(kTestCatalog, SmallCatalog());
        auto level = std::make_unique<LevelTemplate>();
        level->rewardAmt = 250;
        level->failRewardAmt = 100;
        level->hasAuction = true;
        assets.Add<LevelTemplate>(kTestLevel, std::move(level));
    }

    /// A level scene: the economy, the level's data, its overlay with a hidden not-enough-cash prompt, haptics.
    ShopManager* MakeShop(const std::string& sceneName = "Level") {
        // The paths loaded here are the ones InstallAssets registers, so a scene can only be built
        // after it has run on the current runtime.
        LoadScene(sceneName, [] {
            auto* shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
            shop->catalog = Engine::Resources::Load<ShopCatalog>(kTestCatalog);
            auto* data = Engine::GameObject::Create("Data")->AddComponent<DataContainer>();
            data->_levelData = Engine::Resources::Load<LevelTemplate>(kTestLevel);
            Engine::GameObject* overlay = Engine::GameObject::Create("Overlay");
            Engine::GameObject* holder = Engine::GameObject::Create("NotEnoughCash", overlay);
            auto* prompt = Engine::GameObject::Create("Prompt", holder)->AddComponent<Engine::Animator>();
            // PromptShown asks for an active holder and an enabled animator. With the animator off
            // at the start, a prompt counts as shown only once the code under test has switched it
            // on.
            prompt->SetEnabled(false);
            auto* ui = overlay->AddComponent<PersistentUI>();
            ui->notEnoughCashOBJ = holder;
            ui->notEnoughCash = prompt;
            Engine::GameObject::Create("Haptics")->AddComponent<HapticManager>();
        });
        // Returns the registered instance and not the component just created: when an earlier
        // scene's economy is still alive, that one stays in charge and the new copy goes away.
        return ShopManager::instance.Get();
    }

    // UpdateMoney replaces the balance and also stores it, so after this call the Balance key
    // exists while the list keys do not. Several tests compare later values with that stored
    // amount.
    ShopManager* ShopWithBalance(int32_t balance) {
        ShopManager* shop = MakeShop();
        shop->UpdateMoney(balance);
        return shop;
    }

    /// Ends the app as a player closing it does, and starts it again on the same data folder.
    void Restart() {
        // Quitting does not rescue unsaved purchases, as the test on purchases inside a level
        // shows, so whatever is found after the restart had been stored earlier.
        runtime->Quit();
        StartOn(dataDir.Path());
    }

    /// The app dies at the end of this frame: only what the frame wrote survives.
    void CrashAfterFrame() {
        Frames(1);
        runtime->Service<Engine::Preferences>().Flush();  // the frame's save has landed
        // The new app reads from a copy in another folder. Anything the old runtime still writes
        // while it is shut down goes to the old folder and cannot make a missing save look
        // complete.
        crashDir = std::make_unique<TempDir>();
        std::filesystem::copy_file(dataDir.Path() / "prefs.json", crashDir->Path() / "prefs.json");
        StartOn(crashDir->Path());
    }

    void StartOn(const std::filesystem::path& folder) {
        StartRuntime(folder);
        InstallAssets();
    }

    /// A new install: no stored data, a new runtime (the economy outlives scenes, not the app).
    void FreshStart() {
        // The old runtime goes first, so that it cannot write the file again after it has been
        // removed. This also leads back to dataDir after a crash test has moved to a copy.
        runtime.reset();
        std::filesystem::remove(dataDir.Path() / "prefs.json");
        StartOn(dataDir.Path());
    }

    HapticDevice& Device() { return runtime->Service<HapticDevice>(); }
    // Both parts matter, because the holder alone says nothing while its animator is off. It reads
    // the overlay of the current scene, so a shop scene must be loaded.
    bool PromptShown() {
        const PersistentUI& ui = *PersistentUI::instance.Get();
        return ui.notEnoughCashOBJ->ActiveSelf() && ui.notEnoughCash->Enabled();
    }

    // A member and not a local of CrashAfterFrame, because the runtime started on this folder goes
    // on using it after the helper has returned.
    std::unique_ptr<TempDir> crashDir;
};

int Count(const std::vector<HapticTypes>& played, HapticTypes type) {
    return static_cast<int>(std::count(played.begin(), played.end(), type));
}

// ---- start-up ------------------------------------------------------------------------------------------------

TEST_F(ShopManagerTest, AFreshInstallStartsFromTheAuthoredDataWithNoMoney) {
    ShopManager* shop = MakeShop();
    ASSERT_NE(shop, nullptr);
    // The same asset the scene's shop was given, so the comparisons show that loading with nothing
    // stored changes none of these lists.
    const ShopCatalog& authored = *Engine::Resources::Load<ShopCatalog>(kTestCatalog);
    EXPECT_EQ(shop->Balance(), 0);
    EXPECT_EQ(shop->itemLockedList, authored.itemLockedList);
    EXPECT_EQ(shop->dollHouseList, authored.dollHouseList);
    EXPECT_EQ(shop->idleUnlock, authored.idleUnlock);
    EXPECT_EQ(shop->narrativeItemList, authored.narrativeItemList);
    EXPECT_EQ(shop->chestPrices, authored.chestPrices);
    EXPECT_EQ(shop->PaidCustomizationPrice(), 160);
    EXPECT_FALSE(shop->newHair);
    EXPECT_TRUE(shop->newHairItemsNotify.empty());
    // The stored copy appears with the first save; until then a later start takes the lists from
    // the catalog again.
    EXPECT_FALSE(PlayerPrefs::HasKey("ItemLockedList")) << "starting writes nothing";
}

TEST_F(ShopManagerTest, TheFirstFrameAnnouncesTheLoadedBalanceOnce) {
    // Stored before the scene is built, because the economy reads its balance when it loads.
    PlayerPrefs::SetInt("Balance", 900);
    ShopManager* shop = MakeShop();
    int raised = 0;
    int32_t seen = -1;
    // The listener joins after the scene has loaded but before its first frame, as a display in
    // the same scene might, and must still hear the announcement. Three frames then show that it
    // is not repeated.
    shop->BalanceUpdate.Add([&] {
        ++raised;
        seen = ShopManager::instance->Balance();
    });
    Frames(3);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seen, 900);
}

TEST_F(ShopManagerTest, TheEconomySurvivesSceneChangesAndALaterCopyRemovesItself) {
    ShopManager* shop = MakeShop("First");
    Engine::Ref<ShopManager> first(shop);
    // This unlock exists nowhere in the store. If the second copy loaded its data into the
    // surviving economy, hair 3 would be locked again.
    shop->UnlockItem(Kind::Hair, Variant::Model, 3);  // memory only
    shop->UpdateMoney(50);
    MakeShop("Second");
    // The extra copy gets a frame to disappear before the shops are counted.
    Frames(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(ShopManager::instance.Get(), first.Get());
    EXPECT_FALSE(first->CheckLockedState(Kind::Hair, Variant::Model, 3)) << "the copy loaded nothing over it";
    int shops = 0;
    for (Engine::GameObject* object : runtime->SceneObjects(true)) shops += object->GetComponent<ShopManager>() ? 1 : 0;
    EXPECT_EQ(shops, 1);
}

TEST_F(ShopManagerTest, UnreadableStoredListsNeverStopTheEconomy) {
    // Two kinds of damage. The first text is not valid JSON, so the list falls back to the catalog
    // and the raw text is kept under a second key. The second is valid but lacks prices: its lock
    // flags are taken and the missing prices are filled in from the catalog.
    PlayerPrefs::SetString("DollHouseList", "{\"roomData\": [ oops");
    PlayerPrefs::SetString("BonusItemList", R"({"zurItems":{"hairLockedList":[false,false]}})");
    Engine::LogCapture log;
    ShopManager* shop = MakeShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->dollHouseList, Engine::Resources::Load<ShopCatalog>(kTestCatalog)->dollHouseList);
    EXPECT_EQ(PlayerPrefs::GetString("DollHouseList_corrupt"), "{\"roomData\": [ oops");
    EXPECT_TRUE(log.ContainsFragment("\"DollHouseList\""));
    EXPECT_FALSE(shop->CheckBonusLockedState(BonusItemTypes::ZurHair, 1));
    EXPECT_EQ(shop->bonusItemList.zurItems.hairCostList, (std::vector<int32_t>{0, 400})) << "prices kept from the authored data";
}

// ---- purchases -----------------------------------------------------------------------------------------------

TEST_F(ShopManagerTest, APurchaseThenUnlockSavedByTheShopSurvivesARestart) {
    // A purchase has three steps: the attempt takes the money, the unlock opens the item, and the
    // save stores both. Hair 2 costs 300, so 700 must be left after the restart, with hair 3
    // untouched.
    ShopManager* shop = ShopWithBalance(1000);
    ASSERT_TRUE(shop->AttemptPurchase(Kind::Hair, Variant::Model, 2));
    EXPECT_TRUE(shop->CheckLockedState(Kind::Hair, Variant::Model, 2)) << "the attempt alone unlocks nothing";
    shop->UnlockItem(Kind::Hair, Variant::Model, 2);
    shop->ShopSceneSaveDataAfterUnlock();
    Restart();
    shop = MakeShop();
    EXPECT_EQ(shop->Balance(), 700);
    EXPECT_FALSE(shop->CheckLockedState(Kind::Hair, Variant::Model, 2));
    EXPECT_TRUE(shop->CheckLockedState(Kind::Hair, Variant::Model, 3));
}

// Neither the attempt nor the unlock of a fantasy item writes to the store, so leaving in the
// middle of a level rolls both back together. Paying the level reward is what stores them.
TEST_F(ShopManagerTest, APurchaseInsideALevelLivesInMemoryUntilTheLevelEndReward) {
    ShopManager* shop = ShopWithBalance(1000);
    ASSERT_TRUE(shop->AttemptFantasyPurchase(Kind::Hair, Variant::Model, 1));
    shop->UnlockFantasyItem(Kind::Hair, Variant::Model, 1);
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("Balance"), 1000);
    EXPECT_FALSE(PlayerPrefs::HasKey("FantasyLockedList"));
    Restart();
    shop = MakeShop();
    EXPECT_EQ(shop->Balance(), 1000) << "neither the money nor the item was stored";
    EXPECT_TRUE(shop->CheckFantasyLockedState(Kind::Hair, Variant::Model, 1));

    // The rollback locked the item again, so it can be bought a second time. The reward then adds
    // 250 to the 400 left over and saves in the same call, which gives 650.
    ASSERT_TRUE(shop->AttemptFantasyPurchase(Kind::Hair, Variant::Model, 1));
    shop->UnlockFantasyItem(Kind::Hair, Variant::Model, 1);
    shop->FinishLevelAddMoney(1, true, std::nullopt);
    Restart();
    shop = MakeShop();
    EXPECT_EQ(shop->Balance(), 1000 - 600 + 250);
    EXPECT_FALSE(shop->CheckFantasyLockedState(Kind::Hair, Variant::Model, 1));
}

// Storing an unlocked item without the money it cost would hand the player a refund after a crash.
// Each save here must therefore carry the unsaved balance along, and the crash helper allows no
// later write to make up for it.
TEST_F(ShopManagerTest, AnyWriteOfAllListsStoresTheBalanceABoughtUnlockCost) {
    struct Case {
        const char* name;
        std::function<void(ShopManager&)> save;
    };
    const Case cases[] = {
        {"the idle world's save", [](ShopManager& s) { s.SaveItemLists(); }},
        {"a write of all lists", [](ShopManager& s) { s.SaveAllLists(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStart();
        ShopManager* shop = ShopWithBalance(1000);
        ASSERT_TRUE(shop->AttemptPurchase(Kind::Hair, Variant::Model, 2));
        shop->UnlockItem(Kind::Hair, Variant::Model, 2);
        c.save(*shop);
        CrashAfterFrame();
        shop = MakeShop();
        EXPECT_FALSE(shop->CheckLockedState(Kind::Hair, Variant::Model, 2));
        EXPECT_EQ(shop->Balance(), 700) << "the item is kept, so the money it cost stays spent";
    }
    // With nothing bought since the balance was stored, the lists go alone.
    FreshStart();
    ShopManager* shop = ShopWithBalance(1000);
    // The stored balance is already up to date after UpdateMoney. Deleting the key makes a
    // needless second write visible.
    PlayerPrefs::DeleteKey("Balance");
    shop->SaveItemLists();
    EXPECT_FALSE(PlayerPrefs::HasKey("Balance"));
}

// The lock check is kept beside the attempt, because the shops ask through different functions and
// a refusal has to leave that same item locked.
struct AttemptCase {
    const char* name;
    std::function<bool(ShopManager&)> attempt;
    std::function<bool(ShopManager&)> locked;
};

// The cheapest entry here is the room item at 300 and the dearest the fantasy hair at 600, so the
// balance of 99 used below pays for none of them.
const std::vector<AttemptCase>& RefusedAttempts() {
    static const std::vector<AttemptCase> cases = {
        {"normal", [](ShopManager& s) { return s.AttemptPurchase(Kind::Hair, Variant::Model, 3); },
         [](ShopManager& s) { return s.CheckLockedState(Kind::Hair, Variant::Model, 3); }},
        {"fantasy", [](ShopManager& s) { return s.AttemptFantasyPurchase(Kind::Hair, Variant::Model, 1); },
         [](ShopManager& s) { return s.CheckFantasyLockedState(Kind::Hair, Variant::Model, 1); }},
        {"room item", [](ShopManager& s) { return s.AttemptPurchaseItem(RoomUnlock::Item, 0, 0, 1); },
         [](ShopManager& s) { return s.CheckRoomItemLockState(RoomUnlock::Item, 0, 0, 1); }},
        {"bonus", [](ShopManager& s) { return s.AttemptBonusPurchase(BonusItemTypes::ZurHair, 1); },
         [](ShopManager& s) { return s.CheckBonusLockedState(BonusItemTypes::ZurHair, 1); }},
        {"revenge",
         [](ShopManager& s) { return s.AttemptRevengePurchase(RevengeGameplay::RevengeItemTypes::GirlHair, 1); },
         [](ShopManager& s) { return s.CheckRevengeLockedState(RevengeGameplay::RevengeItemTypes::GirlHair, 1); }},
        {"challenge",
         [](ShopManager& s) { return s.AttemptChallengePurchase(ChallengeGameplay::ChallengeItemTypes::DatingHair, 1); },
         [](ShopManager& s) {
             return s.CheckChallengeLockedState(ChallengeGameplay::ChallengeItemTypes::DatingHair, 1);
         }},
    };
    return cases;
}

TEST_F(ShopManagerTest, AnAttemptTheBalanceCannotPayChangesNothing) {
    for (const AttemptCase& c : RefusedAttempts()) {
        SCOPED_TRACE(c.name);
        FreshStart();
        ShopManager* shop = ShopWithBalance(99);
        // The first frame announces the loaded balance. Letting it pass before the listener is
        // attached keeps that event out of the count, which must stay at zero.
        Frames(1);
        int raised = 0;
        shop->BalanceUpdate.Add([&] { ++raised; });
        // Clearing the record first makes the comparison below exact: one warning and nothing
        // else.
        Device().Clear();
        ASSERT_FALSE(PromptShown());
        EXPECT_FALSE(c.attempt(*shop));
        EXPECT_EQ(shop->Balance(), 99);
        EXPECT_TRUE(c.locked(*shop));
        EXPECT_EQ(raised, 0);
        EXPECT_TRUE(PromptShown());
        EXPECT_EQ(Device().Played(), std::vector<HapticTypes>{HapticTypes::Warning});
        // A save straight after the refusal would make a wrong deduction or unlock permanent, so
        // the checks are repeated on what a new start reads back.
        shop->SaveAllLists();
        Restart();
        shop = MakeShop();
        EXPECT_EQ(shop->Balance(), 99);
        EXPECT_TRUE(c.locked(*shop));
    }
}

// The price lookup must come before the money is touched, since it is the step that raises. The
// balance is then still 500, and no prompt appears because an invalid request is not the same as a
// lack of cash.
TEST_F(ShopManagerTest, AnAttemptOnAKindWithoutListsRaisesBeforeSpending) {
    ShopManager* shop = ShopWithBalance(500);
    EXPECT_EQ(ErrorText([&] { shop->AttemptPurchase(Kind::DollHouse, Variant::Model, 0); }),
              "Invalid CustomizeType DollHouse");
    EXPECT_EQ(ErrorText([&] { shop->AttemptFantasyPurchase(Kind::EyeShadow, Variant::Model, 0); }),
              "Invalid CustomizeType EyeShadow");
    EXPECT_EQ(ErrorText([&] { shop->AttemptBonusPurchase(BonusItemTypes::CarPaint, 0); }),
              "Invalid BonusItemTypes CarPaint");
    EXPECT_EQ(ErrorText([&] { shop->AttemptRevengePurchase(RevengeGameplay::RevengeItemTypes::Narrative, 0); }),
              "Fail to get cost of Revenge item type of Narrative at index = 0");
    // Hair has four entries, 0 to 3, so 4 is the first index outside the list.
    EXPECT_THROW(shop->AttemptPurchase(Kind::Hair, Variant::Model, 4), std::out_of_range);
    EXPECT_EQ(shop->Balance(), 500);
    EXPECT_FALSE(PromptShown());
    // Dresses and other kinds without lists are free and always unlocked.
    EXPECT_FALSE(shop->CheckLockedState(Kind::Dress, Variant::Model, 12));
    // Dress has no lists, so the index is not checked against anything and the attempt succeeds at
    // a price of 0.
    EXPECT_TRUE(shop->AttemptPurchase(Kind::Dress, Variant::Model, 12));
    EXPECT_EQ(shop->Balance(), 500);
}

// The boundary is inclusive: 300 buys a model priced 300 and leaves 0. A free item has to pass
// without comparing it to the balance, because 0 is more than -20 and a player in debt would
// otherwise be refused.
TEST_F(ShopManagerTest, AttemptsThatTheBalanceCovers) {
    struct Case {
        const char* name;
        int32_t balance;
        std::function<bool(ShopManager&)> attempt;
        int32_t after;
    };
    const std::vector<Case> cases = {
        {"cost equals the balance", 300, [](ShopManager& s) { return s.AttemptPurchase(Kind::Hair, Variant::Model, 2); },
         0},
        {"a free model", 0, [](ShopManager& s) { return s.AttemptPurchase(Kind::Shoe, Variant::Model, 1); }, 0},
        {"a free model on a balance below zero", -20,
         [](ShopManager& s) { return s.AttemptPurchase(Kind::Shoe, Variant::Model, 1); }, -20},
        {"a free room item", 0, [](ShopManager& s) { return s.AttemptPurchaseItem(RoomUnlock::Item, 0, 0, 0); }, 0},
        {"a top colour", 0, [](ShopManager& s) { return s.AttemptPurchase(Kind::Top, Variant::Color, 1); }, 0},
        {"jewellery", 1000, [](ShopManager& s) { return s.AttemptPurchase(Kind::Jewelry, Variant::Model, 1); }, 850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStart();
        ShopManager* shop = ShopWithBalance(c.balance);
        // No frame runs after this, so the single event counted below comes from the attempt
        // itself. It is raised for free items too, even though the balance does not change.
        int raised = 0;
        shop->BalanceUpdate.Add([&] { ++raised; });
        Device().Clear();
        EXPECT_TRUE(c.attempt(*shop));
        EXPECT_EQ(shop->Balance(), c.after);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(Device().Played(), std::vector<HapticTypes>{HapticTypes::Success});
        // The stored amount is still the one UpdateMoney wrote. For jewellery memory holds 850
        // while the store holds 1000 until something saves.
        EXPECT_EQ(PlayerPrefs::GetInt("Balance"), c.balance) << "an attempt never stores the balance";
        EXPECT_FALSE(PromptShown());
    }
}

// Unlocks that are stored at once take the money their purchase spent into the same save.
TEST_F(ShopManagerTest, AnUnlockStoredAtOnceStoresThePurchaseThatPaidForIt) {
    // A row pairs an attempt with the unlock of the same item, the list key that unlock writes and
    // the price it takes from the 1000. The same rows serve both loops: with a purchase first, and
    // without one.
    struct Case {
        const char* name;
        std::function<bool(ShopManager&)> attempt;
        std::function<void(ShopManager&)> unlock;
        std::function<bool(ShopManager&)> locked;
        const char* key;
        int32_t price;
    };
    using Revenge = RevengeGameplay::RevengeItemTypes;
    using Challenge = ChallengeGameplay::ChallengeItemTypes;
    const std::vector<Case> cases = {
        {"bonus", [](ShopManager& s) { return s.AttemptBonusPurchase(BonusItemTypes::ZurHair, 1); },
         [](ShopManager& s) { s.UnlockBonusItem(BonusItemTypes::ZurHair, 1); },
         [](ShopManager& s) { return s.CheckBonusLockedState(BonusItemTypes::ZurHair, 1); }, "BonusItemList", 400},
        {"revenge", [](ShopManager& s) { return s.AttemptRevengePurchase(Revenge::GirlHair, 1); },
         [](ShopManager& s) { s.UnlockRevengeItem(Revenge::GirlHair, 1); },
         [](ShopManager& s) { return s.CheckRevengeLockedState(Revenge::GirlHair, 1); }, "RevengeItemList", 350},
        {"challenge", [](ShopManager& s) { return s.AttemptChallengePurchase(Challenge::DatingHair, 1); },
         [](ShopManager& s) { s.UnlockChallengeItem(Challenge::DatingHair, 1); },
         [](ShopManager& s) { return s.CheckChallengeLockedState(Challenge::DatingHair, 1); }, "ChallengeItemList",
         450},
        {"room item", [](ShopManager& s) { return s.AttemptPurchaseItem(RoomUnlock::Item, 0, 0, 1); },
         [](ShopManager& s) { s.UnlockRoomItem(RoomUnlock::Item, 0, 0, 1); },
         [](ShopManager& s) { return s.CheckRoomItemLockState(RoomUnlock::Item, 0, 0, 1); }, "DollHouseList", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStart();
        ShopManager* shop = ShopWithBalance(1000);
        Frames(1);
        ASSERT_TRUE(c.attempt(*shop));
        c.unlock(*shop);
        // The unlock gets no explicit save from the test. One frame later the app is gone, so the
        // list and the balance must both have been written by then.
        CrashAfterFrame();
        shop = MakeShop();
        EXPECT_FALSE(c.locked(*shop));
        EXPECT_EQ(shop->Balance(), 1000 - c.price) << "the item and the money it cost are stored together";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " by rewarded video");
        FreshStart();
        ShopManager* shop = MakeShop();
        // An unlock without a purchase, as after a rewarded video. MakeShop sets no balance, so
        // the Balance key is missing to begin with and would appear only through a needless write.
        c.unlock(*shop);
        Frames(1);
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
        EXPECT_FALSE(PlayerPrefs::HasKey("Balance")) << "with nothing spent only the unlocked list is written";
        EXPECT_FALSE(PlayerPrefs::HasKey("ItemLockedList"));
    }
}

// ---- rewards and money ---------------------------------------------------------------------------------------

TEST_F(ShopManagerTest, TheLevelRewardIsTheMultiplierTimesTheBasePlusTheFinalBid) {
    struct Case {
        const char* name;
        bool hasAuction;
        int32_t multiplier;
        bool goalAchieved;
        std::optional<int32_t> finalBid;
        int32_t added;
    };
    // The multiplier covers the bid as well: with the goal missed and a bid of 300, twice gives
    // (100 + 300) * 2 = 800. With the goal met and 120 bid, three times gives (250 + 120) * 3 =
    // 1110. Without an auction the bid is left out before multiplying, so 250 * 3 = 750.
    const std::vector<Case> cases = {
        {"goal missed, auction bid 300, twice", true, 2, false, 300, 800},
        {"goal met, no bid", true, 1, true, std::nullopt, 250},
        {"goal met, bid 120, three times", true, 3, true, 120, 1110},
        {"a bid on a level without auction is ignored", false, 3, true, 120, 750},
        {"goal missed, plain", false, 1, false, std::nullopt, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStart();
        ShopManager* shop = ShopWithBalance(40);
        // This changes the level template itself, so it must come after FreshStart, which installs
        // a new template for each case.
        DataContainer::instance->_levelData->hasAuction = c.hasAuction;
        int raised = 0;
        int32_t storedWhenRaised = -1;
        shop->BalanceUpdate.Add([&] {
            ++raised;
            // Reading the store inside the listener checks the order: the balance is saved first
            // and announced second, so a listener that reads PlayerPrefs sees the new amount.
            storedWhenRaised = PlayerPrefs::GetInt("Balance");
        });
        shop->FinishLevelAddMoney(c.multiplier, c.goalAchieved, c.finalBid);
        EXPECT_EQ(shop->Balance(), 40 + c.added);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(storedWhenRaised, 40 + c.added);
        for (std::string_view key : ShopManager::kListKeys) EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    }
    // Without a client manager no goal counts as met: the plain form pays the fail reward.
    FreshStart();
    ShopManager* shop = ShopWithBalance(0);
    DataContainer::instance->_levelData->hasAuction = false;
    // The short form works out the goal itself. With the fail reward of 100 and a multiplier of 2,
    // it pays 200.
    shop->FinishLevelAddMoney(2);
    EXPECT_EQ(shop->Balance(), 200);
}

// Without a template there is no reward to compute, so the call logs a line and leaves the balance
// at 10 instead of raising.
TEST_F(ShopManagerTest, ALevelEndWithoutATemplatePaysNothing) {
    ShopManager* shop = ShopWithBalance(10);
    DataContainer::instance->_levelData = nullptr;
    Engine::LogCapture log;
    shop->FinishLevelAddMoney(1);
    EXPECT_EQ(shop->Balance(), 10);
    EXPECT_TRUE(log.Contains("FinishLevelAddMoney -> no level template; no reward paid"));
}

// These operations store the balance at once, unlike an attempt. The two rewards and the idle
// deduction write the lists as well, while a plain update and the cheat write the balance alone.
TEST_F(ShopManagerTest, MoneyOperationsStoreTheBalanceAndTheLists) {
    struct Case {
        const char* name;
        std::function<void(ShopManager&)> call;
        int32_t balance;
        bool listsWritten;
    };
    // All rows start from 1000. The bonus multiplies its amount, 1000 + 120 * 3 = 1360, the update
    // replaces the balance with 5, and the cheat adds 10000.
    const std::vector<Case> cases = {
        {"bonus reward", [](ShopManager& s) { s.FinishBonusLevelAddMoney(120, 3); }, 1360, true},
        {"idle money", [](ShopManager& s) { s.IdleGameAddMoney(75); }, 1075, true},
        {"idle deduct", [](ShopManager& s) { s.IdleGameDeduct(40, 0, Theme::DollHouse); }, 960, true},
        {"update", [](ShopManager& s) { s.UpdateMoney(5); }, 5, false},
        {"cheat add", [](ShopManager& s) { s.CheatAddBalance(); }, 11000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStart();
        ShopManager* shop = ShopWithBalance(1000);
        PlayerPrefs::DeleteKey("ItemLockedList");
        int raised = 0;
        shop->BalanceUpdate.Add([&] { ++raised; });
        c.call(*shop);
        EXPECT_EQ(shop->Balance(), c.balance);
        // The default of -1 tells a missing key apart from a stored amount.
        EXPECT_EQ(PlayerPrefs::GetInt("Balance", -1), c.balance);
        EXPECT_EQ(raised, 1);
        for (std::string_view key : ShopManager::kListKeys) EXPECT_EQ(PlayerPrefs::HasKey(key), c.listsWritten) << key;
    }
    FreshStart();
    ShopManager* shop = ShopWithBalance(1000);
    shop->IdleGameDeduct(40, 0, Theme::DollHouse);
    // Money put into an area lowers what is left to pay, from 100 to 60. The original price stays
    // at 100, so the two together show the progress.
    EXPECT_EQ(shop->idleUnlock.idleThemeDatas[0].itemData[0].itemUnlockPrice, 60);
    EXPECT_EQ(shop->idleUnlock.idleThemeDatas[0].itemData[0].itemUnlockOriginalPrice, 100);
    // The doll house has two areas, so index 5 is out of range, and the small catalog has no
    // Wedding theme. Both must be found out before the balance is reduced, which the check on 960
    // confirms.
    EXPECT_THROW(shop->IdleGameDeduct(40, 5, Theme::DollHouse), std::out_of_range);
    EXPECT_THROW(shop->IdleGameDeduct(40, 0, Theme::Wedding), std::invalid_argument);
    EXPECT_EQ(shop->Balance(), 960) << "a deduction that names no area takes nothing";

    // Clearing removes the stored key instead of writing a zero, so the next start looks like one
    // without a saved balance.
    shop->CheatClearBalance();
    EXPECT_EQ(shop->Balance(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("Balance"));
}

// Results stop at the limits of the 32-bit range. Adding 10000 to five below the maximum gives the
// maximum, not a negative number. The bonus product overflows before it is even added, so it has
// to be formed in a wider type or limited as well. Taking 100 from one above the minimum stops at
// the minimum.
TEST_F(ShopManagerTest, TheBalanceSaturatesInsteadOfOverflowing) {
    ShopManager* shop = ShopWithBalance(std::numeric_limits<int32_t>::max() - 5);
    shop->CheatAddBalance();
    EXPECT_EQ(shop->Balance(), std::numeric_limits<int32_t>::max());
    shop->FinishBonusLevelAddMoney(std::numeric_limits<int32_t>::max(), 1000);
    EXPECT_EQ(shop->Balance(), std::numeric_limits<int32_t>::max());
    shop->UpdateMoney(std::numeric_limits<int32_t>::min() + 1);
    shop->IdleGameDeduct(100, 0, Theme::DollHouse);
    EXPECT_EQ(shop->Balance(), std::numeric_limits<int32_t>::min());
}

// ---- items -----------------------------------------------------------------------------------------------

TEST_F(ShopManagerTest, TheRandomLockedItemIsAlwaysALockedModelOfTheFourKinds) {
    ShopManager* shop = MakeShop();
    // The only locked top is opened first, so a top in the result would mean that unlocked models
    // are drawn too.
    shop->UnlockItem(Kind::Top, Variant::Model, 1);
    std::set<std::pair<Kind, int32_t>> seen;
    // Five items can be drawn. If they were equally likely, a given one would be missing from 400
    // draws with a chance of 0.8 to the power of 400, which is practically nil, so the exact set
    // below is stable.
    for (int i = 0; i < 400; ++i) {
        std::optional<ShopItem> item = shop->GetRandomLockedItem();
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(item->itemType, Variant::Model);
        EXPECT_TRUE(shop->CheckLockedState(item->cusType, Variant::Model, item->index));
        seen.insert({item->cusType, item->index});
    }
    // Hair 1 to 3, shoe 1 and jewellery 1 are the locked models; all of them turn up.
    EXPECT_EQ(seen, (std::set<std::pair<Kind, int32_t>>{
                        {Kind::Hair, 1}, {Kind::Hair, 2}, {Kind::Hair, 3}, {Kind::Shoe, 1}, {Kind::Jewelry, 1}}));

    // With everything opened the draw has to notice that nothing is left; a draw that simply tried
    // again until it hit a locked item would not return.
    for (auto [kind, index] : seen) shop->UnlockItem(kind, Variant::Model, index);
    EXPECT_EQ(shop->GetRandomLockedItem(), std::nullopt) << "nothing locked: none, at once";
    shop->itemLockedList = ItemLockedList{};
    EXPECT_EQ(shop->GetRandomLockedItem(), std::nullopt) << "empty lists: none";
}

// The fantasy unlock plays its haptic itself, while the normal unlock stays silent. A caller of
// UnlockItem who wants feedback has to play it.
TEST_F(ShopManagerTest, UnlockingAFantasyItemPlaysTheSuccessHaptic) {
    ShopManager* shop = MakeShop();
    Device().Clear();
    shop->UnlockFantasyItem(Kind::Hair, Variant::Model, 1);
    EXPECT_FALSE(shop->CheckFantasyLockedState(Kind::Hair, Variant::Model, 1));
    EXPECT_EQ(Count(Device().Played(), HapticTypes::Success), 1);
    Device().Clear();
    shop->UnlockItem(Kind::Hair, Variant::Model, 1);
    EXPECT_TRUE(Device().Played().empty());
}

// Marking hair 3 twice leaves one entry, and the order of marking is kept, so the list reads 3, 1.
// Lip paint and fake eyelashes both count as face, and as both use index 2 they share a single
// entry. Dress belongs to none of the categories and sets no flag.
TEST_F(ShopManagerTest, BoughtItemsAreMarkedNewForTheirCategory) {
    ShopManager* shop = MakeShop();
    shop->MarkNewItem(Kind::Hair, 3);
    shop->MarkNewItem(Kind::Hair, 3);
    shop->MarkNewItem(Kind::Hair, 1);
    shop->MarkNewItem(Kind::LipPaint, 2);
    shop->MarkNewItem(Kind::FakeEyelash, 2);
    shop->MarkNewItem(Kind::Dress, 4);
    EXPECT_TRUE(shop->newHair);
    EXPECT_EQ(shop->newHairItemsNotify, (std::vector<int32_t>{3, 1}));
    EXPECT_TRUE(shop->newFace);
    EXPECT_EQ(shop->newFaceItemsNotify, (std::vector<int32_t>{2}));
    EXPECT_FALSE(shop->newTop || shop->newShoe || shop->newJewelry);
}

TEST_F(ShopManagerTest, NarrativeUnlocksAreStoredAtOnce) {
    ShopManager* shop = MakeShop();
    EXPECT_TRUE(shop->CheckNarrativeLockedState(0, 0, 1));
    // The small catalog locks nothing for this narrative, and the lookup answers unlocked where a
    // strict index check would raise.
    EXPECT_FALSE(shop->CheckNarrativeLockedState(2, 0, 1));
    // The two forms write to different lists: one goes by narrative number, the other by dialogue
    // characteristic. Neither is followed by a save here, so the restart shows that the unlock
    // stores itself.
    shop->UnlockNarrativeItem(0, 0, 1);
    shop->UnlockNarrativeItem(DataEnums::DialogueCharacteristics::Punk, 0, 0, 0);
    Restart();
    shop = MakeShop();
    EXPECT_FALSE(shop->CheckNarrativeLockedState(0, 0, 1));
    EXPECT_FALSE(shop->CheckNarrativeLockedState(DataEnums::DialogueCharacteristics::Punk, 0, 0, 0));
    // Opening the Punk choice must not open the locked Basic one beside it.
    EXPECT_TRUE(shop->CheckNarrativeLockedState(DataEnums::DialogueCharacteristics::Basic, 0, 0, 1));
}

// ---- doll house ----------------------------------------------------------------------------------------------

TEST_F(ShopManagerTest, DollHouseThemesUnlockInOrder) {
    ShopManager* shop = MakeShop();
    EXPECT_EQ(shop->GetHouseTheme(1), "Castle");
    EXPECT_TRUE(shop->CheckRoomThemeLockState(1));
    // The cottage is open already, so the castle is the first theme still locked and the one this
    // call opens.
    shop->UnlockLatestDollHouse();
    EXPECT_FALSE(shop->CheckRoomThemeLockState(1));
    Frames(1);
    ASSERT_TRUE(PlayerPrefs::HasKey("DollHouseList"));
    // Removing the key makes a second write visible. With both themes open the call has nothing to
    // do and must not save.
    PlayerPrefs::DeleteKey("DollHouseList");
    shop->UnlockLatestDollHouse();
    EXPECT_FALSE(PlayerPrefs::HasKey("DollHouseList")) << "with nothing locked nothing is written";
}

// The functions for room items take an unlock kind but handle Item alone. Theme and Room raise in
// all four, and the attempt does so before it takes any money, so the balance stays at 1000.
TEST_F(ShopManagerTest, RoomItemsNeedTheItemKind) {
    ShopManager* shop = ShopWithBalance(1000);
    for (RoomUnlock kind : {RoomUnlock::Theme, RoomUnlock::Room}) {
        EXPECT_EQ(ErrorText([&] { shop->CheckRoomItemLockState(kind, 0, 0, 1); }), "Invalid RoomUnlock type at Shop");
        EXPECT_EQ(ErrorText([&] { shop->AttemptPurchaseItem(kind, 0, 0, 1); }), "Invalid RoomUnlock type at Shop");
        EXPECT_EQ(ErrorText([&] { shop->UnlockRoomItem(kind, 0, 0, 1); }), "Invalid RoomUnlock type at Shop");
        EXPECT_THROW(shop->GetRoomItemCost(kind, 0, 0, 1), std::invalid_argument);
    }
    EXPECT_EQ(shop->Balance(), 1000);
    EXPECT_TRUE(shop->CheckRoomItemLockState(RoomUnlock::Item, 0, 0, 1));
    EXPECT_EQ(shop->GetRoomItemCost(RoomUnlock::Item, 0, 0, 1), 300);
}

// An item counts as remaining until it is placed, whether it is locked or not. The third cottage
// item is placed from the start, so placing items 0 and 1 empties the selection.
TEST_F(ShopManagerTest, FurniturePlacement) {
    ShopManager* shop = ShopWithBalance(0);
    EXPECT_TRUE(shop->CheckRemainingItem(0, 0));
    EXPECT_FALSE(shop->CheckRemainingItem(0, 1)) << "a room without items has nothing left";
    for (int32_t item : {0, 1}) shop->UnlockRoomItem(RoomUnlock::Item, 0, 0, item);
    EXPECT_TRUE(shop->CheckRemainingItem(0, 0)) << "unlocked but not placed";
    shop->PlaceItem(0, 0, {1.0f, 2.0f, 3.0f});
    shop->PlaceItem(0, 1, {4.0f, 5.0f, 6.0f});
    EXPECT_FALSE(shop->CheckRemainingItem(0, 0));
    EXPECT_TRUE(shop->GetItemPlacedState(0, 1));

    // Taking a piece back clears the placed flag but keeps the position, so its last spot remains
    // known.
    shop->ReturnItemIntoSelection(0, 1);
    EXPECT_FALSE(shop->GetItemPlacedState(0, 1));
    EXPECT_EQ(shop->GetPlacedItemPosition(0, 1), Engine::Vector3(4.0f, 5.0f, 6.0f)) << "the position is kept";
    EXPECT_TRUE(shop->CheckRemainingItem(0, 0));
    // Placing is stored at once and taking back is not. After the restart item 1 is therefore
    // placed again, unless something else saved the list in between.
    Restart();
    shop = MakeShop();
    EXPECT_TRUE(shop->GetItemPlacedState(0, 1)) << "taking a piece back is not stored by itself";
    EXPECT_EQ(shop->GetPlacedItemPosition(0, 0), Engine::Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(ShopManagerTest, TheDollHouseBadgeNeedsAnAffordableLockedItemOfAnUnlockedTheme) {
    struct Case {
        int32_t balance;
        bool unlockCastle;
        bool badge;
    };
    // Cottage items: free locked, 300 locked, unlocked; castle (locked): 100 locked.
    const std::vector<Case> cases = {{0, false, true}, {1000, false, true}, {50, true, true}};
    for (const Case& c : cases) {
        FreshStart();
        ShopManager* shop = ShopWithBalance(c.balance);
        if (c.unlockCastle) shop->UnlockLatestDollHouse();
        EXPECT_EQ(shop->CheckToShowNotification(), c.badge);
    }
    FreshStart();
    ShopManager* shop = ShopWithBalance(250);
    // With the free item opened, 300 in the cottage and 100 in the locked castle remain. A balance
    // of 250 covers only the second, so the badge waits for the castle to open.
    shop->UnlockRoomItem(RoomUnlock::Item, 0, 0, 0);
    EXPECT_FALSE(shop->CheckToShowNotification()) << "300 is more than 250, and the castle is locked";
    shop->UnlockLatestDollHouse();
    EXPECT_TRUE(shop->CheckToShowNotification());
}

// ---- idle world ----------------------------------------------------------------------------------------------

TEST_F(ShopManagerTest, TheIdleBadge) {
    // The badge has three independent reasons: an open location not yet visited, the news key not
    // set to -1, and a locked area in an open location that the balance can pay. A case that tests
    // one of them has to switch off the other two, which is what the arrange steps do.
    struct Case {
        const char* name;
        std::function<void(ShopManager&)> arrange;
        bool badge;
    };
    // Visits the locked beach too, so that no unvisited location is left to light the badge.
    auto visitAll = [](ShopManager& s) {
        for (int i = 0; i < 2; ++i) s.idleUnlock.VisitLocation(i);
    };
    const std::vector<Case> cases = {
        {"fresh install", [](ShopManager&) {}, true},
        {"all seen, no news key", [=](ShopManager& s) { visitAll(s); }, true},
        {"all seen, news shown",
         [=](ShopManager& s) {
             visitAll(s);
             PlayerPrefs::SetInt("hasNewIdleUnlockableItem", -1);
         },
         false},
        {"an affordable area",
         [=](ShopManager& s) {
             visitAll(s);
             PlayerPrefs::SetInt("hasNewIdleUnlockableItem", -1);
             // The area costs 100, so the exact price is enough.
             s.UpdateMoney(100);
         },
         true},
        {"an affordable area of a locked location only",
         [=](ShopManager& s) {
             visitAll(s);
             PlayerPrefs::SetInt("hasNewIdleUnlockableItem", -1);
             // Opening the doll house area leaves the beach area at 200 as the one locked area. A
             // balance of 5000 would pay for it, but its location is locked, so it must not count.
             s.idleUnlock.idleThemeDatas[0].itemData[0].itemIsLocked = false;
             s.UpdateMoney(5000);
         },
         false},
        {"a newly unlocked location not visited",
         [](ShopManager& s) {
             // The beach stays unvisited on purpose. While it is locked that does not matter; once
             // opened it is the reason for the badge.
             s.idleUnlock.VisitLocation(0);
             PlayerPrefs::SetInt("hasNewIdleUnlockableItem", -1);
             s.UnlockLatestIdleTheme();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStart();
        ShopManager* shop = MakeShop();
        c.arrange(*shop);
        EXPECT_EQ(shop->CheckToShowIdleNotification(), c.badge);
    }
}

// Asking about a location that does not exist is answered with locked, but unlocking one raises. A
// caller may therefore probe any index, yet has to pass a real one, here 0 or 1, to unlock.
TEST_F(ShopManagerTest, IdleLocationsUnlock) {
    ShopManager* shop = MakeShop();
    EXPECT_TRUE(shop->CheckIdleThemeLockState(1));
    EXPECT_TRUE(shop->CheckIdleThemeLockState(7)) << "a location that does not exist counts as locked";
    shop->UnlockLatestIdleTheme();
    EXPECT_FALSE(shop->CheckIdleThemeLockState(1));
    Restart();
    shop = MakeShop();
    EXPECT_FALSE(shop->CheckIdleThemeLockState(1)) << "stored at once";
    PlayerPrefs::DeleteKey("IdleUnlockableList");
    shop->UnlockLatestIdleTheme();
    EXPECT_FALSE(PlayerPrefs::HasKey("IdleUnlockableList")) << "with nothing locked nothing is written";
    // Locks the beach again in memory so that the unlock by index has something to do after the
    // earlier call opened it.
    shop->idleUnlock.idleThemeDatas[1].locationData.locationIsLocked = true;
    shop->UnlockIdleLocation(1);
    EXPECT_FALSE(shop->CheckIdleThemeLockState(1));
    EXPECT_THROW(shop->UnlockIdleLocation(2), std::out_of_range);
}

// ---- storage -------------------------------------------------------------------------------------------------

TEST_F(ShopManagerTest, ClearingTheStoredListsKeepsWhatIsInMemory) {
    ShopManager* shop = ShopWithBalance(70);
    shop->UnlockItem(Kind::Hair, Variant::Model, 1);
    shop->SaveAllLists();
    // Set by hand, so that its removal together with the regular list keys can be seen.
    PlayerPrefs::SetString("UnlockTypesList", "{}");
    // Clearing touches the store and not the running economy. The balance of 70 and the unlocked
    // hair survive, and the next SaveItemLists writes the lists back from memory, which the
    // restart confirms.
    shop->ClearStoredLists();
    for (std::string_view key : ShopManager::kListKeys) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockTypesList"));
    EXPECT_EQ(PlayerPrefs::GetInt("Balance"), 70);
    EXPECT_FALSE(shop->CheckLockedState(Kind::Hair, Variant::Model, 1));
    shop->SaveItemLists();
    Restart();
    shop = MakeShop();
    EXPECT_FALSE(shop->CheckLockedState(Kind::Hair, Variant::Model, 1));
}

// Each key holds the JSON text of one record, with no wrapper around it. Changing a key or a
// record's field names would cut existing saves off from their data.
TEST_F(ShopManagerTest, ListsAreStoredUnderTheirKeysAsTheirRecordsText) {
    ShopManager* shop = MakeShop();
    shop->SaveAllLists();
    EXPECT_EQ(PlayerPrefs::GetString("ItemLockedList"), Engine::ToJson(shop->itemLockedList));
    EXPECT_EQ(PlayerPrefs::GetString("FantasyLockedList"), Engine::ToJson(shop->fantasyLockedList));
    EXPECT_EQ(PlayerPrefs::GetString("DollHouseList"), Engine::ToJson(shop->dollHouseList));
    EXPECT_EQ(PlayerPrefs::GetString("BonusItemList"), Engine::ToJson(shop->bonusItemList));
    EXPECT_EQ(PlayerPrefs::GetString("IdleUnlockableList"), Engine::ToJson(shop->idleUnlock));
    EXPECT_EQ(PlayerPrefs::GetString("RevengeItemList"), Engine::ToJson(shop->revengeItemList));
    EXPECT_EQ(PlayerPrefs::GetString("NarrativeItemList"), Engine::ToJson(shop->narrativeItemList));
    EXPECT_EQ(PlayerPrefs::GetString("ChallengeItemList"), Engine::ToJson(shop->challengeItemList));
    // No balance was set or spent in this test, so writing the lists must not create the key.
    EXPECT_FALSE(PlayerPrefs::HasKey("Balance"));
}

// Stored data is merged into the catalog entry by entry and does not replace it. Three stored hair
// flags meet four authored ones: the first three come from the save, the fourth from the catalog,
// locked.
TEST_F(ShopManagerTest, NewContentJoinsAnOlderSave) {
    // A save from before the game had its fourth hair model and its second idle location.
    PlayerPrefs::SetString("ItemLockedList", R"({"hairLockedList":[false,false,true]})");
    PlayerPrefs::SetString("IdleUnlockableList",
                           R"({"idleThemeDatas":[{"idleTheme":0,"locationData":{"locationIsLocked":false,)"
                           R"("locationIsVisited":true},"itemData":[{"itemUnlockPrice":30,"itemIsLocked":true}]}]})");
    ShopManager* shop = MakeShop();
    EXPECT_FALSE(shop->CheckLockedState(Kind::Hair, Variant::Model, 1));
    EXPECT_TRUE(shop->CheckLockedState(Kind::Hair, Variant::Model, 3)) << "the new model exists, locked";
    ASSERT_EQ(shop->idleUnlock.idleThemeDatas.size(), 2u);
    // The save knew one area, so the second comes from the catalog. The stored price of 30 wins
    // for the first area, and the original price, which the save lacks, is filled in with 100.
    EXPECT_EQ(shop->idleUnlock.idleThemeDatas[0].itemData.size(), 2u);
    EXPECT_EQ(shop->idleUnlock.idleThemeDatas[0].itemData[0].itemUnlockPrice, 30);
    EXPECT_EQ(shop->idleUnlock.idleThemeDatas[0].itemData[0].itemUnlockOriginalPrice, 100);
    EXPECT_TRUE(shop->CheckIdleThemeLockState(1));
}

// ---- the game's own catalog ----------------------------------------------------------------------------------

TEST_F(EngineTest, TheGamesShopCatalogIsConsistent) {
    // Runs on the plain engine fixture, so the catalog loaded here is the one under the game's own
    // path and not the small test catalog.
    const ShopCatalog* data = Engine::Resources::Load<ShopCatalog>(ShopCatalog::kPath);
    ASSERT_NE(data, nullptr);
    // Locks and prices are looked up with the same index, so a list one entry short would make its
    // last item raise when it is shown or bought. An empty list fails too, since two empty ones
    // would otherwise count as equal.
    auto same = [](const char* name, size_t locks, size_t costs) {
        EXPECT_EQ(locks, costs) << name << ": every item needs a lock and a price";
        EXPECT_GT(locks, 0u) << name;
    };
    const ItemLockedList& l = data->itemLockedList;
    const ItemCostList& c = data->itemCostList;
    same("hair", l.hairLockedList.size(), c.hairCostList.size());
    same("face", l.faceLockedList.size(), c.faceCostList.size());
    same("top", l.topLockedList.size(), c.topCostList.size());
    same("shoe", l.shoeLockedList.size(), c.shoeCostList.size());
    same("jewelry", l.jewelryLockedList.size(), c.jewelryCostList.size());
    same("body paint", l.bodyPaintLockedList.size(), c.bodyPaintCostList.size());
    same("hair dye", l.hairDyeColorLockedList.size(), c.hairDyeColorCostList.size());
    same("eye shadow", l.eyeShadowLockedList.size(), c.eyeShadowCostList.size());
    same("eye lash", l.eyeLashLockedList.size(), c.eyeLashCostList.size());
    same("eye brow", l.eyeBrowLockedList.size(), c.eyeBrowCostList.size());
    same("eyeball", l.eyeballLockedList.size(), c.eyeballCostList.size());
    same("lip paint", l.lipPaintLockedList.size(), c.lipPaintCostList.size());
    same("fake eyelash", l.fakeEyelashLockedList.size(), c.fakeEyelashCostList.size());
    same("doll box", l.dollBoxLockedList.size(), c.dollBoxCostList.size());
    // Top colours are free and have no price list, so there is no length to compare.
    EXPECT_FALSE(l.topColorLockedList.empty());
    const ItemLockedList& fl = data->fantasyLockedList;
    const ItemCostList& fc = data->fantasyCostList;
    same("fantasy hair", fl.hairLockedList.size(), fc.hairCostList.size());
    same("fantasy face", fl.faceLockedList.size(), fc.faceCostList.size());
    same("fantasy top", fl.topLockedList.size(), fc.topCostList.size());
    same("fantasy shoe", fl.shoeLockedList.size(), fc.shoeCostList.size());
    same("fantasy jewelry", fl.jewelryLockedList.size(), fc.jewelryCostList.size());
    same("fantasy body paint", fl.bodyPaintLockedList.size(), fc.bodyPaintCostList.size());
    same("fantasy doll box", fl.dollBoxLockedList.size(), fc.dollBoxCostList.size());
    // A new player can dress the doll: the first item of every kind is free and unlocked.
    for (const std::vector<bool>* list : {&l.hairLockedList, &l.topLockedList, &l.shoeLockedList, &l.jewelryLockedList,
                                          &l.dollBoxLockedList, &fl.hairLockedList, &fl.topLockedList})
        EXPECT_FALSE(list->front());

    const ZurItems& z = data->bonusItemList.zurItems;
    same("zur hair", z.hairLockedList.size(), z.hairCostList.size());
    same("zur outfit", z.outfitLockedList.size(), z.outfitCostList.size());
    same("zur shoe", z.shoeLockedList.size(), z.shoeCostList.size());
    same("zur jewelry", z.jewelryLockedList.size(), z.jewelryCostList.size());
    same("zur partner", z.partnerLockedList.size(), z.partnerCostList.size());
    const RevengeItems& r = data->revengeItemList;
    same("revenge outfit", r.outfitLockedList.size(), r.outfitCostList.size());
    same("revenge hair", r.hairLockedList.size(), r.hairCostList.size());
    same("revenge jewelry", r.jewelryLockedList.size(), r.jewelryCostList.size());
    same("revenge shoe", r.shoeLockedList.size(), r.shoeCostList.size());
    same("revenge eye shadow", r.eyeShadowLockedList.size(), r.eyeShadowCostList.size());
    same("revenge eye brow", r.eyeBrowLockedList.size(), r.eyeBrowCostList.size());
    same("revenge lip paint", r.lipPaintLockedList.size(), r.lipPaintCostList.size());
    same("revenge male outfit", r.maleOutfitLockedList.size(), r.maleOutfitCostList.size());
    same("revenge male hair", r.maleHairLockedList.size(), r.maleHairCostList.size());
    same("revenge male jewelry", r.maleJewelryLockedList.size(), r.maleJewelryCostList.size());
    same("revenge male shoe", r.maleShoeLockedList.size(), r.maleShoeCostList.size());
    const ChallengeItems& ch = data->challengeItemList;
    same("dating outfit", ch.datingOutfitLockedList.size(), ch.datingOutfitCostList.size());
    same("dating hair", ch.datingHairLockedList.size(), ch.datingHairCostList.size());
    same("dating jewelry", ch.datingJewelryLockedList.size(), ch.datingJewelryCostList.size());
    same("dating shoes", ch.datingShoesLockedList.size(), ch.datingShoesCostList.size());
    same("princess outfit", ch.princessOutfitLockedList.size(), ch.princessOutfitCostList.size());
    same("princess hair", ch.princessHairLockedList.size(), ch.princessHairCostList.size());
    same("princess jewelry", ch.princessJewelryLockedList.size(), ch.princessJewelryCostList.size());
    same("princess shoes", ch.princessShoesLockedList.size(), ch.princessShoesCostList.size());

    // Every idle theme has its location, in theme order, and the first is open.
    const auto& idle = data->idleUnlock.idleThemeDatas;
    // A fatal check, because the code below reads the first entry.
    ASSERT_EQ(idle.size(), 4u);
    for (size_t i = 0; i < idle.size(); ++i) {
        // The position of a location must equal the number of its theme, so that a lookup by index
        // and one by theme reach the same entry.
        EXPECT_EQ(static_cast<size_t>(idle[i].idleTheme), i);
        EXPECT_FALSE(idle[i].itemData.empty());
        // Nothing has been paid in authored data, so the remaining price has to start at the
        // original one.
        for (const auto& area : idle[i].itemData) EXPECT_EQ(area.itemUnlockPrice, area.itemUnlockOriginalPrice);
    }
    EXPECT_FALSE(idle[0].locationData.locationIsLocked);
    // Every theme of the doll house has its room 0; the first theme is open.
    ASSERT_FALSE(data->dollHouseList.roomData.empty());
    EXPECT_FALSE(data->dollHouseList.roomData[0].isLocked);
    for (const DollRoomList& theme : data->dollHouseList.roomData) EXPECT_FALSE(theme.data.empty()) << theme.name;
    // Chest prizes name items that exist and start locked.
    ASSERT_FALSE(data->chestPrices.empty());
    for (const ChestItemData& prize : data->chestPrices) {
        SCOPED_TRACE(ToString(prize.itemType) + " " + std::to_string(prize.index));
        // The lookup raises for an index outside the list, so this one check covers both that the
        // prize exists and that it is still locked for a new player.
        EXPECT_TRUE(NormalShop::CheckLockedState(prize.itemType, Variant::Model, l, prize.index));
    }
    EXPECT_EQ(data->paidCustomizationPrice, 150);
}

}  // namespace
