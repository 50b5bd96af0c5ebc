// The doll box step as the game builds it, played through the input layer: choosing a box (free, bought, unlocked
// by a video, or refused), pulling it down over the doll with a swipe, closing its lid and the picture.
#include "core/DollPictures.h"
#include "core/GameManager.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/RenderTexture.h"
#include "engine/Screen.h"
#include "engine/UIToggle.h"
#include "minigames/Box.h"
#include "minigames/DollBox.h"
#include "shop/GalleryManager.h"
#include "shop/ShopManager.h"
#include "tests/scenes/GameFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Glimmora {
namespace {

constexpr const char* kIdleBoxIndex = "IdleBoxIndex";
constexpr const char* kBoxInterstitial = "interstitial for SelectFreeBox";

class DollBoxTest : public Testing::GameTest {
protected:
    /// Boots at `levelIndex` and passes the steps before the box with the developer's next step.
    DollBox* ReachTheBox(int levelIndex) {
        Boot(levelIndex);
        box = dynamic_cast<DollBox*>(RunUntilStep("Box"));
        return box.Get();
    }
    void Settle(double seconds) { runtime->StepFor(seconds, 1.0 / 60.0); }
    void TapCell(int index) {
        const auto* cell = dynamic_cast<const Engine::RectTransform*>(box->BoxToggle(index)->GetTransform());
        Driver().Click(*cell);
        Settle(0.1);
    }
    /// A swipe on the doll, `pixels` downwards (negative: upwards).
    void Swipe(float pixels) {
        const Engine::Vector2 from = OnTheDoll();
        Driver().Drag(from, from - Engine::Vector2(0.0f, pixels), 12, 1);
        Settle(0.3);
    }
    void TapTheDoll() {
        Driver().Click(OnTheDoll());
        Settle(0.1);
    }
    static Engine::Vector2 OnTheDoll() { return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.72f}; }
    Engine::InputDriver& Driver() { return runtime->Service<Engine::InputDriver>(); }

    Engine::Ref<DollBox> box;
};

TEST_F(DollBoxTest, ABoxIsTakenOnlyOnceItIsThePlayersAndOnlyTheFirstLevelRemembersIt) {
    struct Case {
        const char* what;
        int levelIndex;
        int boxIndex;
        int balance;
        bool taken;
        int price;  // what the box is worth to the auction, by the shop's prices below
    };
    enum Price { kFree = 0, kPaid = 1, kVideo = 2 };
    const Case cases[] = {
        {"a free box", 0, 1, 0, true, kFree},
        {"a locked box without the money", 0, 3, 0, false, kFree},
        {"a locked box bought", 0, 3, 1000, true, kPaid},
        {"a locked box a video unlocks, for no money", 0, 5, 1000, true, kVideo},
        {"a free box of the second level", 1, 2, 0, true, kFree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRuntime();
        ASSERT_NE(ReachTheBox(c.levelIndex), nullptr);
        ShopManager* shop = ShopManager::instance.Get();
        shop->balance = c.balance;
        TapCell(c.boxIndex);
        ASSERT_TRUE(RunUntil([this] { return box->activated; }, 8.0) == c.taken);
        EXPECT_EQ(box->currentBox.Get() != nullptr, c.taken);
        const bool remembered = c.taken && c.levelIndex == 0;
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(kIdleBoxIndex, -1), remembered ? c.boxIndex : -1);
        if (!c.taken) continue;
        const int prices[] = {shop->FreeCustomizationPrice(), shop->PaidCustomizationPrice(),
                              shop->RvCustomizationPrice()};
        EXPECT_EQ(box->BoxPrice(), prices[c.price]);
        if (c.price == kVideo) {
            EXPECT_EQ(shop->balance, c.balance) << "the video box cost nothing";
        }
        EXPECT_FALSE(shop->CheckLockedState(DataEnums::CustomizeTypes::DollBox, DataEnums::ItemTypes::Model,
                                            c.boxIndex));
    }
}

TEST_F(DollBoxTest, FromTheThirdLevelAChoiceOfBoxAsksForAnInterstitialFirst) {
    for (int levelIndex : {0, 1, 2}) {
        SCOPED_TRACE(levelIndex);
        FreshRuntime();
        ASSERT_NE(ReachTheBox(levelIndex), nullptr);
        Engine::LogCapture log;
        TapCell(0);
        EXPECT_EQ(log.ContainsFragment(kBoxInterstitial), levelIndex >= 2);
        EXPECT_TRUE(RunUntil([this] { return box->activated; }, 8.0));
    }
}

TEST_F(DollBoxTest, ALongEnoughSwipeDownPullsTheBoxInAndATapClosesItForThePicture) {
    ASSERT_NE(ReachTheBox(0), nullptr);
    TapCell(0);
    ASSERT_TRUE(box->activated);
    Settle(1.0);  // the box's intro
    Swipe(-420.0f);
    EXPECT_FALSE(box->pullIn) << "an upward swipe";
    Swipe(box->swipeSensitivity * 0.6f);
    EXPECT_FALSE(box->pullIn) << "a short swipe";
    Swipe(box->swipeSensitivity * 1.2f);
    ASSERT_TRUE(box->pullIn);
    ASSERT_TRUE(RunUntil([this] { return box->phase3; }, 5.0));
    EXPECT_LT(glm::distance(box->currentBox->GetTransform()->Position(), box->endLocation->Position()), 1e-4f);
    EXPECT_FALSE(Engine::Files::FileExists("Doll_L1.png"));

    TapTheDoll();
    ASSERT_TRUE(RunUntil([this] { return box->boxScript->closed; }, 5.0));
    ASSERT_TRUE(RunUntil([] { return Engine::Files::FileExists("Doll_L1.png"); }, 5.0));
    EXPECT_NE(box->RecapPicture(), nullptr);
    // The client's smaller picture follows two frames later, well before the step moves on.
    EXPECT_TRUE(RunUntil([] { return Engine::Files::FileExists("tempData/tempDollResult"); }, 0.1));
    EXPECT_EQ(Steps()->currentStep.Get(), box.Get());
    ASSERT_TRUE(RunUntil([this] { return Steps()->currentStep.Get() != box.Get(); }, 5.0));
    EXPECT_EQ(Steps()->currentStep->GetName(), "Outro");
    EXPECT_FALSE(GalleryManager::instance->galleryObj->ActiveSelf()) << "the recap's gallery flash is over";
}

// The level's picture is saved two frames after it is taken and the client's two frames after that; on a slow device
// one frame can outlast the quarter second the step waits after the picture.
TEST_F(DollBoxTest, AFrameLongerThanTheRecapStillLetsBothPicturesBeSavedFirst) {
    ASSERT_NE(ReachTheBox(0), nullptr);
    GameManager::instance->flashGalleryAtRecap = false;  // the step moves on soonest without the gallery's flash
    TapCell(0);
    Settle(1.0);
    Swipe(box->swipeSensitivity * 1.2f);
    ASSERT_TRUE(RunUntil([this] { return box->phase3; }, 5.0));
    TapTheDoll();
    ASSERT_TRUE(RunUntil([this] { return box->_recapTexture->IsPartDrawn(); }, 5.0));
    for (int frame = 0; frame < 20 && Steps()->currentStep.Get() == box.Get(); ++frame) runtime->StepFor(0.3, 0.3);
    ASSERT_NE(Steps()->currentStep.Get(), box.Get());
    EXPECT_TRUE(Engine::Files::FileExists("Doll_L1.png"));
    EXPECT_TRUE(Engine::Files::FileExists("tempData/tempDollResult"));
}

}  // namespace
}  // namespace Glimmora
