/*
 * Plays the end of a level through the money screen and checks what its buttons pay, what the
 * balance display shows and how the level moves on. A test fills a LevelEndSetup, hands it to
 * Build, opens the screen with BeginEnding, presses controls with Click and lets time run with
 * Seconds. The objects it then inspects (money, ending, shop, after) come from the base fixture
 * and are used after Build. The last test checks the short balance text as a plain function, with
 * no scene.
 */
#include "shop/MoneyOutroScript.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "modes/Ending.h"
#include "shop/BalanceUpdateListener.h"
#include "shop/ShopManager.h"
#include "tests/modes/LevelEndFixture.h"

#include <gtest/gtest.h>

namespace {

using Glimmora::ShortBalanceText;
using Glimmora::Testing::LevelEndSetup;
using Glimmora::Testing::LevelEndTest;

class MoneyOutroScriptTest : public LevelEndTest {
protected:
    std::string Count() const { return money->balanceText->GetText(); }
};

// Whatever is pressed, and however often, the level's reward reaches the economy once, the coins count exactly
// that in, the display ends on the real balance and the level moves on once.
TEST_F(MoneyOutroScriptTest, TheRewardIsPaidOnceAndCountedAsPaid) {
    // The two-press kinds send a second press while the reward of the first is still being
    // counted, which must shorten the count and not pay again.
    enum class Press { Plain, PlainTwice, Video, VideoThenPlain };
    struct Case {
        const char* name;
        bool goal;
        bool auction;
        int bid;
        Press press;
        int64_t paid;
    };
    // The bid is inside the product: paid is the multiplier times the sum of reward and bid. A met
    // goal gives 200, a missed one 60, and the video triples the sum, so a sale at 180 pays (200 +
    // 180) * 3 = 1140. Without an auction the bid drops out and 200 remains.
    const Case cases[] = {
        {"goal met, plain collect", true, false, 0, Press::Plain, 200},
        {"goal missed: the fail reward", false, false, 0, Press::Plain, 60},
        {"goal missed, through the video", false, false, 0, Press::Video, 180},
        {"sold at auction, through the video", true, true, 180, Press::Video, 1140},
        {"a bid on a level without auction", true, false, 180, Press::Plain, 200},
        {"a second press skips the count", true, true, 1000, Press::PlainTwice, 1200},
        {"the plain control after the video skips", true, true, 400, Press::VideoThenPlain, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks read totals, such as one start and a balance of 40 plus the pay, so a case
        // must not inherit the state of the one before it.
        FreshRuntime();
        LevelEndSetup setup;
        setup.goalAchieved = c.goal;
        setup.hasAuction = c.auction;
        setup.bid = c.bid;
        setup.balance = 40;
        Build(setup);
        BeginEnding();
        // For VideoThenPlain both presses happen with no time between them, unlike PlainTwice,
        // which has to wait because it uses the same control again.
        if (c.press == Press::Video || c.press == Press::VideoThenPlain) Click(ending->rvNextButton.Get());
        if (c.press != Press::Video) Click(ending->nextButton.Get());
        if (c.press == Press::PlainTwice) {
            Seconds(1.1);  // the control is held back for a second after a press
            Click(ending->nextButton.Get());
        }
        // The final text and the move onward are end states, so the count has to be over before
        // they are read.
        Seconds(6.0);

        EXPECT_EQ(money->paidAmount, c.paid);
        EXPECT_EQ(shop->Balance(), 40 + c.paid);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("Balance"), 40 + c.paid);
        EXPECT_EQ(Count(), ShortBalanceText(40 + c.paid)) << "the display ends on the real balance";
        EXPECT_EQ(after->starts, 1) << "the level moved on once";
        if (c.press == Press::PlainTwice || c.press == Press::VideoThenPlain) {
            EXPECT_TRUE(money->wannaSkip) << "the later press came while the coins were counted";
        }
        if (c.press == Press::Plain) {
            EXPECT_FALSE(ending->rvNextButton->GetGameObject()->ActiveSelf()) << "no video after the plain reward";
            EXPECT_EQ(money->numOfCoin, 0) << "every coin of the paid amount flew";
        }
    }
}

// The card adds the bid to the full reward, 100 + 180 = 280, although the goal was not met and the
// payment is built on the fail reward of 60.
TEST_F(MoneyOutroScriptTest, TheCardWritesTheFullRewardWhateverIsPaid) {
    LevelEndSetup setup;
    setup.hasAuction = true;
    setup.bid = 180;
    setup.rewardAmt = 100;
    setup.rvRewardMultiplier = 1;
    Build(setup);
    BeginEnding();
    EXPECT_EQ(ending->rewardText->GetText(), "+280");
    EXPECT_EQ(ending->priceTagText->GetText(), "$180");
    EXPECT_TRUE(ending->priceTag->ActiveSelf());
    Click(ending->nextButton.Get());
    Seconds(6.0);
    EXPECT_EQ(money->paidAmount, 60 + 180) << "the goal was missed: the fail reward and the bid";
}

// A refused video must leave paid false, because the plain press that follows still has to pay the
// 200.
TEST_F(MoneyOutroScriptTest, AFailedVideoChangesNothingAndThePlainCollectStillPays) {
    LevelEndSetup setup;
    setup.disableAds = false;  // no SDK here: the video is refused
    setup.goalAchieved = true;
    Build(setup);
    BeginEnding();
    Engine::LogCapture log;
    Click(ending->rvNextButton.Get());
    EXPECT_TRUE(log.Contains("Reward video failed at MoneyScreen"));
    EXPECT_FALSE(money->paid);
    EXPECT_EQ(shop->Balance(), 0);
    Click(ending->nextButton.Get());
    Seconds(6.0);
    EXPECT_EQ(shop->Balance(), 200);
    EXPECT_EQ(after->starts, 1);
}

// The count is the reward divided by 50 with the remainder dropped, so 120 gives 2 and 49 gives 0.
// It is read before any press.
TEST_F(MoneyOutroScriptTest, CoinsStandForFiftyEach) {
    struct Case {
        int32_t reward;
        int coins;
    };
    for (const Case& c : {Case{120, 2}, Case{49, 0}, Case{50, 1}}) {
        SCOPED_TRACE(c.reward);
        FreshRuntime();
        LevelEndSetup setup;
        setup.goalAchieved = true;
        setup.rewardAmt = c.reward;
        Build(setup);
        BeginEnding();
        EXPECT_EQ(money->numOfCoin, c.coins);
    }
}

// The decimal is cut off, not rounded: 1999 reads 1.9K, so the display never claims more than the
// player has.
TEST(ShortBalanceTextTest, ThousandsShowOneTruncatedDecimal) {
    struct Case {
        int64_t value;
        const char* text;
    };
    for (const Case& c :
         {Case{0, "0"}, Case{999, "999"}, Case{1000, "1.0K"}, Case{1999, "1.9K"}, Case{12345, "12.3K"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ShortBalanceText(c.value), c.text);
    }
}

}  // namespace
